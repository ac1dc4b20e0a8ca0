#include "runtime/format.h"

#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/numbermask.h"
#include "runtime/numbers.h"

#include <cmath>
#include <optional>
#include <unordered_map>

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

// A mask read once: its sections, its kind and its number sections.
struct ReadMask {
    bool blank = false; // blanks alone: no picture
    bool named = false; // the name of a named format
    QList<Section> sections;
    SectionKind kind = SectionKind::Literal;
    fmt::NumberSections numbers; // for number and literal masks
};

ReadMask readMask(const QString &mask)
{
    ReadMask m;
    // The catalogue stores a single blank for "no mask".
    m.blank = mask.trimmed().isEmpty();
    if (m.blank)
        return m;
    QString unused;
    m.named = fmt::namedFormat(Value::null(), mask, &unused);
    if (m.named)
        return m;
    m.sections = fmt::splitSections(mask);
    m.kind = fmt::kindOf(m.sections);
    if (m.kind == SectionKind::Number || m.kind == SectionKind::Literal)
        m.numbers = fmt::readNumberSections(m.sections);
    return m;
}

struct MaskHash {
    std::size_t operator()(const QString &s) const { return qHash(s); }
};

// A report formats every value of a field through the same mask, so each
// mask is read when first met and kept. Layouts use a handful; the store is
// emptied should it ever grow past what any would.
const ReadMask &readMaskOnce(const QString &mask)
{
    thread_local std::unordered_map<QString, ReadMask, MaskHash> read;
    const auto found = read.find(mask);
    if (found != read.end())
        return found->second;
    if (read.size() >= 256)
        read.clear();
    return read.emplace(mask, readMask(mask)).first->second;
}

QString formatNull(const ReadMask &m)
{
    if (m.kind == SectionKind::Text && m.sections.size() >= 2)
        return fmt::formatText(QString(), m.sections);
    if (m.kind != SectionKind::Text && m.sections.size() >= 4)
        return fmt::literalText(m.sections[3]);
    return QString();
}

QString formatWithMask(const Value &value, const ReadMask &m)
{
    if (value.isNull())
        return formatNull(m);
    switch (m.kind) {
    case SectionKind::Number: {
        const std::optional<double> d = fmt::numberOfValue(value);
        return d ? fmt::formatNumber(*d, m.numbers) : fmt::generalText(value);
    }
    case SectionKind::Date: {
        const std::optional<double> serial = fmt::serialOfValue(value);
        return serial ? fmt::formatDate(*serial, m.sections[0]) : fmt::generalText(value);
    }
    case SectionKind::Text:
        return fmt::formatText(fmt::generalText(value), m.sections);
    case SectionKind::Literal:
        break;
    }
    // Literal text only: a number shows the literal of its section, a text
    // follows the literal.
    if (value.isNumeric() || value.isDate())
        return fmt::formatNumber(value.rawNumber(), m.numbers);
    return fmt::formatText(fmt::generalText(value), m.sections);
}

} // namespace

QString Format(const Value &value, const QString &mask)
{
    const ReadMask &m = readMaskOnce(mask);
    if (m.blank)
        return fmt::generalText(value);
    if (m.named) {
        QString named;
        fmt::namedFormat(value, mask, &named);
        return named;
    }
    return formatWithMask(value, m);
}

QString Format(double number, const QString &mask)
{
    return Format(Value::number(number), mask);
}

bool IsNumberMask(const QString &mask)
{
    const ReadMask &m = readMaskOnce(mask);
    return !m.blank && !m.named && m.kind == SectionKind::Number;
}

} // namespace rt
