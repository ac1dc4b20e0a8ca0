#include "runtime/value.h"

#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace rt {

double roundHalfEven(double d)
{
    return std::nearbyint(d); // the default rounding mode rounds halves to even
}

std::int16_t toInteger16(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= -32768.0 && r <= 32767.0))
        raise(ErrOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t toLong32(double d)
{
    const double r = roundHalfEven(d);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        raise(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

namespace {

// The Double nearest to d written with 15 significant digits.
double roundedTo15Digits(double d)
{
    if (d == 0 || !std::isfinite(d))
        return d;
    // A whole number of up to 15 digits is its own 15-digit text: most stored
    // amounts, and each of a report's records has some.
    if (std::fabs(d) < 1e15 && d == std::floor(d))
        return d;
    std::string digits;
    int exponent = 0;
    significantDigits(std::fabs(d), 15, digits, exponent);
    std::string text = (d < 0 ? "-" : "") + digits + 'e' + std::to_string(exponent - 14);
    double shifted = 0;
    std::from_chars(text.data(), text.data() + text.size(), shifted);
    return shifted;
}

} // namespace

Currency Currency::fromDouble(double d)
{
    // Read at 15 digits first, so that .00015 is the half it is written as and
    // not the binary value just below it.
    const double shifted = roundedTo15Digits(d * 10000.0);
    const double scaled = roundHalfEven(shifted);
    if (!(std::fabs(scaled) < 9.2233720368547758e18))
        raise(ErrOverflow);
    return Currency{static_cast<std::int64_t>(scaled)};
}

Value Value::null()
{
    Value v;
    v.m_type = Type::Null;
    return v;
}

Value Value::boolean(bool b)
{
    Value v;
    v.m_type = Type::Boolean;
    v.m_number = b ? -1 : 0;
    return v;
}

Value Value::integer(std::int16_t i)
{
    Value v;
    v.m_type = Type::Integer;
    v.m_number = i;
    return v;
}

Value Value::longValue(std::int32_t l)
{
    Value v;
    v.m_type = Type::Long;
    v.m_number = l;
    return v;
}

Value Value::single(float f)
{
    Value v;
    v.m_type = Type::Single;
    v.m_number = f;
    return v;
}

Value Value::number(double d)
{
    Value v;
    v.m_type = Type::Double;
    v.m_number = d;
    return v;
}

Value Value::currency(Currency c)
{
    Value v;
    v.m_type = Type::Currency;
    v.m_scaled = c.scaled;
    v.m_number = c.toDouble();
    return v;
}

Value Value::date(double serial)
{
    Value v;
    v.m_type = Type::Date;
    v.m_number = serial;
    return v;
}

Value Value::string(const QString &s)
{
    Value v;
    v.m_type = Type::String;
    v.m_string = s;
    return v;
}

bool Value::isNumeric() const
{
    switch (m_type) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return true;
    default:
        return false;
    }
}

namespace {
// A text converts to a number only when it is one as a whole (blanks around it
// allowed), unlike Val, which takes a leading number.
double textToNumber(const QString &s)
{
    const std::optional<double> d = numberFromText(s);
    if (!d)
        raise(ErrTypeMismatch);
    if (!std::isfinite(*d))
        raise(ErrOverflow);
    return *d;
}
} // namespace

double Value::toDouble() const
{
    switch (m_type) {
    case Type::Empty:
        return 0;
    case Type::Null:
        raise(ErrInvalidUseOfNull);
    case Type::String:
        return textToNumber(m_string);
    default:
        return m_number;
    }
}

bool Value::toBool() const
{
    // CBool alone also takes the words, in any case.
    if (m_type == Type::String) {
        const QString t = m_string.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0;
}

std::int16_t Value::toInteger() const
{
    return toInteger16(toDouble());
}

std::int32_t Value::toLong() const
{
    return toLong32(toDouble());
}

float Value::toSingle() const
{
    const double d = toDouble();
    // Values up to half a unit above the largest Single still round down to it.
    const double limit = double(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (std::isfinite(d) && std::fabs(d) >= limit)
        raise(ErrOverflow);
    return static_cast<float>(d);
}

Currency Value::toCurrency() const
{
    if (m_type == Type::Currency)
        return Currency{m_scaled};
    return Currency::fromDouble(toDouble());
}

double Value::toDate() const
{
    if (m_type == Type::String) {
        const std::optional<double> d = numberFromText(m_string);
        return d && std::isfinite(*d) ? *d : DateTimeValue(m_string);
    }
    return toDouble();
}

QString Value::toString() &&
{
    return m_type == Type::String ? std::move(m_string) : std::as_const(*this).toString();
}

QString Value::toString() const &
{
    switch (m_type) {
    case Type::Empty:
        return QString();
    case Type::Null:
        raise(ErrInvalidUseOfNull);
    case Type::Boolean:
        return m_number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
    case Type::Long:
    case Type::Double:
        return numberText(m_number);
    case Type::Single:
        return singleText(static_cast<float>(m_number));
    case Type::Currency:
        return currencyText(Currency{m_scaled});
    case Type::Date:
        return Format(*this, QStringLiteral("General Date"));
    case Type::String:
        return m_string;
    }
    return QString();
}

bool Value::operator==(const Value &o) const
{
    if (m_type != o.m_type)
        return false;
    if (m_type == Type::String)
        return m_string == o.m_string;
    if (m_type == Type::Currency)
        return m_scaled == o.m_scaled;
    return m_number == o.m_number;
}

} // namespace rt
