/*
 * Copies the eight flags between a record and an array indexed by check-box number, and gathers
 * the sort levels that other records hold. Both copies address a slot by its enumerator because
 * the box order differs from the order of the record's flags here: SubTotalFlag2 sits in slot 5,
 * not slot 1.
 */
#include "designer/fieldoptions/fieldoptionflags.h"

namespace designer {

FieldOptionFlags readFieldOptions(const model::clssFields &field)
{
    FieldOptionFlags flags{};
    flags[SubTotalPrimaryBox] = field.SubTotalFlag1;
    flags[SubTotalSecondaryBox] = field.SubTotalFlag2;
    flags[GrandTotalBox] = field.GrandTotalFlag;
    flags[PrimarySortBox] = field.PrimarySort;
    flags[SecondarySortBox] = field.SecondarySort;
    flags[ThirdSortBox] = field.TriarySort;
    flags[SuppressDuplicatesBox] = field.SuppressDuplicate;
    flags[HideFieldBox] = field.SuppressDetails;
    return flags;
}

void writeFieldOptions(model::clssFields &field, const FieldOptionFlags &flags)
{
    field.SubTotalFlag1 = flags[SubTotalPrimaryBox];
    field.SubTotalFlag2 = flags[SubTotalSecondaryBox];
    field.GrandTotalFlag = flags[GrandTotalBox];
    field.PrimarySort = flags[PrimarySortBox];
    field.SecondarySort = flags[SecondarySortBox];
    field.TriarySort = flags[ThirdSortBox];
    field.SuppressDuplicate = flags[SuppressDuplicatesBox];
    field.SuppressDetails = flags[HideFieldBox];
}

// Positions run from 1 to Count(). A position outside that range skips no record, so the result
// then covers the whole layout.
SortLevelsHeld sortLevelsHeldByOthers(const model::collFields &fields, int position)
{
    SortLevelsHeld held;
    for (int i = 1; i <= fields.Count(); ++i) {
        if (i == position)
            continue;
        const model::clssFields &other = fields.Item(i);
        held.primary = held.primary || other.PrimarySort;
        held.secondary = held.secondary || other.SecondarySort;
        held.third = held.third || other.TriarySort;
    }
    return held;
}

} // namespace designer
