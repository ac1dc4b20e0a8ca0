#include "designer/canvas/canvasscroll.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace designer;

struct FakeBoxes : ScrolledBoxes {
    std::map<int, std::pair<float, float>> at; // box number: left, top
    bool exists(int index) const override { return at.count(index) != 0; }
    void setLeft(int index, float left) override { at.at(index).first = left; }
    void setTop(int index, float top) override { at.at(index).second = top; }
};

model::clssFields record(std::int16_t index, float left, float top)
{
    model::clssFields f;
    f.Index = index;
    f.Left = left;
    f.Top = top;
    return f;
}

class CanvasScroll : public ::testing::Test {
protected:
    model::collFields fields;
    FakeBoxes boxes;
};

TEST_F(CanvasScroll, BoxesShowAtThePagePositionLessTheScrollAndRecordsKeepTheirs)
{
    fields.Add(record(1, 12, 4));
    fields.Add(record(2, 2, 0));
    boxes.at = {{1, {12, 4}}, {2, {2, 0}}};

    scrollAcross(fields, boxes, 5);
    scrollDown(fields, boxes, 3);
    EXPECT_EQ(boxes.at[1], std::make_pair(7.0f, 1.0f));
    EXPECT_EQ(boxes.at[2], std::make_pair(-3.0f, -3.0f));

    scrollAcross(fields, boxes, 10);
    EXPECT_EQ(boxes.at[2].first, -8); // out of sight, left of the window

    scrollAcross(fields, boxes, 0);
    scrollDown(fields, boxes, 0);
    EXPECT_EQ(boxes.at[1], std::make_pair(12.0f, 4.0f));
    EXPECT_EQ(boxes.at[2], std::make_pair(2.0f, 0.0f));
    EXPECT_EQ(fields.Item(1).Left, 12);
    EXPECT_EQ(fields.Item(1).Top, 4);
    EXPECT_EQ(fields.Count(), 2);
}

TEST_F(CanvasScroll, EachBarMovesOnlyItsOwnCoordinate)
{
    fields.Add(record(1, 12, 4));
    boxes.at = {{1, {30, 9}}}; // somewhere else than its record says
    scrollAcross(fields, boxes, 2);
    EXPECT_EQ(boxes.at[1], std::make_pair(10.0f, 9.0f));
    boxes.at[1] = {30, 9};
    scrollDown(fields, boxes, 1);
    EXPECT_EQ(boxes.at[1], std::make_pair(30.0f, 3.0f));
}

TEST_F(CanvasScroll, AcrossDropsRecordsWithoutABoxAndStillMovesTheOnesBehind)
{
    fields.Add(record(1, 10, 0));
    fields.Add(record(8, 11, 0)); // two in a row without a box
    fields.Add(record(9, 12, 0));
    fields.Add(record(3, 20, 0));
    boxes.at = {{1, {0, 0}}, {3, {0, 0}}};

    scrollAcross(fields, boxes, 4);
    ASSERT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Item(1).Index, 1);
    EXPECT_EQ(fields.Item(2).Index, 3);
    EXPECT_EQ(boxes.at[1].first, 6);
    EXPECT_EQ(boxes.at[3].first, 16);
}

TEST_F(CanvasScroll, DownKeepsRecordsWithoutABoxAndMovesTheRest)
{
    fields.Add(record(8, 1, 5));
    fields.Add(record(1, 1, 6));
    boxes.at = {{1, {1, 6}}};
    scrollDown(fields, boxes, 2);
    EXPECT_EQ(fields.Count(), 2);
    EXPECT_EQ(boxes.at[1].second, 4);
}

TEST_F(CanvasScroll, AnEmptyListMovesNothing)
{
    boxes.at = {{1, {3, 3}}};
    scrollAcross(fields, boxes, 5);
    scrollDown(fields, boxes, 5);
    EXPECT_EQ(boxes.at[1], std::make_pair(3.0f, 3.0f));
}

} // namespace
