#include "designer/canvas/overlap.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

PageAcross widePage()
{
    PageAcross page;
    page.limit = 1000;
    return page;
}

// Positions worked out by hand: B is pushed one free column past every box
// it shares area with, whichever of its edges lies where.
TEST(Overlap, ANewBoxIsPushedPastEveryBoxItSharesAreaWith)
{
    struct Case {
        const char *name;
        BoxRect b;
        std::vector<BoxRect> others;
        float left;
    };
    const Case cases[] = {
        {"left edge inside a two-line box", {12, 3, 4, 1}, {{10, 2, 5, 2}}, 16},
        {"right edge inside, top inside", {8, 2.5f, 4, 1}, {{10, 2, 5, 2}}, 16},
        {"one-line boxes on the same line", {12, 2, 4, 1}, {{10, 2, 5, 1}}, 16},
        {"B covers a smaller box across", {0, 2, 20, 1}, {{5, 2, 4, 1}}, 10},
        {"B inside a wider box", {8, 2, 4, 1}, {{0, 2, 20, 1}}, 21},
        {"touching O's right edge", {15, 2, 4, 1}, {{10, 2, 5, 1}}, 15},
        {"right edge on O's left edge", {0, 2, 5, 1}, {{5, 2, 3, 1}}, 0},
        {"bottom touching O's top", {11, 1, 2, 1}, {{10, 2, 5, 1}}, 11},
        {"another line", {11, 3, 2, 1}, {{10, 2, 5, 1}}, 11},
        {"no other boxes", {3, 3, 3, 1}, {}, 3},
        {"past two boxes in a row", {2, 0, 3, 1}, {{0, 0, 5, 1}, {6, 0, 5, 1}}, 12},
        {"the second box listed first", {2, 0, 3, 1}, {{6, 0, 5, 1}, {0, 0, 5, 1}}, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int wraps = 0;
        const BoxRect b = resolveBoxOverlap(c.b, c.others, widePage(), [&] { ++wraps; });
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.top, c.b.top);
        EXPECT_EQ(b.width, c.b.width);
        EXPECT_EQ(wraps, 0);
    }
}

// The page edge is a page column: on a canvas scrolled ten columns across a
// page 120 columns wide, window column 110 is page column 120.
TEST(Overlap, APushPastThePageEdgeWrapsInPagePositions)
{
    struct Case {
        const char *name;
        float scroll;
        float width;
        float left, top;
    };
    const Case cases[] = {
        {"page right edge 119", 10, 4, 105, 0.5f},
        {"page right edge exactly 120", 10, 5, 105, 0.5f},
        {"page right edge 121", 10, 6, -10, 1.5f},
        {"not scrolled, 111", 0, 6, 105, 0.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageAcross page;
        page.limit = 120;
        page.firstColumn = -c.scroll;
        const BoxRect o{100, 0, 4, 2};
        int wraps = 0;
        const BoxRect b = resolveBoxOverlap({102, 0.5f, c.width, 1}, {o}, page, [&] { ++wraps; });
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.top, c.top);
        EXPECT_EQ(wraps, c.top == 0.5f ? 0 : 1);
    }
}

TEST(Overlap, AWrappedBoxIsTestedAgainOnItsNewLineAndEveryWrapIsTold)
{
    PageAcross page;
    page.limit = 40;
    // Wrapped onto line 1 at column 0, where a box waits: behind that one.
    int wraps = 0;
    BoxRect b =
        resolveBoxOverlap({30, 0, 8, 1}, {{28, 0, 5, 1}, {0, 1, 6, 1}}, page, [&] { ++wraps; });
    EXPECT_EQ(b.left, 7);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(wraps, 1);

    // A box it cannot pass on its lines: down a line per wrap until clear.
    page.limit = 20;
    wraps = 0;
    b = resolveBoxOverlap({5, 0.5f, 8, 1}, {{0, 0, 15, 2}}, page, [&] { ++wraps; });
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 2.5f);
    EXPECT_EQ(wraps, 2);
}

} // namespace
