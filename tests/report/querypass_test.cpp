/*
 * Checks how a query is narrowed to one report group, and when running one query per group beats a
 * single whole query. Both tests work on values built in memory and open no database.
 */
#include "report/querypass.h"

#include <gtest/gtest.h>

namespace {

report::CatalogueItem item(bool numeric, bool formula = false)
{
    report::CatalogueItem i;
    i.Table = QStringLiteral("Sales");
    i.Field = QStringLiteral("Region");
    i.Numeric = numeric;
    i.FormulaFlag = formula;
    return i;
}

TEST(GroupCondition, JoinsTheGroupComparisonToTheBaseCondition)
{
    struct Case {
        QString base;
        bool numeric;
        QString value;
        std::optional<QString> expected;
    };
    // Text is trimmed, quoted and its inner quotes doubled. A number goes in bare, so text that is
    // not a number gives no condition, and an empty one becomes IS NULL.
    const std::vector<Case> cases = {
        {"", false, " East ", "[Sales].[Region] = 'East'"},
        {"[Sales].[Amount] > 3", false, "O'Brien",
         "[Sales].[Amount] > 3 AND [Sales].[Region] = 'O''Brien'"},
        {"", true, " 12 ", "[Sales].[Region] = 12"},
        {"", true, "", "[Sales].[Region] IS NULL"},
        {"", true, "1; DROP TABLE Sales", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report::groupCondition(c.base, item(c.numeric), c.value), c.expected)
            << c.value.toStdString();
    // A formula item gives no condition, even for a plain value.
    EXPECT_EQ(report::groupCondition(QString(), item(false, true), QStringLiteral("x")),
              std::nullopt);
}

TEST(PerGroupIsCheaper, OnlyAStrictlyLowerEstimateTakesOneQueryPerGroup)
{
    // 3 groups: 3 x 0.1 + 3 x 0.05 + 0.05 = 0.5 s.
    const report::TrialTimes base{3, 0.1, 0.05, 0.05, 0};
    struct Case {
        double whole;
        bool perGroup;
    };
    for (const Case &c : {Case{0.6, true}, Case{0.5, false}, Case{0.4, false}}) {
        report::TrialTimes t = base;
        t.whole = c.whole;
        EXPECT_EQ(report::perGroupIsCheaper(t), c.perGroup) << c.whole;
    }
    // All times zero makes both estimates 0, and a tie keeps the single query.
    EXPECT_FALSE(report::perGroupIsCheaper(report::TrialTimes{5, 0, 0, 0, 0}));
}

} // namespace
