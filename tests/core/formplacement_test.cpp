/*
 * Checks how a form is placed and how its designed size is kept in a "[SIZE]:" tag: placeForm
 * works out the rectangle and tag, sizeRecord writes the record, GetFormSize reads it, and
 * PositionForm applies the placement to a widget. Apart from the last test, the sums are in twips
 * on a given screen size, so the machine's own screen does not matter.
 */
#include "core/formplacement.h"

#include "gui/twips.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace {

constexpr double screenW = 12000, screenH = 9000; // 800 x 600 pixels

TEST(PositionForm, CentresAtTheDesignedSizeAndWritesTheSizeRecord)
{
    // The four numbers are top, left, width and height; -1 means not given, so the form is
    // centred: (9000 - 4500) / 2 = 2250.
    const core::Placement placed = core::placeForm({0, 0, 6135, 4500}, QString(), screenW, screenH,
                                                   -1, -1, -1, -1, true, true);
    EXPECT_EQ(placed.tag, QStringLiteral("[SIZE]:06135;04500"));
    EXPECT_EQ(placed.window, (core::TwipRect{(12000 - 6135) / 2.0, 2250, 6135, 4500}));
}

TEST(PositionForm, AWindowLargerThanTheScreenGetsANegativeCorner)
{
    const core::Placement placed = core::placeForm({300, 300, 15000, 10000}, QString(), screenW,
                                                   screenH, -1, -1, -1, -1, true, true);
    // The corner is (12000 - 15000) / 2 = -1500 and (9000 - 10000) / 2 = -500; the window's old
    // corner plays no part.
    EXPECT_EQ(placed.window, (core::TwipRect{-1500, -500, 15000, 10000}));
    EXPECT_EQ(placed.tag, QStringLiteral("[SIZE]:15000;10000"));
}

TEST(PositionForm, GivenValuesScaleOrReplace)
{
    // ScreenScaleX = 12288 / 12000 = 1.024, ScreenScaleY = 9216 / 9000 = 1.024.
    const core::TwipRect window{100, 200, 3000, 2000};
    const auto scaled =
        core::placeForm(window, QString(), screenW, screenH, 1000, 500, 2000, -1, true, false);
    EXPECT_NEAR(scaled.window.top, 1024, 0.01);
    EXPECT_NEAR(scaled.window.left, 512, 0.01);
    EXPECT_NEAR(scaled.window.width, 2048, 0.01);
    EXPECT_EQ(scaled.window.height, 2000);
    // The record holds the width as given, 2000, not the scaled 2048.
    EXPECT_EQ(scaled.tag, QStringLiteral("[SIZE]:02000;02000"));

    const auto unscaled =
        core::placeForm(window, QString(), screenW, screenH, 1000, -1, -5, 2500, false, true);
    // A width of -5 counts as not given, just as -1 does, so 3000 stays.
    EXPECT_EQ(unscaled.window, (core::TwipRect{(12000 - 3000) / 2.0, 1000, 3000, 2500}));
}

TEST(SizeRecord, RoundsAndKeepsAtLeastFiveDigits)
{
    // Five digits are a minimum filled with zeros, not a limit: 123456 keeps its six.
    const std::vector<std::tuple<double, double, QString>> cases = {
        {6135, 4500, "[SIZE]:06135;04500"},
        {6135.5, 4500.4, "[SIZE]:06136;04500"},
        {80, 0, "[SIZE]:00080;00000"},
        {123456, 99999, "[SIZE]:123456;99999"},
    };
    for (const auto &[width, height, record] : cases)
        EXPECT_EQ(core::sizeRecord(width, height), record) << width;
}

TEST(GetFormSize, ReadsTheSizeRecordWhereverItStands)
{
    const core::TwipRect window{0, 0, 4000, 3000};
    struct Case {
        QString tag;
        double width, height;
    };
    const std::vector<Case> cases = {
        {"", 4000, 3000},
        {"[SIZE]:06135;04500", 6135, 4500},
        {"note [SIZE]:01200;00800 more", 1200, 800},
        {"[size]:01200;00800", 4000, 3000}, // the marker's case matters
        {"no record here", 4000, 3000},
    };
    for (const auto &c : cases) {
        const core::FormSize size = core::GetFormSize(c.tag, window, screenW, screenH);
        EXPECT_EQ(size.DesignWidth, c.width) << c.tag.toStdString();
        EXPECT_EQ(size.DesignHeight, c.height) << c.tag.toStdString();
    }
    // The scale is 12288 divided by the screen width, here 12288 / 12288 = 1.
    EXPECT_FLOAT_EQ(core::GetFormSize("", window, 12288, 9216).ScreenScaleX, 1.0f);
}

TEST(PositionForm, MovesARealWindow)
{
    QWidget window;
    window.resize(gui::twipsToPixels(6135), gui::twipsToPixels(4500));
    core::PositionForm(window);
    EXPECT_EQ(core::formTag(window), QStringLiteral("[SIZE]:06135;04500"));
    // At 15 twips to the pixel, 6135 / 15 = 409 and 4500 / 15 = 300.
    EXPECT_EQ(window.size(), QSize(409, 300));
    const int screenW = gui::twipsToPixels(gui::screenWidthTwips());
    const int screenH = gui::twipsToPixels(gui::screenHeightTwips());
    // Half pixels can arise, as in (800 - 409) / 2 = 195.5, so one pixel of difference is allowed.
    EXPECT_NEAR(window.x(), (screenW - 409) / 2.0, 1);
    EXPECT_NEAR(window.y(), (screenH - 300) / 2.0, 1);
}

} // namespace
