#pragma once
// The record of a field box: the first record of the list, from position 1,
// whose Index is the box's number. Positions and box numbers part company
// after inserts, deletions and report runs, so a box number is never taken
// as a position.
#include "model/collfields.h"

#include <cstdint>
#include <functional>

namespace designer {

// Null when no record has that number, as for a box deleted since it was
// selected, or for no box selected (0).
model::clssFields *recordOfBox(model::collFields &fields, int box);

// The lowest number from 1 that no record carries in Index and that `taken`
// (when given) does not refuse, so a box left loaded without a record is
// never loaded a second time.
std::int16_t lowestFreeBoxNumber(const model::collFields &fields,
                                 const std::function<bool(int)> &taken = {});

} // namespace designer
