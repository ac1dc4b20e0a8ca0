#pragma once
// What a bound text box shows for a column's value, and the value its text
// stands for in a column of a given type.
#include "runtime/value.h"

#include <QString>

namespace gui {

// Null shows as an empty box; everything else in its plain text form.
QString boxTextOf(const rt::Value &value);

// An empty box is Null; other texts convert to the column's type (db::FieldType
// code) by the runtime's rules, raising 13 for a text that is not a number and
// 6 for a number out of the column's range.
rt::Value valueOfBoxText(const QString &text, int fieldType);

} // namespace gui
