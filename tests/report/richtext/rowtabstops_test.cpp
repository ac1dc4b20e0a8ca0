#include "report/richtext/rowtabstops.h"

#include "support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

struct Box {
    float top;
    int twipStart, twipEnd;
    const char *alignment;
};

model::collFields layout(const std::vector<Box> &boxes)
{
    model::collFields fields;
    for (const Box &b : boxes) {
        model::clssFields f;
        f.Top = b.top;
        f.TwipStart = std::int16_t(b.twipStart);
        f.TwipEnd = std::int16_t(b.twipEnd);
        f.FontAllignment = QString::fromLatin1(b.alignment);
        fields.Add(f);
    }
    return fields;
}

TEST(RowTabStops, AlignedFieldsBringStopsOfTheirOwnAndTheDefaultOnesBeforeThem)
{
    struct Case {
        const char *name;
        std::vector<Box> row;
        QString words;
    };
    const std::vector<Case> cases = {
        {"left fields only", {{0, 0, 1200, "L"}, {0, 1440, 2640, "L"}}, ""},
        {"a right-aligned field between two left ones",
         {{0, 0, 1200, "L"}, {0, 1440, 2880, "R"}, {0, 3600, 4000, "L"}},
         "\\tx720\\tqr\\tx2880"},
        {"a centred one", {{0, 0, 1200, "L"}, {0, 1440, 2880, "C"}}, "\\tx720\\tqc\\tx2160"},
        // The sample's stock line: code, description, then two amounts
        // set to the right; the stops the amounts' tabs pass are left out.
        {"two right-aligned amounts",
         {{0, 0, 1080, "L"}, {0, 1440, 2640, "R"}, {0, 3600, 4800, "R"}},
         "\\tx720\\tqr\\tx2640\\tx2880\\tqr\\tx4800"},
        {"right-aligned from the margin", {{0, 0, 1440, "R"}}, "\\tqr\\tx1440"},
        {"a box that ends before the stop it lands on",
         {{0, 0, 1200, "L"}, {0, 1560, 2000, "R"}},
         "\\tx720\\tx1440\\tqr\\tx2000"},
        {"a box with no width at the margin", {{0, 0, 0, "R"}}, ""},
        {"another row's aligned field", {{0, 0, 1200, "L"}, {1, 1440, 2880, "R"}}, ""},
    };
    for (const Case &c : cases) {
        const report::RowTabStops stops = report::RowTabStops::ofRow(layout(c.row), 1);
        EXPECT_EQ(stops.words(), c.words) << c.name;
        EXPECT_EQ(stops.isDefault(), c.words.isEmpty()) << c.name;
    }
}

// Tabs go to the row's own stops in turn, then to the default stops beyond
// the last of them; a row without stops of its own has the default ones.
TEST(RowTabStops, NextStop)
{
    const model::collFields fields =
        layout({{0, 0, 1080, "L"}, {0, 1440, 2640, "R"}, {0, 3600, 4800, "R"}});
    const report::RowTabStops stops = report::RowTabStops::ofRow(fields, 2);
    const std::vector<std::pair<double, double>> steps = {
        {0, 720},     {700, 720},   {720, 2640},  {1440, 2640},
        {2640, 2880}, {2900, 4800}, {4800, 5040}, {5040, 5760},
    };
    for (const auto &[from, to] : steps)
        EXPECT_EQ(stops.next(from), to) << from;
    EXPECT_EQ(stops.target(fields.Item(1)), 0);
    EXPECT_EQ(stops.target(fields.Item(2)), 2640);

    const report::RowTabStops defaults;
    EXPECT_EQ(defaults.next(720), 1440);
    // Without stops of its own a right-aligned field is set from the left.
    EXPECT_FALSE(defaults.aligns(fields.Item(2)));
    EXPECT_EQ(defaults.target(fields.Item(2)), 1440);
}

// A paragraph's stops last until "\pard": each row sets its own where it
// starts, once, and a row without any clears those of the row before.
TEST(RichTextRowStops, ARowSetsItsStopsWhereItStartsAndTheNextRowClearsThem)
{
    const model::collFields fields =
        layout({{0, 0, 1200, "L"}, {2, 0, 1200, "L"}, {2, 1440, 2880, "R"}, {3, 0, 1200, "L"}});
    report::RichTextRowStops rows;
    // Not prepared: every row keeps the document's stops.
    EXPECT_EQ(rows.rowStart(2), "");
    EXPECT_TRUE(rows.of(3).isDefault());

    rows.prepare(fields);
    EXPECT_EQ(rows.of(3), rows.of(2));
    const std::vector<std::pair<int, QString>> starts = {
        {1, ""},
        {2, "\\pard\\tx720\\tqr\\tx2880"},
        {2, ""}, // the next record's line: its stops are in effect
        {4, "\\pard"},
        {1, ""},
        {2, "\\pard\\tx720\\tqr\\tx2880"},
    };
    for (const auto &[field, words] : starts)
        EXPECT_EQ(rows.rowStart(field), words) << field;
}

// The line of a row with stops of its own ends without the blank of a row
// step, which would count into its last aligned text; once, for that row.
TEST(RichTextRowStops, TheLineOfARowWithStopsOfItsOwnEndsWithoutABlank)
{
    const model::collFields fields = layout({{0, 0, 1200, "L"}, {2, 1440, 2880, "R"}});
    report::RichTextRowStops rows;
    rows.prepare(fields);
    EXPECT_FALSE(rows.rowEnds());
    rows.rowStart(2);
    EXPECT_TRUE(rows.rowEnds());
    EXPECT_FALSE(rows.rowEnds()); // a row stepped over after it
    rows.rowStart(2);             // the next record, its stops still in effect
    EXPECT_TRUE(rows.rowEnds());
    rows.rowStart(1);
    EXPECT_FALSE(rows.rowEnds());
}

} // namespace
