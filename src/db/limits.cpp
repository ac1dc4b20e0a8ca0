/*
 * Converts a value to the form its column stores, before it reaches a statement. Null and Empty
 * are settled first, then the column's type picks the conversion. Byte and text columns add range
 * and length checks here, while the other types rely on the conversions of rt::Value. Failures
 * leave as exceptions, a type mismatch under a different error number.
 */
#include "db/limits.h"

#include "runtime/error.h"

#include <cmath>

namespace db {
namespace {

rt::Value byteValue(const rt::Value &v)
{
    // Rounded before the range test, so 255.5 becomes 256 and overflows while 254.5 is stored as
    // 254. The negated test also refuses NaN.
    const double d = rt::roundHalfEven(v.toDouble());
    if (!(d >= 0 && d <= 255))
        rt::raise(rt::ErrOverflow);
    return rt::Value::integer(std::int16_t(d));
}

rt::Value textValue(const FieldDef &field, const rt::Value &v)
{
    const QString text = v.toString();
    // A size of 0 sets no limit, and Memo columns are not measured. Length counts UTF-16 units.
    if (field.type == dbText && field.size > 0 && text.size() > field.size)
        rt::raise(rt::ErrFieldTooSmall);
    return rt::Value::string(text);
}

rt::Value converted(const FieldDef &field, const rt::Value &v)
{
    switch (field.type) {
    case dbBoolean:
        return rt::Value::boolean(v.toBool());
    case dbByte:
        return byteValue(v);
    case dbInteger:
        return rt::Value::integer(v.toInteger());
    case dbLong:
        return rt::Value::longValue(v.toLong());
    case dbCurrency:
        return rt::Value::currency(v.toCurrency());
    case dbSingle:
        return rt::Value::single(v.toSingle());
    case dbDouble:
        return rt::Value::number(v.toDouble());
    case dbDate:
        return rt::Value::date(v.toDate());
    case dbText:
    case dbMemo:
        return textValue(field, v);
    default:
        return v; // binary, or a column of no known type: stored as given
    }
}

} // namespace

rt::Value checkedValue(const FieldDef &field, const rt::Value &value)
{
    if (value.isNull() || value.isEmpty())
        return rt::Value::null();
    try {
        return converted(field, value);
    } catch (const rt::RuntimeError &e) {
        // A text that is no number or date is refused as the engine refused it.
        if (e.number() == rt::ErrTypeMismatch)
            rt::raise(rt::ErrDataTypeConversion);
        throw;
    }
}

} // namespace db
