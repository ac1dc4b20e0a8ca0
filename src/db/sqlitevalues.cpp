/*
 * Converts between SQLite's function arguments and results and Qt's types, reporting a bad
 * argument as an SQL error on the context, not by raising.
 */
#include "db/sqlitevalues.h"

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

#include <cmath>

namespace db::sqlargs {

QString text(sqlite3_value *v)
{
    // SQLite writes a stored 1.0 as "1.0"; the engine wrote every number in
    // the runtime's form. An infinity has no such form and keeps SQLite's.
    if (sqlite3_value_type(v) == SQLITE_FLOAT && std::isfinite(sqlite3_value_double(v)))
        return rt::numberText(sqlite3_value_double(v));
    // The text must be fetched before its length, since fetching it may convert the value and
    // change the byte count.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 is gone when this returns.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, int errorNumber)
{
    const QByteArray utf8 = rt::errorText(errorNumber).toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

bool wholeNumber(sqlite3_context *ctx, sqlite3_value *v, int &out)
{
    // Text that looks like a number, such as "12", counts as one here. A Null does not and ends as
    // a type mismatch.
    const int type = sqlite3_value_numeric_type(v);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        resultError(ctx, rt::ErrTypeMismatch);
        return false;
    }
    const double rounded = rt::roundHalfEven(sqlite3_value_double(v));
    // Checked after rounding and before the cast, which is undefined outside int's range: 2.5
    // gives 2, while 2147483647.5 rounds up to 2147483648 and overflows.
    if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0) {
        resultError(ctx, rt::ErrOverflow);
        return false;
    }
    out = int(rounded);
    return true;
}

bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

} // namespace db::sqlargs
