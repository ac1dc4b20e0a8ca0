#include "designer/canvas/boxappearance.h"

#include "designer/canvas/fakeboxsurface.h"
#include "model/globals.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using designer::captionStart;
using designer::ClearFirst;
using designer::drawCaption;
using designertest::FakeBoxSurface;

model::clssFields field(const QString &text, int length, const QString &alignment = "L")
{
    model::clssFields f;
    f.Text = text;
    f.Length = std::int16_t(length);
    f.FontAllignment = alignment;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 10;
    f.FontBackColor = 15;
    return f;
}

TEST(PaletteColour, SixteenColoursInTheirOrderAndNoOthers)
{
    const QColor expected[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(designer::paletteColour(i), expected[i]) << i;
    EXPECT_THROW(designer::paletteColour(16), rt::RuntimeError);
    EXPECT_THROW(designer::paletteColour(-1), rt::RuntimeError);
}

TEST(BoxAppearance, FontAndColoursComeFromTheRecord)
{
    FakeBoxSurface box;
    model::clssFields f = field("Name", 4);
    f.FontName = QStringLiteral("  Courier New ");
    f.FontSize = 9.75;
    f.FontBold = f.FontUnderline = true;
    f.FontForeColor = 4;
    f.FontBackColor = 14;
    designer::applyFontAndColours(box, f);
    EXPECT_EQ(box.fontName, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(box.fontSize, 9.75f);
    EXPECT_TRUE(box.bold);
    EXPECT_FALSE(box.italic);
    EXPECT_TRUE(box.underline);
    EXPECT_EQ(box.fore, QColor(128, 0, 0));
    EXPECT_EQ(box.back, QColor(255, 255, 0));
}

TEST(BoxAppearance, WidthIsLengthXsRoundedUpToWholeColumns)
{
    struct Case {
        int length;
        double columnsPerX; // at the box's 10 points
        float width;
    } cases[] = {
        {10, 1.0, 10},  // a whole width stays
        {10, 1.05, 11}, // 10.5 rounds up
        {3, 0.7, 3},    // 2.1 rounds up
        {0, 1.05, 0},   // no characters, no width
        {-2, 1.0, 0},   // a damaged length is no width, not an error
    };
    for (const Case &c : cases) {
        FakeBoxSurface box;
        box.charWidth = c.columnsPerX / 10;
        designer::sizeBoxToField(box, field("Caption", c.length));
        EXPECT_FLOAT_EQ(box.width, c.width) << c.length << " x " << c.columnsPerX;
    }
}

TEST(BoxAppearance, HeightIsOneLineOfTheFontRoundedUpToWholeLines)
{
    struct Case {
        double linesOfX; // height of "X" at the box's 10 points
        float height;
    } cases[] = {{0.6, 1}, {1.0, 1}, {1.2, 2}, {2.0, 2}, {2.4, 3}};
    for (const Case &c : cases) {
        FakeBoxSurface box;
        box.lineHeight = c.linesOfX / 10;
        designer::sizeBoxToField(box, field("Caption", 5));
        EXPECT_FLOAT_EQ(box.height, c.height) << c.linesOfX;
    }
}

// Two lines are measured by the grid scale, one line a cell as the window sets it.
struct BoxFit : ::testing::Test {
    BoxFit() { model::GridScaleX = 1; }
    ~BoxFit() override { model::GridScaleX = saved; }
    std::int16_t saved = model::GridScaleX;
};

TEST_F(BoxFit, ATallFontIsLoweredAPointAtATimeAndTheRecordKeepsIt)
{
    struct Case {
        double startSize;
        double linesPerPoint;
        double fittedSize;
    } cases[] = {
        {20, 0.125, 16},   // 2.5 lines at 20, exactly 2 at 16: stops there
        {10.5, 0.25, 7.5}, // whole points down from 10.5
        {14, 0.1, 14},     // 1.4 lines fits already
        {3, 5.0, 1},       // never fits: stops at the smallest size
    };
    for (const Case &c : cases) {
        FakeBoxSurface box;
        box.lineHeight = c.linesPerPoint;
        box.fontSize = float(c.startSize);
        model::clssFields f = field("Caption", 5);
        f.FontSize = c.startSize;
        designer::fitFontToTwoLines(box, f);
        EXPECT_DOUBLE_EQ(f.FontSize, c.fittedSize) << c.startSize;
        EXPECT_FLOAT_EQ(box.fontSize, float(c.fittedSize)) << c.startSize;
    }
}

struct CaptionCase {
    const char *what;
    QString text;
    int length;
    QString alignment;
    float boxWidth;
    float start;
    QString drawn;
};

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, StartsByTheAlignmentAndDrawsTheTrimmedText)
{
    const CaptionCase &c = GetParam();
    FakeBoxSurface box; // one column a character at 10 points
    box.width = c.boxWidth;
    const model::clssFields f = field(c.text, c.length, c.alignment);
    EXPECT_FLOAT_EQ(captionStart(box, f), c.start);
    drawCaption(box, f);
    EXPECT_EQ(box.drawing(),
              QStringList({"cls", QStringLiteral("print [%1] at %2,0").arg(c.drawn).arg(c.start)}));
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, Caption,
    ::testing::Values(
        CaptionCase{"left", "Name", 4, "L", 10, 0, "Name"},
        CaptionCase{"left drops leading blanks", "  Name", 6, "L", 10, 0, "Name"},
        CaptionCase{"centred to a fraction", "Name", 4, "C", 9, 2.5, "Name"},
        CaptionCase{"centred on the trimmed text", "  Name  ", 8, "C", 10, 3, "Name"},
        CaptionCase{"centred but wider than the box", "Customer name", 13, "C", 8, 0,
                    "Customer name"},
        CaptionCase{"centred exactly as wide", "Name", 4, "C", 4, 0, "Name"},
        CaptionCase{"right", "Name", 4, "R", 10, 6, "Name"},
        // Measured on the first Length characters, so the rest runs past the edge.
        CaptionCase{"right, longer than Length", "ABCDEFGHIJKL", 10, "R", 12, 2, "ABCDEFGHIJKL"},
        // The blanks inside Length are measured but not drawn: short of the edge.
        CaptionCase{"right with trailing blanks", "AB  ", 4, "R", 6, 2, "AB"},
        CaptionCase{"right, wider than the box", "Customer", 8, "R", 5, 0, "Customer"},
        CaptionCase{"lower-case c is not centred", "Name", 4, "c", 10, 0, "Name"},
        CaptionCase{"no alignment at all", "Name", 4, "", 10, 0, "Name"}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

TEST(BoxAppearance, ANewBoxIsDressedSizedAndCaptionedWithoutBeingClearedOrFitted)
{
    FakeBoxSurface box;
    box.lineHeight = 0.3; // 3 lines at 10 points: opening keeps a tall font
    model::clssFields f = field("  Total", 6, "R");
    f.FontForeColor = 9;
    designer::dressNewBox(box, f);
    EXPECT_DOUBLE_EQ(f.FontSize, 10);
    EXPECT_FLOAT_EQ(box.width, 6);
    EXPECT_FLOAT_EQ(box.height, 3);
    EXPECT_EQ(box.fore, QColor(0, 0, 255));
    // Right-aligned on "  Tota": as wide as the box, so from the left edge.
    EXPECT_EQ(box.drawing(), QStringList({"print [Total] at 0,0"}));
}

} // namespace
