#include "designer/canvas/boxdrag.h"

#include "runtime/error.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

model::clssFields record(std::int16_t index, std::int16_t code = 0)
{
    model::clssFields f;
    f.Index = index;
    f.Code = code;
    return f;
}

TEST(BoxRecordLookup, FindsTheFirstRecordOfABoxAndNothingForAnUnknownBox)
{
    model::collFields fields;
    fields.Add(record(4));
    fields.Add(record(7, 12));
    fields.Add(record(7, 13)); // the same box twice: the lower position wins
    EXPECT_EQ(fieldPositionOfBox(fields, 4), 1);
    EXPECT_EQ(fieldPositionOfBox(fields, 7), 2);
    EXPECT_EQ(fieldPositionOfBox(fields, 5), 0);
    EXPECT_EQ(fieldPositionOfBox(model::collFields{}, 1), 0);
}

struct PointerCase {
    float x;
    float width;
    int buttons;
    int current;
    int expected;
};

TEST(BoxPointer, TheRightTenthOfABoxResizesAndAHeldLeftButtonKeepsThePointer)
{
    const PointerCase cases[] = {
        {9.01f, 10, 0, PointerMove, PointerResize},
        {9.0f, 10, 0, PointerResize, PointerMove}, // exactly at the tenth: not yet
        {5, 10, 0, PointerResize, PointerMove},
        {5, 10, 1, PointerResize, PointerResize},  // resizing goes on left of the zone
        {-3, 10, 1, PointerResize, PointerResize}, // and beyond the box
        {5, 10, 1, PointerMove, PointerMove},
        {5, 10, 2, PointerResize, PointerMove}, // only the left button alone holds
        {5, 10, 3, PointerResize, PointerMove},
        {9.5f, 10, 1, PointerMove, PointerResize},
        {0.5f, 0, 0, PointerMove, PointerResize}, // a box without width is all edge
    };
    for (const PointerCase &c : cases)
        EXPECT_EQ(pointerForMove(c.x, c.width, c.buttons, c.current), c.expected)
            << "x " << c.x << " width " << c.width << " buttons " << c.buttons;
}

TEST(BoxToolbars, OnlyAnExactLOrCAvoidsTheRightButton)
{
    const std::pair<const char *, int> cases[] = {
        {"L", 1}, {"C", 2}, {"R", 3}, {"", 3}, {"l", 3}, {"c", 3}, {"LC", 3}, {" L", 3},
    };
    for (const auto &[alignment, button] : cases)
        EXPECT_EQ(alignmentButton(QString::fromLatin1(alignment)), button) << alignment;
}

TEST(BoxOptions, DataFieldsAndThePageNumberOpenTheOptions)
{
    for (int code : {1, 12, 899, 900, 8999, 9000})
        EXPECT_TRUE(opensFieldOptions(code)) << code;
    for (int code : {0, -1, 9001, 9003, 9006, 9007, -5})
        EXPECT_FALSE(opensFieldOptions(code)) << code;
}

TEST(BoxResize, TheReleaseSetsWholeColumnsAndLengthFollowsHalvesToEven)
{
    EXPECT_EQ(resizedWidth(12.7f, 5), 12);
    EXPECT_EQ(resizedWidth(0.4f, 5), 0);
    EXPECT_EQ(resizedWidth(3.0f, 5), 3);
    // Left of the box's own left edge: the box keeps its width.
    EXPECT_EQ(resizedWidth(-0.2f, 5), 5);
    EXPECT_EQ(resizedWidth(-7, 5), 5);

    EXPECT_EQ(lengthForWidth(12, 1), 12);
    EXPECT_EQ(lengthForWidth(0, 1), 0);
    EXPECT_EQ(lengthForWidth(2.5f, 1), 2);
    EXPECT_EQ(lengthForWidth(3.5f, 1), 4);
    EXPECT_EQ(lengthForWidth(7, 2), 4);
    EXPECT_THROW(lengthForWidth(40000, 1), rt::RuntimeError);
}

TEST(BoxSnap, AFractionAboveAHalfGoesUpAndAWholeValueIsLeftAlone)
{
    const std::pair<double, double> moved[] = {
        {3.5, 3}, {3.51, 4}, {-0.3, 0}, {-0.7, -1}, {-0.5, -1}, {0.49, 0}, {7.9, 8},
    };
    for (const auto &[value, snapped] : moved) {
        const auto s = snapToCell(value, 1);
        ASSERT_TRUE(s.has_value()) << value;
        EXPECT_EQ(*s, snapped) << value;
    }
    for (double whole : {3.0, 0.0, -2.0})
        EXPECT_FALSE(snapToCell(whole, 1).has_value()) << whole;
    // Up goes one step from the whole part.
    EXPECT_EQ(snapToCell(3.75, 2), 5);
}

TEST(BoxDrop, TheBoxLandsAtTheDropPointLessTheGrabPointOnWholeCells)
{
    BoxPlace p = dropPlace(12.625f, 4.6875f, 2.5f, 0.5f, 1, 1);
    EXPECT_EQ(p.left, 10);
    EXPECT_EQ(p.top, 4);
    p = dropPlace(1.0f, 0.25f, 1.75f, 0.5f, 1, 1); // partly off the canvas
    EXPECT_EQ(p.left, -1);
    EXPECT_EQ(p.top, 0);
    p = dropPlace(5.5f, 3.0f, 0.0f, 0.0f, 1, 1); // a half rounds down
    EXPECT_EQ(p.left, 5);
    EXPECT_EQ(p.top, 3);

    const BoxPlace page = pagePlace({3, 2}, 10, 5);
    EXPECT_EQ(page.left, 13);
    EXPECT_EQ(page.top, 7);
    const BoxPlace offPage = pagePlace({-1, 0}, 0, 0);
    EXPECT_EQ(offPage.left, -1); // nothing is clamped
}

} // namespace
