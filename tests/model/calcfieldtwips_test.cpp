/*
 * Checks how model::CalcFieldTwips turns a field's position in cells and the size of its drawn box
 * into twips. The fixture sets the global scales and FakeBoxes supplies the box sizes, looked up
 * by the field's Index. The results are written into the field itself one after the other, which
 * matters when one of them overflows.
 */
#include "model/calcfieldtwips.h"
#include "model/globals.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Boxes of a canvas by index: width and height in cells.
class FakeBoxes : public model::FieldBoxSizes {
public:
    std::map<int, std::pair<float, float>> boxes;
    float boxWidth(int index) const override { return find(index).first; }
    float boxHeight(int index) const override { return find(index).second; }

private:
    // An index with no entry raises error 340, which must pass through CalcFieldTwips to its
    // caller.
    const std::pair<float, float> &find(int index) const
    {
        const auto it = boxes.find(index);
        if (it == boxes.end())
            rt::raise(340, "Control array element doesn't exist");
        return it->second;
    }
};

class CalcFieldTwipsTest : public ::testing::Test {
protected:
    // The scales are globals that a test may change, so they are set again for each one.
    void SetUp() override
    {
        model::GridScaleX = 1;
        model::GridScaleY = 1;
        model::TwipsPerColumn = 120;
        model::TwipsPerRow = 240;
    }
    model::clssFields fieldAt(float left, float top, int index)
    {
        model::clssFields field;
        field.Left = left;
        field.Top = top;
        field.Index = std::int16_t(index);
        return field;
    }
    FakeBoxes canvas;
};

TEST_F(CalcFieldTwipsTest, ExtentsFromPositionAndDrawnBox)
{
    struct Case {
        float left, top, width, height;
        int start, end, top_, bottom;
    };
    const std::vector<Case> cases = {
        {10, 3, 12, 1, 1200, 2640, 720, 960},
        {0, 0, 5, 2, 0, 600, 0, 480},
        // The box is as wide as its font makes it, not Length columns.
        {2, 1, 7.3f, 1.2f, 240, 1116, 240, 528},
    };
    // In the third case the right edge is (2 + 7.3) * 120 = 1116 and the bottom is (1 + 1.2) * 240
    // = 528.
    for (const auto &c : cases) {
        canvas.boxes[4] = {c.width, c.height};
        model::clssFields field = fieldAt(c.left, c.top, 4);
        EXPECT_TRUE(model::CalcFieldTwips(field, canvas));
        EXPECT_EQ(field.TwipStart, c.start) << c.left;
        EXPECT_EQ(field.TwipEnd, c.end) << c.left;
        EXPECT_EQ(field.TwipTop, c.top_) << c.left;
        EXPECT_EQ(field.TwipBottom, c.bottom) << c.left;
    }
}

TEST_F(CalcFieldTwipsTest, HalvesRoundToEven)
{
    model::TwipsPerColumn = 1;
    model::TwipsPerRow = 1;
    canvas.boxes[2] = {1, 1};
    model::clssFields field = fieldAt(2.5f, 3.5f, 2);
    model::CalcFieldTwips(field, canvas);
    // With one twip per cell the edges are 2.5, 3.5, 3.5 and 4.5, and each tie goes to the even
    // neighbour: 2, 4, 4 and 4.
    EXPECT_EQ(field.TwipStart, 2);
    EXPECT_EQ(field.TwipEnd, 4);
    EXPECT_EQ(field.TwipTop, 4);
    EXPECT_EQ(field.TwipBottom, 4);
}

TEST_F(CalcFieldTwipsTest, OverflowRaisesError6AndKeepsWhatWasWritten)
{
    canvas.boxes[1] = {10, 1};
    // Column 270 starts at 32400 twips but its box ends at 33600.
    model::clssFields field = fieldAt(270, 2, 1);
    try {
        model::CalcFieldTwips(field, canvas);
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError &error) {
        EXPECT_EQ(error.number(), rt::ErrOverflow);
    }
    // The start is stored before the end is worked out. (270 + 10) * 120 = 33600 exceeds 32767, so
    // the end and the top keep their 0.
    EXPECT_EQ(field.TwipStart, 32400);
    EXPECT_EQ(field.TwipEnd, 0);
    EXPECT_EQ(field.TwipTop, 0);
}

TEST_F(CalcFieldTwipsTest, MissingBoxIsTheCallersError)
{
    model::clssFields field = fieldAt(1, 1, 9);
    EXPECT_THROW(model::CalcFieldTwips(field, canvas), rt::RuntimeError);
}

} // namespace
