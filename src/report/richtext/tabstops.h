#pragma once
// The screen preview places fields on the document's default tab stops, every
// half inch, so each field's start is moved up to the next stop.
#include "model/collfields.h"

namespace report {

// The next multiple of 720 twips strictly above `twips`.
double nextTabStop(double twips);
// Where a field's text really begins: a row's fields are reached by default
// tabs, every 720 twips, so a field begins on the first stop at or after its
// start.
double landingStop(double twipStart);

// Rewrites TwipStart and TwipEnd of every field: a field's start is its gap
// in cells after the previous field of its row (its Left on a new row), in
// twips after that field's end, moved up to a tab stop; its width stays.
// Uses the designer's GridScaleX and TwipsPerColumn. Extents beyond the
// 16-bit range raise error 6.
void ComputeTabStops(model::collFields &fields);

} // namespace report
