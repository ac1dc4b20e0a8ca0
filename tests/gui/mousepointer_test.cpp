/*
 * Checks that gui::setMousePointer keeps at most one cursor of its own on Qt's override stack. The
 * whole application shares that stack, so each test leaves it empty.
 */
#include "gui/mousepointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(MousePointer, HourglassDoesNotStack)
{
    gui::setMousePointer(gui::vbHourglass);
    gui::setMousePointer(gui::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(gui::mousePointer(), gui::vbHourglass);

    // Qt would need one restore for each override, so a single default clears the cursor only if
    // the second hourglass was not stacked.
    gui::setMousePointer(gui::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);

    // A second default, with nothing to undo, must not take away a cursor of others.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    gui::setMousePointer(gui::vbDefault);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The test takes its own cross cursor off again.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

namespace {

TEST(MousePointer, EachCodeShowsItsShapeAndSwitchingKeepsOneOverride)
{
    const std::pair<int, Qt::CursorShape> shapes[] = {
        {gui::vbHourglass, Qt::WaitCursor},
        {gui::vbSizeWE, Qt::SizeHorCursor},
        {gui::vbArrow, Qt::ArrowCursor},
    };
    for (const auto &[code, shape] : shapes) {
        gui::setMousePointer(code);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << code;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shape) << code;
    }
    // Three codes were set without a default between them, so one default empties the stack only
    // if each replaced the one before.
    gui::setMousePointer(gui::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
