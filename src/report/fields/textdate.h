#pragma once
// Dates and times that a text column holds as digits: YYYYMMDDHHMM, YYYYMMDD
// or HHMM, turned into a date or time before the field's mask is applied.
#include <QString>

namespace report {

// The printed text of a text-date column's trimmed value. A 12- or
// 8-character text that does not look like a date prints empty; one that
// looks like a date but is none (month 13) prints as MM/DD/YYYY without the
// mask; a time out of range is held to 00:00 .. 23:59 first, and a time that
// is still none (12:75) prints as HH:MM. Other lengths print as they are.
// Never raises.
QString textDateValue(const QString &raw, const QString &mask);

} // namespace report
