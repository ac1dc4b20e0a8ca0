#pragma once
// Puts a layout's fields in reading order: by line, then by column.
#include "model/collfields.h"

namespace report {

// A stable bubble sort through collFields::Swap, so every record keeps its
// object and only the values trade places.
void SortFieldsByPosition(model::collFields &fields);

} // namespace report
