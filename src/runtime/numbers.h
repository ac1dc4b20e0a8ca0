#pragma once
// Numbers written as text and read from text, in the runtime's forms.
#include "runtime/value.h"

#include <QString>
#include <optional>
#include <string>

namespace rt {

// The trimmed form: no leading blank, no zero before the full stop (".5",
// "-.5"), 15 significant digits for a Double, 7 for a Single. The exponent form
// ("1E+20", "1.5E-07", at least two exponent digits) is used when the decimal
// exponent reaches the digit count (1E+15 for a Double, 1E+07 for a Single) or
// falls below -4 (.0001 stays plain, 1E-05 does not).
QString numberText(double d);
// The first `precision` significant digits of a > 0, an exact half rounded
// away from zero, and the decimal exponent of the first digit.
void significantDigits(double a, int precision, std::string &digits, int &exponent);
QString singleText(float f);
// Currency: up to four decimals, trailing zeros dropped, never an exponent.
QString currencyText(Currency c);

// The same forms with a zero before a leading full stop ("0.5", "-0.5"): what
// Format gives for a number without a mask.
QString withLeadingZero(const QString &trimmed);

// Str: the spaced form, a blank before a number of zero or more (" 1", " .5",
// "-2"). A Boolean gives "True"/"False", a Date its General Date text, a text
// that is a number the spaced form of that number; a text that is not a number
// raises error 13 and Null error 94.
QString Str(const Value &v);
QString Str(double d);

// Val: the number at the start of the text. Blanks, tabs, carriage returns and
// line feeds are skipped everywhere, also inside the number, as the runtime did
// (Val(" 1 2") is 12, Val("- 3") is -3). A full stop is the decimal point; a
// comma or any other character ends the number. "E" or "D" with optional sign
// and digits is an exponent. "&H" and "&O" read hexadecimal and octal digits; a
// value up to &HFFFF is taken as a 16-bit one and up to &HFFFFFFFF as a 32-bit
// one, so Val("&HFFFF") is -1 and Val("&H8000") -32768 as in the runtime. Text
// that does not begin with a number gives 0. A number beyond the Double range,
// or a hexadecimal or octal one beyond 32 bits, raises error 6.
double Val(const QString &text);
// Val for callers to whom a number out of range is simply no number: nothing
// instead of error 6.
std::optional<double> ValInRange(const QString &text);

// A text that is a number as a whole, as the runtime's conversions (CDbl, CInt,
// and Format with a number mask) accept it: blanks around it, a sign, a leading
// "$", thousands commas in the whole part, a full stop, an exponent ("E" or
// "D"), negative in parentheses "(12)", or "&H"/"&O". Nothing else: not "True",
// not "12abc", not an empty text. A value beyond the Double range comes back as
// an infinity, for the caller to raise error 6.
std::optional<double> numberFromText(const QString &text);

} // namespace rt
