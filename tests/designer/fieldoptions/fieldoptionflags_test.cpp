/*
 * Checks how the eight option boxes map to the flags of a field record, in both directions, and
 * how the sort levels held by the other records of a layout are gathered. Both work on plain
 * records, so no dialog is needed.
 */
#include "designer/fieldoptions/fieldoptionflags.h"

#include <gtest/gtest.h>

namespace {

using designer::FieldOptionFlags;
using designer::SortLevelsHeld;

TEST(FieldOptionFlags, EachBoxHoldsItsOwnFlag)
{
    // One flag set at a time shows which box holds it.
    bool model::clssFields::*members[8] = {
        &model::clssFields::SubTotalFlag1,     &model::clssFields::GrandTotalFlag,
        &model::clssFields::PrimarySort,       &model::clssFields::SecondarySort,
        &model::clssFields::TriarySort,        &model::clssFields::SubTotalFlag2,
        &model::clssFields::SuppressDuplicate, &model::clssFields::SuppressDetails,
    };
    // The place in the array is the box number. SubTotalFlag2 has number 5, after the three sort
    // levels and not beside SubTotalFlag1, so the numbers cannot be read off the order of the
    // dialog.
    for (int box = 0; box < 8; ++box) {
        SCOPED_TRACE(box);
        model::clssFields field;
        field.*members[box] = true;
        FieldOptionFlags expected{};
        expected[box] = true;
        EXPECT_EQ(designer::readFieldOptions(field), expected);

        // Comparing whole records also catches a write to a wrong flag or to a member outside the
        // eight, such as the text.
        model::clssFields written;
        written.Text = QStringLiteral("kept");
        designer::writeFieldOptions(written, expected);
        model::clssFields wanted;
        wanted.Text = QStringLiteral("kept");
        wanted.*members[box] = true;
        EXPECT_EQ(written, wanted);
    }
}

model::clssFields sorted(bool primary, bool secondary, bool third, std::int16_t code = 1)
{
    model::clssFields f;
    f.Code = code;
    f.PrimarySort = primary;
    f.SecondarySort = secondary;
    f.TriarySort = third;
    return f;
}

// The position counts from 1 and names the record to leave out. The result has one flag for each
// level, in the order primary, secondary, third.
TEST(FieldOptionFlags, SortLevelsOfTheOtherFields)
{
    const struct {
        const char *name;
        std::vector<model::clssFields> fields;
        int position;
        SortLevelsHeld expected;
    } cases[] = {
        {"own levels do not count",
         {sorted(true, true, true), sorted(false, false, false)},
         1,
         {false, false, false}},
        {"another field's primary",
         {sorted(false, false, false), sorted(true, false, false)},
         1,
         {true, false, false}},
        {"levels gathered over several fields",
         {sorted(false, true, false), sorted(false, false, false), sorted(false, false, true)},
         2,
         {false, true, true}},
        {"a text or special field counts too",
         {sorted(false, false, false), sorted(true, false, false, 0),
          sorted(false, true, false, 9004)},
         1,
         {true, true, false}},
        {"two fields holding the same level see each other",
         {sorted(true, false, false), sorted(true, false, false)},
         2,
         {true, false, false}},
    };
    // In the case gathered over several fields, position 2 is left out, record 1 gives the
    // secondary level and record 3 the third. In the last case the primary counts because record 1
    // holds it, whatever record 2 has.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::collFields fields;
        for (const auto &f : c.fields)
            fields.Add(f);
        EXPECT_EQ(designer::sortLevelsHeldByOthers(fields, c.position), c.expected);
    }
}

} // namespace
