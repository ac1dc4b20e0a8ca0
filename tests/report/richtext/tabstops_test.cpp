#include "report/richtext/tabstops.h"

#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
    float left, top;
    int length, twipStart, twipEnd;
};

model::collFields layout(const std::vector<Placed> &placed)
{
    model::collFields fields;
    for (const Placed &p : placed) {
        model::clssFields f;
        f.Left = p.left;
        f.Top = p.top;
        f.Length = std::int16_t(p.length);
        f.TwipStart = std::int16_t(p.twipStart);
        f.TwipEnd = std::int16_t(p.twipEnd);
        fields.Add(f);
    }
    return fields;
}

class ComputeTabStopsTest : public testing::Test {
protected:
    void SetUp() override
    {
        model::GridScaleX = 1;
        model::TwipsPerColumn = 120;
    }

    // TwipStart and TwipEnd of every field after the layout pass.
    static std::vector<std::pair<int, int>> extents(const std::vector<Placed> &placed)
    {
        model::collFields fields = layout(placed);
        report::ComputeTabStops(fields);
        std::vector<std::pair<int, int>> out;
        for (const model::clssFields &f : fields)
            out.emplace_back(f.TwipStart, f.TwipEnd);
        return out;
    }
};

using Extents = std::vector<std::pair<int, int>>;

TEST_F(ComputeTabStopsTest, NewRowStartsAtItsColumnMovedUpToATabStop)
{
    // Left 10 is 1200 twips, moved up to 1440; Left 6 is 720, already a stop.
    EXPECT_EQ(extents({{10, 0, 5, 1200, 1800}, {6, 1, 5, 720, 1320}, {0, 2, 5, 0, 600}}),
              (Extents{{1440, 2040}, {720, 1320}, {0, 600}}));
}

TEST_F(ComputeTabStopsTest, SameRowCountsTheGapFromThePreviousFieldsEnd)
{
    // The 5-character field ends at 600; 3 cells on is 960, moved up to 1440.
    EXPECT_EQ(extents({{0, 0, 5, 0, 600}, {8, 0, 4, 960, 1440}}),
              (Extents{{0, 600}, {1440, 1920}}));
}

TEST_F(ComputeTabStopsTest, GapIsRoundedHalfToEvenAndMayBeNegative)
{
    // Gap 0.5 rounds to 0, so the second field starts right at 720; a
    // field overlapping its neighbour (gap -6, so 480) lands on the stop above.
    EXPECT_EQ(extents({{0, 0, 0, 0, 720}, {0.5f, 0, 10, 60, 300}}),
              (Extents{{0, 720}, {720, 960}}));
    EXPECT_EQ(extents({{0, 0, 10, 0, 1200}, {4, 0, 3, 480, 840}}),
              (Extents{{0, 1200}, {720, 1080}}));
}

} // namespace
