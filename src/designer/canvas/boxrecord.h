#pragma once
// The record of a field box: the first record of the list, from position 1,
// whose Index is the box's number. Positions and box numbers part company
// after inserts, deletions and report runs, so a box number is never taken
// as a position.
#include "model/collfields.h"

namespace designer {

// Null when no record has that number, as for a box deleted since it was
// selected, or for no box selected (0).
core::clssFields *recordOfBox(core::collFields &fields, int box);

} // namespace designer
