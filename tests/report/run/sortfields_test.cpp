#include "report/run/sortfields.h"

#include <gtest/gtest.h>

namespace {

TEST(SortFieldsByPosition, OrdersByLineThenColumnKeepingEqualPositionsInOrder)
{
    model::collFields fields;
    const struct {
        float top, left;
        const char *key;
        int index;
    } placed[] = {{3, 40, "a", 1}, {3, 10, "b", 2}, {1, 70, "c", 3}, {3, 10, "d", 4}};
    for (const auto &p : placed) {
        model::clssFields f;
        f.Top = p.top;
        f.Left = p.left;
        f.Key = QString::fromLatin1(p.key);
        f.Index = std::int16_t(p.index);
        fields.Add(f);
    }
    const model::clssFields *first = &fields.Item(1);
    report::SortFieldsByPosition(fields);
    const char *keys[] = {"c", "b", "d", "a"};
    const int indexes[] = {3, 2, 4, 1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fields.Item(i).Key, QString::fromLatin1(keys[i - 1]));
        EXPECT_EQ(fields.Item(i).Index, indexes[i - 1]); // each record still names its box
    }
    EXPECT_EQ(first, &fields.Item(1)); // the values moved, not the records
}

} // namespace
