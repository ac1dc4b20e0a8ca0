#include "gui/busywindow.h"

#include "gui/mousepointer.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct Window {
    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(first);
        layout->addWidget(second);
        widget.show();
        widget.activateWindow();
        second->setFocus();
    }
    QWidget widget;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
};

// While the task yields, the window's events go on but nothing in it can be
// used; afterwards it is as it was, its focus included.
TEST(BusyWindow, DisabledWithTheHourglassWhileItYieldsAndAsBeforeAfter)
{
    Window w;
    bool enabledDuring = true;
    int pointerDuring = gui::vbDefault;
    {
        gui::BusyWindow busy(w.widget);
        QTimer::singleShot(0, [&] {
            enabledDuring = w.second->isEnabled();
            pointerDuring = gui::mousePointer();
        });
        busy.yieldToEvents();
        busy.yieldToEvents();
    }
    EXPECT_FALSE(enabledDuring);
    EXPECT_EQ(pointerDuring, gui::vbHourglass);
    EXPECT_TRUE(w.widget.isEnabled());
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    EXPECT_EQ(w.widget.focusWidget(), w.second);
}

TEST(BusyWindow, ATaskThatNeverYieldsChangesNothing)
{
    Window w;
    gui::setMousePointer(gui::vbHourglass);
    {
        gui::BusyWindow busy(w.widget);
        EXPECT_TRUE(w.widget.isEnabled());
    }
    EXPECT_TRUE(w.widget.isEnabled());
    EXPECT_EQ(gui::mousePointer(), gui::vbHourglass); // not this window's to undo
    gui::setMousePointer(gui::vbDefault);
}

} // namespace
