#pragma once
// A field's extents in twips from its cell position and the size of its box
// on the designer's canvas.
#include "model/clssfields.h"

namespace model {

// The drawn size of the canvas's field boxes, in cells. Both raise an
// rt::RuntimeError when there is no box with that index.
class FieldBoxSizes {
public:
    virtual ~FieldBoxSizes() = default;
    virtual float boxWidth(int index) const = 0;
    virtual float boxHeight(int index) const = 0;
};

// Writes TwipStart, TwipEnd, TwipTop and TwipBottom in that order from the
// grid constants (globals.h), each rounded halves to even. An extent beyond
// the 16-bit range raises error 6, leaving the extents written before it.
// Returns true.
bool CalcFieldTwips(clssFields &field, const FieldBoxSizes &boxes);

} // namespace model
