#include "runtime/format.h"

#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/formatmask.h"
#include "runtime/numbers.h"

#include <cmath>
#include <optional>

namespace rt {

namespace fmt {

QString generalText(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
        return QString();
    case Value::Type::Date:
        return generalDate(value.rawNumber());
    case Value::Type::Boolean:
    case Value::Type::String:
        return value.toString();
    default:
        return withLeadingZero(value.toString());
    }
}

// The number a value stands for under a number mask: numbers and Booleans,
// a date's serial, a text that is a number. Empty and other texts have none.
std::optional<double> numberOfValue(const Value &v)
{
    if (v.isNumeric() || v.isDate())
        return v.rawNumber();
    if (!v.isString())
        return std::nullopt;
    const std::optional<double> d = numberFromText(v.rawString());
    if (d && !std::isfinite(*d))
        raise(ErrOverflow);
    return d;
}

// The serial a value stands for under a date mask: numbers as serials, texts
// that are numbers or dates.
std::optional<double> serialOfValue(const Value &v)
{
    if (const std::optional<double> d = numberOfValue(v))
        return d;
    if (!v.isString() || v.rawString().trimmed().isEmpty())
        return std::nullopt;
    try {
        return DateTimeValue(v.rawString());
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace fmt

namespace {

using fmt::Section;
using fmt::SectionKind;

QString formatNull(const QList<Section> &sections, SectionKind kind)
{
    if (kind == SectionKind::Text && sections.size() >= 2)
        return fmt::formatText(QString(), sections);
    if (kind != SectionKind::Text && sections.size() >= 4)
        return fmt::literalText(sections[3]);
    return QString();
}

QString formatWithMask(const Value &value, const QString &mask)
{
    const QList<Section> sections = fmt::splitSections(mask);
    const SectionKind kind = fmt::kindOf(sections);
    if (value.isNull())
        return formatNull(sections, kind);
    switch (kind) {
    case SectionKind::Number: {
        const std::optional<double> d = fmt::numberOfValue(value);
        return d ? fmt::formatNumber(*d, sections) : fmt::generalText(value);
    }
    case SectionKind::Date: {
        const std::optional<double> serial = fmt::serialOfValue(value);
        return serial ? fmt::formatDate(*serial, sections[0]) : fmt::generalText(value);
    }
    case SectionKind::Text:
        return fmt::formatText(fmt::generalText(value), sections);
    case SectionKind::Literal:
        break;
    }
    // Literal text only: a number shows the literal of its section, a text
    // follows the literal.
    if (value.isNumeric() || value.isDate())
        return fmt::formatNumber(value.rawNumber(), sections);
    return fmt::formatText(fmt::generalText(value), sections);
}

} // namespace

QString Format(const Value &value, const QString &mask)
{
    // The catalogue stores a single blank for "no mask"; blanks alone are no
    // picture and leave the value as it is.
    if (mask.trimmed().isEmpty())
        return fmt::generalText(value);
    QString named;
    if (fmt::namedFormat(value, mask, &named))
        return named;
    return formatWithMask(value, mask);
}

QString Format(double number, const QString &mask)
{
    return Format(Value::number(number), mask);
}

} // namespace rt
