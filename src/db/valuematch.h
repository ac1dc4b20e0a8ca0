#pragma once
// Equality of a stored value and a sought one as the engine's "=" decides it
// in a search: texts without regard to case, numbers and dates by value, and
// Null equal to nothing.
#include "runtime/value.h"

namespace db {

bool valuesMatch(const rt::Value &stored, const rt::Value &wanted);

} // namespace db
