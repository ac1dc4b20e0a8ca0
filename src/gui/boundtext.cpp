/*
 * Converts a column's value to box text and back. Null and empty text stand for each other, so an
 * empty string shown in a box and saved from it becomes Null.
 */
#include "gui/boundtext.h"

#include "db/fieldtypes.h"
#include "runtime/error.h"

namespace gui {

QString boxTextOf(const rt::Value &value)
{
    return value.isNull() ? QString() : value.toString();
}

rt::Value valueOfBoxText(const QString &text, int fieldType)
{
    if (text.isEmpty())
        return rt::Value::null();
    const rt::Value typed = rt::Value::string(text);
    switch (fieldType) {
    case db::dbBoolean:
        return rt::Value::boolean(typed.toBool());
    case db::dbByte: {
        // Converted as a long first so that the range can be checked: 255 is accepted and carried
        // as a 16-bit integer, 256 or -1 raises the overflow error.
        const std::int32_t n = typed.toLong();
        if (n < 0 || n > 255)
            rt::raise(rt::ErrOverflow);
        return rt::Value::integer(std::int16_t(n));
    }
    case db::dbInteger:
        return rt::Value::integer(typed.toInteger());
    case db::dbLong:
        return rt::Value::longValue(typed.toLong());
    case db::dbCurrency:
        return rt::Value::currency(typed.toCurrency());
    case db::dbSingle:
        return rt::Value::single(typed.toSingle());
    case db::dbDouble:
        return rt::Value::number(typed.toDouble());
    case db::dbDate:
        return rt::Value::date(typed.toDate());
    default:
        return typed;
    }
}

} // namespace gui
