/*
 * Places a box B among other boxes with two routines and compares where each leaves it.
 * resolveEdgeOverlap reacts to an edge of B inside another box, resolveBoxOverlap to shared area;
 * both then push B to the right, or to the page's first column one line down when it would pass
 * the limit. The edge routine also calls back at each such wrap, which the tests count.
 */
#include "designer/overlap.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

// With a limit of 1000 no box in the table comes near the page's edge, so no push wraps.
PageAcross widePage()
{
    PageAcross page;
    page.limit = 1000;
    return page;
}

// A BoxRect is listed as left, top, width, height. A pushed box lands one column past the other's
// right edge: 10 + 5 + 1 = 16 in the first case. With two boxes in a row the push to 6 meets the
// second box and goes on to 6 + 5 + 1 = 12.
struct OverlapCase {
    const char *name;
    BoxRect b;
    std::vector<BoxRect> others;
    float edgeLeft; // where each routine leaves B's Left
    float boxLeft;
};

TEST(Overlap, EachRoutineMovesBOnlyWhenItsOwnTestFindsAnOverlap)
{
    const OverlapCase cases[] = {
        {"left edge inside a two-line box", {12, 3, 4, 1}, {{10, 2, 5, 2}}, 16, 16},
        {"same line, same height", {12, 2, 4, 1}, {{10, 2, 5, 1}}, 12, 16},
        {"B covers O across", {8, 3, 8, 1}, {{10, 2, 2, 2}}, 8, 13},
        {"touching O's right edge", {15, 2, 4, 1}, {{10, 2, 5, 1}}, 15, 15},
        {"bottom touching O's top", {11, 1, 2, 1}, {{10, 2, 5, 1}}, 11, 11},
        {"no other boxes", {3, 3, 3, 1}, {}, 3, 3},
        {"past two boxes in a row", {2, 0, 3, 1}, {{0, 0, 5, 1}, {6, 0, 5, 1}}, 2, 12},
        {"the second box listed first", {2, 0, 3, 1}, {{6, 0, 5, 1}, {0, 0, 5, 1}}, 2, 12},
        {"right edge inside, top inside", {8, 2.5f, 4, 1}, {{10, 2, 5, 2}}, 16, 16},
    };
    for (const OverlapCase &c : cases) {
        int wraps = 0;
        const BoxRect edge = resolveEdgeOverlap(c.b, c.others, widePage(), [&] { ++wraps; });
        EXPECT_EQ(edge.left, c.edgeLeft) << c.name;
        EXPECT_EQ(edge.top, c.b.top) << c.name;
        EXPECT_EQ(wraps, 0) << c.name;
        const BoxRect box = resolveBoxOverlap(c.b, c.others, widePage());
        EXPECT_EQ(box.left, c.boxLeft) << c.name;
        EXPECT_EQ(box.top, c.b.top) << c.name;
        EXPECT_EQ(box.width, c.b.width) << c.name;
    }
}

TEST(Overlap, APushPastThePageEdgeWrapsToThePagesFirstColumnOneLineDown)
{
    // Scrolled ten columns across on a page 120 columns wide.
    PageAcross page;
    page.limit = 120;
    page.firstColumn = -10;
    // A push past this box lands at 110 + 4 + 1 = 115, and 115 plus the width is held against the
    // limit of 120.
    const BoxRect o{110, 0, 4, 2};
    struct Case {
        float width;
        float left, top;
    } cases[] = {
        {4, 115, 0.5f}, // right edge 119: stays on its line
        {5, 115, 0.5f}, // right edge exactly 120: stays
        {6, -10, 1.5f}, // right edge 121: wraps
    };
    for (const Case &c : cases) {
        const BoxRect b{112, 0.5f, c.width, 1};
        int wraps = 0;
        const BoxRect edge = resolveEdgeOverlap(b, {o}, page, [&] { ++wraps; });
        EXPECT_EQ(edge.left, c.left) << c.width;
        EXPECT_EQ(edge.top, c.top) << c.width;
        EXPECT_EQ(wraps, c.top != b.top ? 1 : 0) << c.width;
        const BoxRect box = resolveBoxOverlap(b, {o}, page);
        EXPECT_EQ(box.left, c.left) << c.width;
        EXPECT_EQ(box.top, c.top) << c.width;
    }
}

TEST(Overlap, EveryWrapIsToldAndBEndsBelowWhatItCouldNotPass)
{
    PageAcross page;
    page.limit = 20;
    const BoxRect o{0, 0, 15, 2};
    int wraps = 0;
    // The push to 16 gives a right edge of 24, past 20, so B wraps to column 0 at 1.5, still
    // inside O's two lines; the second wrap takes it to 2.5.
    const BoxRect edge = resolveEdgeOverlap({5, 0.5f, 8, 1}, {o}, page, [&] { ++wraps; });
    EXPECT_EQ(wraps, 2);
    EXPECT_EQ(edge.left, 0);
    EXPECT_EQ(edge.top, 2.5f);

    // Sharing area, the box goes down until it is clear of O's lines.
    const BoxRect box = resolveBoxOverlap({5, 0, 8, 1}, {o}, page);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 2);
}

} // namespace
