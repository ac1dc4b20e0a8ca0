#include "designer/datafields/datafieldlayout.h"

#include "designer/canvas/boxrecord.h"
#include "designer/canvas/windowcells.h"
#include "model/globals.h"

#include <gtest/gtest.h>
#include <set>

namespace {

model::collFields withBoxes(std::initializer_list<std::pair<int, int>> codesAndBoxes)
{
    model::collFields fields;
    for (auto [code, box] : codesAndBoxes) {
        model::clssFields f;
        f.Code = std::int16_t(code);
        f.Index = std::int16_t(box);
        fields.Add(f);
    }
    return fields;
}

TEST(DataFieldLayout, LowestFreeBoxNumber)
{
    const struct {
        std::vector<int> boxes;
        int expected;
    } cases[] = {
        {{}, 1},           {{1, 2, 4}, 3},
        {{2, 3}, 1},       {{3, 2, 1}, 4}, // out of order: a later pass finds the number again
        {{4, 1, 3, 2}, 5}, {{0, -1, 1}, 2},
    };
    for (const auto &c : cases) {
        model::collFields fields;
        for (int box : c.boxes) {
            model::clssFields f;
            f.Index = std::int16_t(box);
            fields.Add(f);
        }
        EXPECT_EQ(designer::lowestFreeBoxNumber(fields), c.expected);
    }
}

TEST(DataFieldLayout, BoxesLoadedWithoutARecordAreNotReused)
{
    const model::collFields fields = withBoxes({{1, 1}, {2, 3}});
    const std::set<int> loaded = {1, 2, 3, 4};
    EXPECT_EQ(designer::lowestFreeBoxNumber(fields, [&](int n) { return loaded.count(n) > 0; }), 5);
}

TEST(DataFieldLayout, FirstPositionOfACode)
{
    const model::collFields fields = withBoxes({{0, 1}, {7, 2}, {9000, 3}, {7, 4}});
    EXPECT_EQ(designer::firstPositionOfCode(fields, 7), 2);
    EXPECT_EQ(designer::firstPositionOfCode(fields, 9000), 3);
    EXPECT_EQ(designer::firstPositionOfCode(fields, 8), 0);
}

TEST(DataFieldLayout, PlacingANewBox)
{
    model::GridScaleX = 1;
    model::GridScaleY = 1;
    using designer::BoxGeometry;
    const struct {
        const char *name;
        std::optional<BoxGeometry> after;
        float width;
        designer::CanvasSpan canvas;
        float left, top;
    } cases[] = {
        {"first field of an empty layout", std::nullopt, 5, {76, 0, 0}, 1, 0},
        {"one free column after the last box", BoxGeometry{3, 2, 10, 1}, 5, {76, 0, 0}, 14, 2},
        {"passes the page edge: next line, first column",
         BoxGeometry{60, 4, 10, 1},
         6,
         {76, 0, 0},
         0,
         5},
        {"right edge exactly on the page edge stays",
         BoxGeometry{60, 4, 10, 1},
         5,
         {76, 0, 0},
         71,
         4},
        {"scrolled right: first column is minus the scroll",
         BoxGeometry{60, 4, 10, 1},
         40,
         {76, 10, 30},
         -10,
         5},
        {"left of the page's first column is pulled back",
         BoxGeometry{-20, 1, 2, 1},
         3,
         {76, 5, 30},
         -5,
         1},
        {"scrolled page is wider than the window",
         BoxGeometry{70, 0, 10, 1},
         5,
         {76, 10, 30},
         81,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BoxGeometry box = designer::placeNewBox(c.after, c.width, 1, c.canvas);
        EXPECT_FLOAT_EQ(box.left, c.left);
        EXPECT_FLOAT_EQ(box.top, c.top);
        EXPECT_FLOAT_EQ(box.width, c.width);
    }
}

TEST(DataFieldLayout, WholeCells)
{
    EXPECT_FLOAT_EQ(designer::wholeCells(10), 10);
    EXPECT_FLOAT_EQ(designer::wholeCells(10.5f), 11);
    EXPECT_FLOAT_EQ(designer::wholeCells(0), 0);
    EXPECT_FLOAT_EQ(designer::wholeCells(0.01f), 1);
}

TEST(DataFieldLayout, NewRecordHoldsTheInsertionDefaults)
{
    const model::collFields fields = withBoxes({{1, 1}, {0, 2}, {2, 3}});
    const model::clssFields f =
        designer::newDataFieldRecord(fields, 9002, QStringLiteral("Date (mm/dd/yyyy)"), 10,
                                     QStringLiteral("mm/dd/yyyy"), 4, 11, 5);
    model::clssFields expected;
    expected.Key = QStringLiteral(" 4");
    expected.Code = 9002;
    expected.Text = QStringLiteral("Date (mm/dd/yyyy)");
    expected.Length = 10;
    expected.Index = 4;
    expected.Left = 11;
    expected.Top = 5;
    expected.FontName = QStringLiteral("Times New Roman");
    expected.FontSize = 8;
    expected.FontForeColor = 0;
    expected.FontBackColor = 15;
    expected.FontAllignment = QStringLiteral("L");
    expected.Mask = QStringLiteral("mm/dd/yyyy");
    EXPECT_EQ(f, expected);
}

} // namespace
