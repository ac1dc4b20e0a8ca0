/*
 * Checks model::collQuery, a list of query lines counted from 1 that grows by Add and shrinks by
 * Remove and ClearAll; positions outside the list raise a runtime error.
 */
#include "model/collquery.h"

#include <gtest/gtest.h>

namespace {

TEST(collQuery, AddKeepsTheArgumentOrder)
{
    model::collQuery query;
    model::clssQuery &line = query.Add(" 1", 12, ">=", "100", "AND", "Quantity On Hand");
    EXPECT_EQ(&query.Item(1), &line);
    // Operator, value and join are all strings, so a swapped pair would compile; the named checks
    // below catch it.
    EXPECT_EQ(line, (model::clssQuery{" 1", 12, ">=", "100", "AND", "Quantity On Hand"}));
    EXPECT_EQ(line.Operator, QStringLiteral(">="));
    EXPECT_EQ(line.Value, QStringLiteral("100"));
    EXPECT_EQ(line.Join, QStringLiteral("AND"));
}

TEST(collQuery, RemoveClearAllAndBadPositions)
{
    model::collQuery query;
    for (int i = 1; i <= 3; ++i)
        query.Add(" " + QString::number(i), std::int16_t(i), "=", "x", "OR", "t");
    query.Remove(1);
    ASSERT_EQ(query.Count(), 2);
    // The second line has moved up to position 1.
    EXPECT_EQ(query.Item(1).Code, 2);
    EXPECT_THROW(query.Item(3), rt::RuntimeError);
    EXPECT_THROW(query.Remove(0), rt::RuntimeError);
    EXPECT_EQ(query.Count(), 2);

    std::vector<int> codes;
    for (const auto &line : query)
        codes.push_back(line.Code);
    EXPECT_EQ(codes, (std::vector<int>{2, 3}));

    query.ClearAll();
    EXPECT_EQ(query.Count(), 0);
    query.ClearAll();
    EXPECT_EQ(query.Count(), 0);
}

} // namespace
