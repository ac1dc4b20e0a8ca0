/*
 * Translates column types and values in both directions between the engine's codes and SQLite.
 * declaredTypeOf writes a type name for a new column and parseDeclaredType reads one back, both
 * from the same table of names. readValue turns a stored value into the column's type and falls
 * back to its storage class where that fails, so odd content is still handed over. bindValue
 * stores values, with dates as the ISO text that serialFromIsoText reads again.
 */
#include "db/typemap.h"

#include "db/sqlitevalues.h"
#include "db/statement.h"
#include "runtime/dates.h"
#include "runtime/error.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace db {
namespace {

struct TypeName {
    const char *name;
    int type;
};

// Names as hand-written files and other tools spell them; the first name of
// each type is the one new columns get.
constexpr TypeName kTypeNames[] = {
    {"YESNO", dbBoolean},
    {"BIT", dbBoolean},
    {"BOOLEAN", dbBoolean},
    {"BOOL", dbBoolean},
    {"LOGICAL", dbBoolean},
    {"BYTE", dbByte},
    {"TINYINT", dbByte},
    {"INTEGER1", dbByte},
    {"SMALLINT", dbInteger},
    {"SHORT", dbInteger},
    {"INTEGER2", dbInteger},
    {"INT2", dbInteger},
    {"LONG", dbLong},
    {"INTEGER", dbLong},
    {"INT", dbLong},
    {"LONG INTEGER", dbLong},
    {"INTEGER4", dbLong},
    {"INT4", dbLong},
    {"MEDIUMINT", dbLong},
    {"BIGINT", dbLong},
    {"COUNTER", dbLong},
    {"AUTOINCREMENT", dbLong},
    {"CURRENCY", dbCurrency},
    {"MONEY", dbCurrency},
    {"SINGLE", dbSingle},
    {"FLOAT4", dbSingle},
    {"IEEESINGLE", dbSingle},
    {"DOUBLE", dbDouble},
    {"DOUBLE PRECISION", dbDouble},
    {"REAL", dbDouble},
    {"FLOAT", dbDouble},
    {"FLOAT8", dbDouble},
    {"IEEEDOUBLE", dbDouble},
    {"NUMERIC", dbDouble},
    {"DECIMAL", dbDouble},
    {"NUMBER", dbDouble},
    {"DATETIME", dbDate},
    {"DATE", dbDate},
    {"TIME", dbDate},
    {"TIMESTAMP", dbDate},
    {"TEXT", dbText},
    {"VARCHAR", dbText},
    {"CHAR", dbText},
    {"NVARCHAR", dbText},
    {"NCHAR", dbText},
    {"CHARACTER", dbText},
    {"VARYING CHARACTER", dbText},
    {"NATIVE CHARACTER", dbText},
    {"STRING", dbText},
    {"ALPHANUMERIC", dbText},
    {"LONGTEXT", dbMemo},
    {"MEMO", dbMemo},
    {"LONGCHAR", dbMemo},
    {"NOTE", dbMemo},
    {"NTEXT", dbMemo},
    {"CLOB", dbMemo},
    {"LONGBINARY", dbLongBinary},
    {"BLOB", dbLongBinary},
    {"LONGBLOB", dbLongBinary},
    {"OLEOBJECT", dbLongBinary},
    {"BINARY", dbLongBinary},
    {"VARBINARY", dbLongBinary},
    {"IMAGE", dbLongBinary},
    {"GENERAL", dbLongBinary},
};

// Applies to a text column declared without a length; a new column defined without a size gets 50
// instead.
constexpr int kTextSizeWithoutLength = 255;

// SQLite's own affinity rules, for names no list above holds.
int typeByAffinity(const QString &upper)
{
    // The order decides when a name holds several of these parts: INT wins, so "POINT" is read as
    // Long.
    if (upper.contains(QLatin1String("INT")))
        return dbLong;
    if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("TEXT")))
        return dbText;
    if (upper.contains(QLatin1String("CLOB")))
        return dbMemo;
    if (upper.contains(QLatin1String("BLOB")))
        return dbLongBinary;
    return dbDouble;
}

rt::Value integerValue(sqlite3_int64 i)
{
    // Beyond 32 bits the value goes on as a double: 3000000000 does not fit a Long. A double is
    // exact for whole numbers up to 2^53.
    if (i >= std::numeric_limits<std::int32_t>::min() &&
        i <= std::numeric_limits<std::int32_t>::max())
        return rt::Value::longValue(std::int32_t(i));
    return rt::Value::number(double(i));
}

QString textOf(sqlite3_value *value)
{
    return sqlargs::text(value);
}

// A value of the column's type could not be made of what the file holds
// (hand-written files hold anything): it is handed over by its storage class.
rt::Value byStorage(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return rt::Value::null();
    case SQLITE_INTEGER:
        return integerValue(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return rt::Value::number(sqlite3_value_double(value));
    // Latin-1 maps each byte to the character of the same code, so binary content keeps its length
    // and can be turned back into bytes.
    case SQLITE_BLOB:
        return rt::Value::string(QString::fromLatin1(
            static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    default:
        return rt::Value::string(textOf(value));
    }
}

bool isNumber(sqlite3_value *value)
{
    // Looks at the storage class, not the content: the text '12' is no number here.
    const int t = sqlite3_value_type(value);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

rt::Value readBoolean(sqlite3_value *value)
{
    // Any number but zero is True, so both 1 and -1 read as True.
    if (isNumber(value))
        return rt::Value::boolean(sqlite3_value_double(value) != 0);
    try {
        // Text is left to the runtime's own conversion; what that refuses comes back as the plain
        // text.
        return rt::Value::boolean(rt::Value::string(textOf(value)).toBool());
    } catch (const rt::RuntimeError &) {
        return byStorage(value);
    }
}

rt::Value readWhole(sqlite3_value *value, int type)
{
    // A fraction in a whole-number column is not rounded: 2.5 stays a double.
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return byStorage(value);
    const sqlite3_int64 i = sqlite3_value_int64(value);
    // Byte and Integer columns both give a 16-bit value. A larger one widens: 40000 in a SMALLINT
    // column comes back as a Long.
    if (type != dbLong && i >= -32768 && i <= 32767)
        return rt::Value::integer(std::int16_t(i));
    return integerValue(i);
}

rt::Value readDate(sqlite3_value *value)
{
    // A stored number is taken as the date serial itself.
    if (isNumber(value))
        return rt::Value::date(sqlite3_value_double(value));
    const QString text = textOf(value);
    // ISO text is tried first, so dates stored by bindValue do not depend on how the runtime reads
    // a date. Other spellings go to the runtime next.
    if (const auto serial = serialFromIsoText(text))
        return rt::Value::date(*serial);
    try {
        return rt::Value::date(rt::DateTimeValue(text));
    } catch (const rt::RuntimeError &) {
        return byStorage(value);
    }
}

} // namespace

QString declaredTypeOf(const FieldDef &field)
{
    switch (field.type) {
    case dbText:
        // A size of 0 or less becomes the default, so the declaration always carries a length.
        return QStringLiteral("TEXT(%1)")
            .arg(field.size > 0 ? field.size : defaultFieldSize(dbText));
    case dbMemo:
        // Declared so that SQLite gives it text affinity: a memo of digits stays text.
        return QStringLiteral("LONGTEXT");
    default:
        // The first row of the type wins, so dbInteger gives SMALLINT; reordering the table
        // changes what new columns are declared as. A code found in no row runs on to the error
        // below.
        for (const TypeName &n : kTypeNames)
            if (n.type == field.type)
                return QString::fromLatin1(n.name);
    }
    rt::raise(rt::ErrDataTypeConversion, QStringLiteral("Invalid field data type."));
}

ColumnType parseDeclaredType(const QString &declared)
{
    // Captures the name and the first number in brackets. A second number is accepted and dropped:
    // "DECIMAL(10,2)" gives the name DECIMAL and the length 10.
    static const QRegularExpression shape(QStringLiteral(
        R"(^\s*([A-Za-z][A-Za-z0-9_ ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
    // The names in the table are upper case and compared exactly.
    const QString upper = declared.trimmed().toUpper();
    if (upper.isEmpty())
        return {};
    const QRegularExpressionMatch m = shape.match(upper);
    // Runs of blanks inside a name shrink to one, so "double   precision" finds its row. A
    // declaration of another shape is looked up whole.
    const QString base = m.hasMatch() ? m.captured(1).simplified() : upper;
    const int length = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;
    int type = 0;
    for (const TypeName &n : kTypeNames)
        if (base == QLatin1String(n.name)) {
            type = n.type;
            break;
        }
    // 0 stands for no row found. "UNSIGNED INT" is in no row and becomes Long because it contains
    // INT.
    if (type == 0)
        type = typeByAffinity(upper);
    // Only text keeps the declared length; "TEXT" and "TEXT(0)" both give 255. For DECIMAL(10,2)
    // the 10 is ignored and the size is that of a double.
    if (type == dbText)
        return {dbText, length > 0 ? length : kTextSizeWithoutLength};
    return {type, defaultFieldSize(type)};
}

rt::Value readValue(sqlite3_value *value, int type)
{
    // Settled before the type is looked at, so the readers below need not expect Null.
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return rt::Value::null();
    switch (type) {
    case dbBoolean:
        return readBoolean(value);
    case dbByte:
    case dbInteger:
    case dbLong:
        return readWhole(value, type);
    case dbCurrency:
        if (!isNumber(value))
            return byStorage(value);
        // An amount the runtime's Currency refuses is handed over as the number it is stored as.
        try {
            return rt::Value::currency(rt::Currency::fromDouble(sqlite3_value_double(value)));
        } catch (const rt::RuntimeError &) {
            return byStorage(value);
        }
    case dbSingle:
        return isNumber(value) ? rt::Value::single(float(sqlite3_value_double(value)))
                               : byStorage(value);
    case dbDouble:
        return isNumber(value) ? rt::Value::number(sqlite3_value_double(value)) : byStorage(value);
    case dbDate:
        return readDate(value);
    // A number stored in a text column comes back as text.
    case dbText:
    case dbMemo:
        return rt::Value::string(textOf(value));
    // Binary columns and type 0 come here.
    default:
        return byStorage(value);
    }
}

void bindValue(Statement &statement, int index, const rt::Value &value)
{
    using T = rt::Value::Type;
    switch (value.type()) {
    case T::Empty:
    case T::Null:
        statement.bindNull(index);
        return;
    case T::Boolean:
        // True is stored as 1, whatever number the runtime gives for it.
        statement.bindInt64(index, value.toBool() ? 1 : 0);
        return;
    case T::Integer:
    case T::Long:
        statement.bindInt64(index, std::int64_t(value.rawNumber()));
        return;
    case T::Currency:
    case T::Single:
    case T::Double:
        statement.bindDouble(index, value.toDouble());
        return;
    case T::Date:
        // The fixed-width form sorts as text in order of time for four-digit years, so comparing
        // stored dates in SQL works.
        statement.bindText(index, isoDateText(value.rawNumber()));
        return;
    case T::String:
        statement.bindText(index, value.rawString());
        return;
    }
}

QString isoDateText(double serial)
{
    const rt::DateParts p = rt::splitDate(serial);
    // The time is written even at midnight: 5 March 2024 becomes "2024-03-05 00:00:00".
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(p.year, 4, 10, QLatin1Char('0'))
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.day, 2, 10, QLatin1Char('0'))
        .arg(p.hour, 2, 10, QLatin1Char('0'))
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .arg(p.second, 2, 10, QLatin1Char('0'));
}

std::optional<double> serialFromIsoText(const QString &text)
{
    // Month, day and hour may have one digit, and the time or its seconds may be absent. A
    // fraction of a second is accepted and dropped.
    static const QRegularExpression iso(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(1).toInt(), month = m.captured(2).toInt(),
              day = m.captured(3).toInt();
    // The pattern checks digits only; a day such as 2023-02-30 is refused here.
    if (!QDate(year, month, day).isValid())
        return std::nullopt;
    const double days = rt::dateSerialOf(year, month, day);
    // Groups that did not match convert to 0, so a date alone means midnight. Two days before the
    // base date at 06:00, days is -2 and time 0.25, which gives -2.25.
    const double time =
        rt::timeSerialOf(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Before the base date the fraction still counts forward within the day.
    return days < 0 ? days - time : days + time;
}

} // namespace db
