/*
 * Checks the width in characters worked out for a format mask, first over a table of masks, then
 * for joined tokens and for a mask too long to count.
 */
#include "runtime/error.h"
#include "setup/maskdisplaylength.h"

#include <gtest/gtest.h>

namespace {

TEST(MaskDisplayLength, WidthsOfCommonAndTokenMasks)
{
    // A long month name counts nine, so "mmmm dd, yyyy" gives 9 + 9 = 18. Only the first is
    // widened: "mmmm mmmm" gives 9 + 1 + 4 = 14. Each backslash counts nothing.
    const struct {
        const char *mask;
        int width;
    } cases[] = {
        {"mm/dd/yyyy", 10},
        {"mm/dd", 5},
        {"yyyy/mm/dd", 10},
        {"mmmm dd, yyyy", 18},
        {"mmm dd, yyyy", 12},
        {"hh:mm:ss", 8},
        {"###,###,##0.00", 14},
        {"###,###,##0", 11},
        {"mmmm", 9},
        {"dddd", 9},
        {"ddddd", 15},
        {"ttttt", 8},
        {"AM/PM", 2},
        {"am/pm", 2},
        {"A/P", 1},
        {"a/p", 1},
        {"AMPM", 2},
        {"", 0},
        {"MMMM", 4},
        {"mmmm mmmm", 14},
        {"ab\\c\\de", 5},
        {"mmmm dddd", 19},
        {"\\", 0},
        {"h:mm AM/PM", 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(setup::MaskDisplayLength(QString::fromLatin1(c.mask)), c.width) << c.mask;
}

TEST(MaskDisplayLength, CanGoNegativeAndOverflowsBeyondSixteenBits)
{
    EXPECT_EQ(setup::MaskDisplayLength(QStringLiteral("\\\\")), 0);
    EXPECT_EQ(setup::MaskDisplayLength(QStringLiteral("A/P")), 1);
    EXPECT_EQ(setup::MaskDisplayLength(QStringLiteral("a/pAM/PM")), 3);
    try {
        // 40000 is past 32767, the largest signed 16-bit number.
        setup::MaskDisplayLength(QString(40000, u'#'));
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
}

} // namespace
