/*
 * Compares two values by the first rule that fits their types, from text through dates and numbers
 * down to their text forms.
 */
#include "db/valuematch.h"

#include "runtime/error.h"

namespace db {

bool valuesMatch(const rt::Value &stored, const rt::Value &wanted)
{
    if (stored.isNull() || wanted.isNull() || stored.isEmpty() || wanted.isEmpty())
        return false;
    try {
        // Two texts are never compared as numbers, so "12" and "12.0" differ.
        if (stored.isString() && wanted.isString())
            return stored.rawString().compare(wanted.rawString(), Qt::CaseInsensitive) == 0;
        // Comes before the numeric test, so a date against a number compares as dates.
        if (stored.isDate() || wanted.isDate())
            return stored.toDate() == wanted.toDate();
        if (stored.isNumeric() || wanted.isNumeric())
            return stored.toDouble() == wanted.toDouble();
    } catch (const rt::RuntimeError &) {
        return false; // a text that is no number equals no number
    }
    return stored.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace db
