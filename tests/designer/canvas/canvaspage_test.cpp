#include "designer/canvas/canvaspage.h"

#include <gtest/gtest.h>

namespace {

using designer::canvasForPage;
using designer::CanvasSize;

model::ReportOptionsRecord page(int paper, int orientation)
{
    model::ReportOptionsRecord o;
    o.PaperSize = std::int16_t(paper);
    o.PageOrientation = std::int16_t(orientation);
    return o;
}

TEST(CanvasPage, PaperSizesGiveTheirWidthsAndScrollRanges)
{
    struct Case {
        int paper, orientation;
        float outerWidth, scaleWidth;
        int hMax, vMax;
    };
    const std::vector<Case> cases = {
        {1, 1, 76, 75.5f, 26, 46},   // Letter
        {1, 0, 76, 75.5f, 56, 31},   // Letter landscape
        {3, 1, 76, 75.5f, 56, 82},   // Tabloid, the same sheet as
        {4, 0, 76, 75.5f, 56, 82},   // Ledger landscape
        {6, 1, 66, 65.5f, 0, 31},    // Statement narrows the canvas
        {6, 0, 76, 75.5f, 26, 13},   // and is full width on its side
        {7, 1, 76, 75.5f, 14, 43},   // Executive at 7.5 inches
        {19, 1, 46, 45.5f, 0, 33},   // Envelope #9: 46.5 columns, 53.25 lines
        {22, 0, 76, 75.5f, 56, 7},   // Envelope #12 at 4.5 inches
        {38, 0, 76, 75.5f, 2, 1},    // Envelope 6 3/4
        {39, 1, 76, 75.5f, 102, 46}, // US Std Fanfold
        {41, 0, 76, 75.5f, 80, 31},
    };
    for (const Case &c : cases) {
        const CanvasSize size = canvasForPage(page(c.paper, c.orientation));
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << " orientation " << c.orientation);
        EXPECT_FLOAT_EQ(size.outerWidth, c.outerWidth);
        EXPECT_FLOAT_EQ(size.scaleWidth, c.scaleWidth);
        EXPECT_FLOAT_EQ(size.outerHeight, 19.75f);
        EXPECT_FLOAT_EQ(size.scaleHeight, 20);
        EXPECT_EQ(size.hScrollMax, c.hMax);
        EXPECT_EQ(size.vScrollMax, c.vMax);
    }
}

TEST(CanvasPage, UnknownPagesKeepTheFullCanvasAndTheScrollRanges)
{
    const CanvasSize full;
    for (const auto &o : {page(8, 1), page(0, 1), page(1, 2), page(1, -1)}) {
        const CanvasSize size = canvasForPage(o);
        EXPECT_EQ(size, full);
        EXPECT_FALSE(size.hScrollMax.has_value());
        EXPECT_FALSE(size.vScrollMax.has_value());
    }
}

TEST(CanvasPage, LabelsSizeTheCanvasToOneLabel)
{
    struct Case {
        float width, height; // inches
        float outerWidth, scaleWidth, outerHeight, scaleHeight;
        int hMax, vMax;
    };
    const std::vector<Case> cases = {
        {4, 1, 48, 47.5f, 6, 5.75f, 0, 0},          {6.5f, 1, 76, 75.5f, 6, 5.75f, 2, 0},
        {6.375f, 1, 76, 75.5f, 6, 5.75f, 0, 0},     // 76.5 columns: 0.5 to even
        {2.5f, 4.25f, 30, 29.5f, 19.75f, 20, 0, 6}, // 25.5 lines: 5.5 to even
        {2.5f, 3.3f, 30, 29.5f, 19, 18.75f, 0, 0},  // 19.8 lines stay below 20
    };
    for (const Case &c : cases) {
        model::ReportOptionsRecord o = page(1, 0);
        o.IsLabelReport = true;
        o.LabelGeometry.LabelWidth = c.width;
        o.LabelGeometry.LabelHeight = c.height;
        const CanvasSize size = canvasForPage(o);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(size.outerWidth, c.outerWidth);
        EXPECT_FLOAT_EQ(size.scaleWidth, c.scaleWidth);
        EXPECT_FLOAT_EQ(size.outerHeight, c.outerHeight);
        EXPECT_FLOAT_EQ(size.scaleHeight, c.scaleHeight);
        EXPECT_EQ(size.hScrollMax, c.hMax);
        EXPECT_EQ(size.vScrollMax, c.vMax);
    }
}

TEST(CanvasPage, LabelSizesTheCanvasCannotTakeStayUsable)
{
    model::ReportOptionsRecord o;
    o.IsLabelReport = true;
    o.LabelGeometry.LabelWidth = 0;
    o.LabelGeometry.LabelHeight = -2;
    CanvasSize size = canvasForPage(o);
    EXPECT_FLOAT_EQ(size.outerWidth, 1);
    EXPECT_FLOAT_EQ(size.outerHeight, 1);
    o.LabelGeometry.LabelWidth = 1e6f;
    o.LabelGeometry.LabelHeight = 1e6f;
    size = canvasForPage(o);
    EXPECT_EQ(size.hScrollMax, 32767);
    EXPECT_EQ(size.vScrollMax, 32767);
}

} // namespace
