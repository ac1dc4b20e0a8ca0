#pragma once
// The eight sorting, totalling and suppression flags of one field, and which
// sort levels the other fields of the layout hold, so that no level goes to
// a second field.
#include "model/collfields.h"

#include <array>

namespace designer {

// The flags in the order of the dialog's check-box array: 0 SubTotalFlag1,
// 1 GrandTotalFlag, 2 PrimarySort, 3 SecondarySort, 4 TriarySort,
// 5 SubTotalFlag2, 6 SuppressDuplicate, 7 SuppressDetails.
using FieldOptionFlags = std::array<bool, 8>;

enum FieldOptionBox : int {
    SubTotalPrimaryBox = 0,
    GrandTotalBox = 1,
    PrimarySortBox = 2,
    SecondarySortBox = 3,
    ThirdSortBox = 4,
    SubTotalSecondaryBox = 5,
    SuppressDuplicatesBox = 6,
    HideFieldBox = 7,
};

FieldOptionFlags readFieldOptions(const model::clssFields &field);
void writeFieldOptions(model::clssFields &field, const FieldOptionFlags &flags);

struct SortLevelsHeld {
    bool primary = false;
    bool secondary = false;
    bool third = false;
    friend bool operator==(const SortLevelsHeld &, const SortLevelsHeld &) = default;
};

// The sort levels that a record other than the one at `position` holds,
// whatever kind of field that record is.
SortLevelsHeld sortLevelsHeldByOthers(const model::collFields &fields, int position);

} // namespace designer
