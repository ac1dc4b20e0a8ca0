#pragma once
// Format(value, mask): the runtime's picture masks and named formats, in
// United States English.
//
// - Number masks: 0 and # digit placeholders, "," thousands (or, ending the
//   whole part, a division by a thousand), "." point, "%", E+ E- e+ e-,
//   literals, "quoted text" and \c; sections positive;negative;zero;null, an
//   empty section standing for the first. Halves round away from zero
//   (Format(2.5, "0") is "3", unlike CInt). A negative number that rounds to
//   zero shows no minus sign.
// - Date masks: d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy h hh
//   n nn s ss ttttt c, "m"/"mm" after "h"/"hh" meaning minutes, AM/PM am/pm
//   A/P a/p AMPM making the hours 12-hour; "/" and ":" are written as they are.
// - Text masks: @ & < > ! (see formattext.cpp); sections text;empty text.
// - Named formats: General Number, Currency, Fixed, Standard, Percent,
//   Scientific, Yes/No, True/False, On/Off, General Date, Long Date, Medium
//   Date, Short Date, Long Time, Medium Time, Short Time (any case).
//
// Values meet masks thus: a text that is a number is formatted as that number
// under a number mask and any other text comes back unchanged; a Date under a
// number mask gives its serial and a number under a date mask is a serial; a
// text under a date mask is read as a number or a date when it is one. Null
// gives the null section or "".
//
// A mask that is empty or only blanks gives the value's own text, with a zero
// before a leading full stop (Format(.5) is "0.5" while Str(.5) is " .5");
// dates in the General Date form. The catalogue keeps " " as the mask of
// columns that have none, so " " leaves texts and numbers as they are; in
// " @@@" or " >" the blank is a literal written before the text.
//
// A date outside 1 January 100 .. 31 December 9999 raises error 6.
#include "runtime/value.h"

#include <QString>

namespace rt {

QString Format(const Value &value, const QString &mask = QString());
// A Double; a date serial must come as Value::date to show as a date without
// a date mask.
QString Format(double number, const QString &mask = QString());
// A bool would arrive as 1, not as the runtime's True: pass Value::boolean.
QString Format(bool, const QString &mask = QString()) = delete;

// Whether `mask` is a number mask, under which a text that is a number and
// that number itself show alike.
bool IsNumberMask(const QString &mask);

} // namespace rt
