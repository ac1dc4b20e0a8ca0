#pragma once
// The limits a column puts on what is written into it, with the original
// engine's errors: a text longer than the column's size raises 3163, a number
// outside a Byte, Integer or Long column raises 6 (Overflow), and a value that
// does not convert to the column's type (a word into a number or date column)
// raises 3421.
#include "db/tabledef.h"
#include "runtime/value.h"

namespace db {

// The value in the form the column stores: converted to its type, or Null.
rt::Value checkedValue(const FieldDef &field, const rt::Value &value);

} // namespace db
