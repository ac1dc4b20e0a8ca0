#pragma once
// Numbers written as text and read from text, in the runtime's forms.
#include "runtime/value.h"

#include <QString>

namespace rt {

// The trimmed form: no leading blank, no zero before the full stop (".5",
// "-.5"), 15 significant digits for a Double, 7 for a Single, the exponent form
// beyond them ("1E+20", "1.5E-07").
QString numberText(double d);
QString singleText(float f);
QString currencyText(Currency c);

// Str: the spaced form, a blank before a number of zero or more.
QString Str(const Value &v);
QString Str(double d);

// Val: the number at the start of the text. Leading blanks, tabs and line feeds
// are skipped, and so are blanks inside the number (" 1 2.5" is 12.5), as the
// runtime did; "&H" and "&O" prefixes read hexadecimal and octal; text that does
// not begin with a number gives 0.
double Val(const QString &text);

} // namespace rt
