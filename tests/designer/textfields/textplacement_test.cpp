#include "designer/textfields/textplacement.h"

#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

using designer::BoxRect;
using designer::PageAcross;
using designer::TextCanvas;

// The box number is all that the search for a free one reads from a record in these cases.
model::clssFields boxed(std::int16_t index)
{
    model::clssFields f;
    f.Index = index;
    return f;
}

model::collFields listOf(std::initializer_list<std::int16_t> indexes)
{
    model::collFields list;
    for (std::int16_t i : indexes)
        list.Add(boxed(i));
    return list;
}

class TextPlacement : public ::testing::Test {
protected:
    TextPlacement()
    {
        // Global scales; at 1 a grid step is one column or one line, as the expected values
        // assume.
        model::GridScaleX = 1;
        model::GridScaleY = 1;
    }
};

TEST_F(TextPlacement, BoxNumberIsTheLowestThatNeitherListNorALoadedBoxUses)
{
    struct Case {
        model::collFields texts, fields;
        std::vector<int> loaded;
        int expected;
    };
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
        // Stands in for asking the canvas whether a box is loaded. It refers to the current case
        // and is used within the same pass of the loop.
        const auto taken = [&c](int n) {
            return std::find(c.loaded.begin(), c.loaded.end(), n) != c.loaded.end();
        };
        // Gaps are filled from 1 upwards across both lists and the loaded boxes together: texts 1
        // and 3 with fields 2 and 4 give 5, while a single text in box 5 gives 1.
        EXPECT_EQ(designer::newTextBoxNumber(c.texts, c.fields, taken), c.expected)
            << "expected " << c.expected;
    }
}

TEST_F(TextPlacement, SizeRules)
{
    // A text's box, new or edited: the Xs rounded up, whatever the text
    // itself measures, as the box is opened from the layout file.
    EXPECT_EQ(designer::textBoxWidth(5.4f), 6);
    EXPECT_EQ(designer::textBoxWidth(6.0f), 6);
    EXPECT_EQ(designer::textBoxWidth(6.1f), 7);
    // One line of the text font, less than a line high, takes one line.
    EXPECT_EQ(designer::newTextHeight(0.55f, 0.55f), 1);
    EXPECT_EQ(designer::newTextHeight(1.0f, 1.0f), 1);
    EXPECT_EQ(designer::newTextHeight(1.2f, 1.2f), 2);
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
        // The width comes back unchanged even when it exceeds the page: placing moves a text and
        // does not shrink it.
        const BoxRect b = designer::placeNewText(c.reference, c.width, 1, c.canvas);
        EXPECT_EQ(b.left, c.left) << c.name;
        EXPECT_EQ(b.top, c.top) << c.name;
        EXPECT_EQ(b.width, c.width) << c.name;
        EXPECT_EQ(b.height, 1) << c.name;
    }
}

} // namespace
