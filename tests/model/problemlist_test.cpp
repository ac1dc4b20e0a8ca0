#include "model/problemlist.h"

#include <gtest/gtest.h>

#include "support/qstringprint.h"

namespace {

QStringList damaged(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1: value 3 has no closing quote.").arg(i);
    return lines;
}

// A message lists ten damaged lines at most, so that its buttons stay on
// the screen; the rest are counted.
TEST(ProblemList, NamesTheFirstTenLinesAndCountsTheRest)
{
    EXPECT_EQ(model::listedProblems({}), QString());
    EXPECT_EQ(model::listedProblems(damaged(2)), QStringLiteral("Line 1: value 3 has no closing "
                                                                "quote.\nLine 2: value 3 has no "
                                                                "closing quote."));
    EXPECT_EQ(model::listedProblems(damaged(10)), damaged(10).join(u'\n'));
    EXPECT_EQ(model::listedProblems(damaged(11)),
              damaged(10).join(u'\n') + QStringLiteral("\n(and 1 more damaged line)"));
    const QString many = model::listedProblems(damaged(191952));
    EXPECT_EQ(many, damaged(10).join(u'\n') + QStringLiteral("\n(and 191942 more damaged lines)"));
}

} // namespace
