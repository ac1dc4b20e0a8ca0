/*
 * Checks model::collFields, a list of clssFields records with positions from 1, and the range test
 * for database column codes. listOf(n) fills a list so that position i holds sample(i), and the
 * tests compare records with sample() again to see what moved. Pointers taken before a change show
 * whether a record object stayed or only its values moved. expectSubscriptError covers positions
 * outside 1 to Count().
 */
#include "model/collfields.h"

#include <gtest/gtest.h>

namespace {

using model::clssFields;

// A record whose every member differs from the same member of a record made
// with another seed, so a swap that misses a member shows.
clssFields sample(int seed)
{
    const QString s = QString::number(seed);
    // Values are given by position, so this list must follow the declaration order of clssFields;
    // a member added in the middle shifts the ones after it.
    return clssFields{" " + s,
                      std::int16_t(seed),
                      "Text" + s,
                      std::int16_t(seed + 1),
                      std::int16_t(seed + 2),
                      float(seed) + 0.5f,
                      float(seed) + 1.5f,
                      "Font" + s,
                      seed + 0.25,
                      seed + 3,
                      seed + 4,
                      seed % 2 == 0,
                      seed % 2 == 1,
                      seed % 2 == 0,
                      std::int16_t(seed + 5),
                      std::int16_t(seed + 6),
                      std::int16_t(seed + 7),
                      std::int16_t(seed + 8),
                      "L" + s,
                      seed % 2 == 1,
                      seed % 2 == 0,
                      seed % 2 == 1,
                      seed % 2 == 0,
                      seed % 2 == 1,
                      seed + 0.5,
                      seed + 1.5,
                      seed + 2.5,
                      seed % 2 == 0,
                      seed + 3.5,
                      "last" + s,
                      "this" + s,
                      "mask" + s,
                      seed % 2 == 1,
                      seed % 2 == 0};
}

model::collFields listOf(int n)
{
    model::collFields list;
    for (int i = 1; i <= n; ++i)
        list.Add(sample(i));
    return list;
}

void expectSubscriptError(const std::function<void()> &call)
{
    // A call that returns is a failure too. ADD_FAILURE does not throw, so the handler below sees
    // only errors from the call.
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const rt::RuntimeError &error) {
        EXPECT_EQ(error.number(), rt::ErrSubscriptOutOfRange);
        EXPECT_EQ(error.text(), QStringLiteral("Subscript out of range"));
    }
}

TEST(collFields, AddAppendsACopyInMemberOrderAndReturnsIt)
{
    model::collFields list = listOf(2);
    clssFields &added = list.Add(sample(7));
    EXPECT_EQ(list.Count(), 3);
    // The same address means that Add returned the stored record, so changes through the result
    // reach the list.
    EXPECT_EQ(&list.Item(3), &added);
    EXPECT_EQ(added, sample(7));
    EXPECT_EQ(added.Key, QStringLiteral(" 7"));
    // For the odd seed 7 the last two values are true and false, which tells SuppressDuplicate and
    // SuppressDetails apart.
    EXPECT_EQ(added.SuppressDetails, false);
    EXPECT_EQ(added.SuppressDuplicate, true);
}

TEST(collFields, SwapExchangesEveryValueAndKeepsTheObjects)
{
    model::collFields list = listOf(3);
    clssFields *first = &list.Item(1);
    clssFields *third = &list.Item(3);

    list.Swap(1, 3);

    // The records stay at their addresses and their contents trade places, so a pointer held by a
    // caller still means the same position.
    EXPECT_EQ(&list.Item(1), first);
    EXPECT_EQ(&list.Item(3), third);
    EXPECT_EQ(*first, sample(3));
    EXPECT_EQ(*third, sample(1));
    EXPECT_EQ(list.Item(2), sample(2));
}

TEST(collFields, SwapWithItselfLeavesTheRecord)
{
    model::collFields list = listOf(2);
    list.Swap(2, 2);
    EXPECT_EQ(list.Item(2), sample(2));
}

TEST(collFields, BadPositionsRaiseError9AndChangeNothing)
{
    model::collFields list = listOf(3);
    expectSubscriptError([&] { list.Item(0); });
    expectSubscriptError([&] { list.Item(4); });
    expectSubscriptError([&] { list.Remove(0); });
    expectSubscriptError([&] { list.Remove(4); });
    // One good position is not enough: record 1 must not be touched when position 4 is bad, as the
    // loop below confirms.
    expectSubscriptError([&] { list.Swap(1, 4); });
    expectSubscriptError([&] { list.Swap(0, 2); });
    ASSERT_EQ(list.Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(list.Item(i), sample(i));
    expectSubscriptError([] { model::collFields().Item(1); });
}

TEST(collFields, RemoveMovesLaterRecordsUpAndKeepsReferences)
{
    model::collFields list = listOf(3);
    clssFields *third = &list.Item(3);
    list.Remove(2);
    ASSERT_EQ(list.Count(), 2);
    // Removal keeps the later record's object: the pointer taken at position 3 now belongs to
    // position 2.
    EXPECT_EQ(&list.Item(2), third);
    EXPECT_EQ(list.Item(2).Index, sample(3).Index);
    EXPECT_EQ(list.Item(1), sample(1));
}

TEST(collFields, ClearAllEmptiesAnyList)
{
    for (int n : {0, 1, 4}) {
        model::collFields list = listOf(n);
        list.ClearAll();
        EXPECT_EQ(list.Count(), 0) << n;
    }
}

TEST(collFields, EnumeratesInPositionOrderAndAllowsChanges)
{
    model::collFields list = listOf(3);
    list.Swap(1, 2);
    std::vector<QString> keys;
    for (clssFields &field : list) {
        keys.push_back(field.Key);
        field.Length = 99;
    }
    // Iteration follows the positions after the swap, so " 2" comes first.
    EXPECT_EQ(keys, (std::vector<QString>{" 2", " 1", " 3"}));
    EXPECT_EQ(list.Item(3).Length, 99);
    const model::collFields &view = list;
    EXPECT_EQ(std::distance(view.begin(), view.end()), 3);
}

TEST(clssFields, OnlyCodesFrom1To899AreDatabaseColumns)
{
    // Both ends of the range are tested on each side: 0 and 900 are outside, 1 and 899 inside.
    for (int code : {-1, 0, 900, 9000, 9006})
        EXPECT_FALSE(model::isDataFieldCode(code)) << code;
    for (int code : {1, 899})
        EXPECT_TRUE(model::isDataFieldCode(code)) << code;
}

} // namespace
