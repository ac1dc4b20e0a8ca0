#pragma once
// The fields' twip extents, from the boxes of the run's host or, when it has
// no canvas, from boxes as wide as each field's Length and one line high.
#include "model/calcfieldtwips.h"
#include "model/collfields.h"

namespace report {

void calcAllFieldTwips(model::collFields &fields, const model::FieldBoxSizes *boxes);

} // namespace report
