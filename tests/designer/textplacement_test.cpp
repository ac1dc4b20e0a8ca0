/*
 * Checks the rules that number, size and place a text box on the canvas, calling the placement
 * functions directly with plain numbers and no window. Most tests are tables of cases run through
 * one loop. Positions are in cells relative to the canvas, so on a page scrolled 3 across, page
 * column 0 lies at -3. First placement and overlap are separate steps with different limits at the
 * page width, and the expected values pin both down.
 */
#include "designer/textplacement.h"

#include "core/globals.h"

#include <gtest/gtest.h>

namespace {

using designer::BoxRect;
using designer::PageAcross;
using designer::TextCanvas;

core::clssFields boxed(std::int16_t index)
{
    core::clssFields f;
    f.Index = index;
    return f;
}

core::collFields listOf(std::initializer_list<std::int16_t> indexes)
{
    core::collFields list;
    for (std::int16_t i : indexes)
        list.Add(boxed(i));
    return list;
}

class TextPlacement : public ::testing::Test {
protected:
    // The grid scale is program-wide state, so it is set to 1 before each test. Values left by
    // another test then cannot shift the whole-cell results expected here.
    TextPlacement()
    {
        core::GridScaleX = 1;
        core::GridScaleY = 1;
    }
};

TEST_F(TextPlacement, BoxNumberIsTheLowestThatNeitherListNorALoadedBoxUses)
{
    struct Case {
        core::collFields texts, fields;
        std::vector<int> loaded;
        int expected;
    };
    // Counting starts at 1 and takes the first gap in both lists and the loaded boxes together:
    // texts 1 and 3 with fields 2 and 4 give 5, while a lone 5 leaves 1 free.
    const std::vector<Case> cases = {
        {listOf({}), listOf({}), {}, 1},
        {listOf({1, 3}), listOf({2, 4}), {}, 5},
        {listOf({2}), listOf({1, 3}), {}, 4},
        {listOf({}), listOf({2, 1}), {}, 3},
        {listOf({5}), listOf({}), {}, 1},
        // A box still on the canvas without a record is not loaded again.
        {listOf({}), listOf({2}), {1}, 3},
        {listOf({1}), listOf({}), {2, 3}, 4},
    };
    for (const Case &c : cases) {
        const auto taken = [&c](int n) {
            return std::find(c.loaded.begin(), c.loaded.end(), n) != c.loaded.end();
        };
        EXPECT_EQ(designer::newTextBoxNumber(c.texts, c.fields, taken), c.expected)
            << "expected " << c.expected;
    }
}

TEST_F(TextPlacement, SizeRules)
{
    // New text: wX cut to whole cells, one more when the text is wider.
    EXPECT_EQ(designer::newTextWidth(5.4f, 5.2f), 6);
    EXPECT_EQ(designer::newTextWidth(5.4f, 4.9f), 5);
    // A text of 7.0 still gets only 6: the cut width 5 grows by one cell at most, however wide the
    // text is.
    EXPECT_EQ(designer::newTextWidth(5.4f, 7.0f), 6);
    EXPECT_EQ(designer::newTextWidth(6.0f, 6.0f), 6);
    // One line of the text font, less than a line high, takes one line.
    EXPECT_EQ(designer::newTextHeight(0.55f, 0.55f), 1);
    EXPECT_EQ(designer::newTextHeight(1.0f, 1.0f), 1);
    EXPECT_EQ(designer::newTextHeight(1.2f, 1.2f), 2);
    // Edited text: the Xs rounded up.
    EXPECT_EQ(designer::editedTextWidth(6.0f), 6);
    EXPECT_EQ(designer::editedTextWidth(6.1f), 7);
}

TEST_F(TextPlacement, FirstPlace)
{
    struct Case {
        const char *name;
        std::optional<BoxRect> reference;
        float width;
        TextCanvas canvas;
        float left, top; // canvas position
    };
    // Behind a reference the column is left + width + 1, so 10 + 12 + 1 = 23. The box stays on
    // that line if it ends no further than the page width: 60 + 20 = 80 fits, but 71 + 15 = 86
    // goes to the next line. A line above the canvas comes out as 0.
    const std::vector<Case> cases = {
        {"empty layout, scrolled 3 across and 2 down", std::nullopt, 4, {77, 3, 3, 2}, -3, 0},
        {"behind a field at column 10 of line 4", BoxRect{10, 4, 12, 1}, 4, {80, 0, 0, 0}, 23, 4},
        {"same, scrolled 5 across", BoxRect{5, 4, 12, 1}, 4, {75, 5, 5, 0}, 18, 4},
        {"no room behind it", BoxRect{60, 4, 10, 1}, 15, {80, 0, 0, 0}, 0, 5},
        {"ends exactly at the page width", BoxRect{50, 4, 9, 1}, 20, {80, 0, 0, 0}, 60, 4},
        {"empty layout, wider than the page", std::nullopt, 100, {80, 0, 0, 0}, 0, 1},
        {"reference above the canvas", BoxRect{0, -3, 4, 1}, 4, {80, 0, 0, 3}, 5, 0},
    };
    for (const Case &c : cases) {
        const BoxRect b = designer::placeNewText(c.reference, c.width, 1, c.canvas);
        EXPECT_EQ(b.left, c.left) << c.name;
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.width, c.width) << c.name;
        EXPECT_EQ(b.height, 1) << c.name;
    }
}

TEST_F(TextPlacement, OverlapMovesPastBoxesAnEdgeLiesIn)
{
    const PageAcross page{80, 0, 1, 1};
    struct Case {
        const char *name;
        BoxRect b;
        std::vector<BoxRect> others;
        float left, top;
    };
    // Touching counts on one side only: a right or bottom edge on the other box's near edge is a
    // hit, a left or top edge on its far edge is not. A hit moves the box to the other's left +
    // width + 1, here 5 + 3 + 1 = 9. After a move all boxes are tested again, so the order of the
    // list does not change the 15.
    const std::vector<Case> cases = {
        {"nothing near", {0, 0, 5, 1}, {{10, 0, 3, 1}, {0, 2, 5, 1}, {0, -1, 5, 1}}, 0, 0},
        {"right edge on the other's left edge", {0, 0, 5, 1}, {{5, 0, 3, 1}}, 9, 0},
        {"left edge on the other's right edge", {8, 0, 5, 1}, {{5, 0, 3, 1}}, 8, 0},
        {"behind one, then behind the next", {3, 0, 4, 1}, {{5, 0, 4, 1}, {10, 0, 4, 1}}, 15, 0},
        {"the next one listed first", {3, 0, 4, 1}, {{10, 0, 4, 1}, {5, 0, 4, 1}}, 15, 0},
        {"four cells over the middle of twenty", {8, 2, 4, 1}, {{0, 2, 20, 1}}, 21, 2},
        {"twenty cells over four: no edge inside", {0, 2, 20, 1}, {{5, 2, 4, 1}}, 0, 2},
        {"bottom edge on the top of a box below", {0, 0, 4, 1}, {{2, 1, 5, 1}}, 8, 0},
        {"top inside a two-line box", {12, 3, 4, 1}, {{10, 2, 5, 2}}, 16, 3},
    };
    for (const Case &c : cases) {
        const BoxRect b = designer::resolveTextOverlap(c.b, c.others, page);
        EXPECT_EQ(b.left, c.left) << c.name;
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.width, c.b.width) << c.name;
    }
}

TEST_F(TextPlacement, AMoveThatReachesThePageWidthWrapsToTheNextLine)
{
    struct Case {
        const char *name;
        PageAcross page;
        BoxRect b;
        BoxRect other;
        float left, top;
    };
    // Here reaching the page width is already too far, unlike in first placement: 70 + 4 + 1 = 75
    // and a width of 5 makes 80, which wraps, while a width of 4 ends at 79 and stays. When
    // scrolled, the wrap goes to -10, the canvas position of page column 0.
    const std::vector<Case> cases = {
        {"past the edge", {80, 0, 1, 1}, {72, 0, 5, 1}, {70, 0, 5, 1}, 0, 1},
        {"exactly at the edge", {80, 0, 1, 1}, {71, 0, 5, 1}, {70, 0, 4, 1}, 0, 1},
        {"one short of the edge", {80, 0, 1, 1}, {71, 0, 4, 1}, {70, 0, 4, 1}, 75, 0},
        // Scrolled 10 across: the canvas position is compared with the page width.
        {"scrolled, canvas edge at the width",
         {120, -10, 1, 1},
         {110, 0, 5, 1},
         {108, 0, 6, 1},
         -10,
         1},
        {"scrolled, canvas edge short of it",
         {120, -10, 1, 1},
         {110, 0, 4, 1},
         {108, 0, 6, 1},
         115,
         0},
    };
    for (const Case &c : cases) {
        const BoxRect b = designer::resolveTextOverlap(c.b, {c.other}, c.page);
        EXPECT_EQ(b.left, c.left) << c.name;
        EXPECT_EQ(b.top, c.top) << c.name;
    }
}

TEST_F(TextPlacement, AWrappedBoxIsTestedAgainOnItsNewLine)
{
    // Wrapped onto line 1 at column 0, where a box waits: behind that one.
    const PageAcross page{40, 0, 1, 1};
    const BoxRect b =
        designer::resolveTextOverlap({30, 0, 8, 1}, {{28, 0, 5, 1}, {0, 1, 6, 1}}, page);
    EXPECT_EQ(b.left, 7);
    EXPECT_EQ(b.top, 1);
}

} // namespace
