#include "model/layouttext.h"

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/strings.h"
#include "runtime/value.h"

#include <cmath>
#include <limits>

namespace model {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar QuoteStandIn = u'\'';
constexpr QChar MarkStart = u'~';

QString spaced(const QString &trimmed)
{
    return trimmed.startsWith(u'-') ? trimmed : QLatin1Char(' ') + trimmed;
}

template <class Int> std::optional<Int> wholeFrom(const QString &text)
{
    const std::optional<double> d = rt::ValInRange(text);
    if (!d)
        return std::nullopt;
    const double r = rt::roundHalfEven(*d);
    // The range is tested after rounding and before the cast, which is undefined for a value that
    // does not fit. For a 16-bit target 32767.4 rounds to 32767 and passes, while 32767.5 goes to
    // the even 32768 and is refused.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

// One "value:position" pair of a quote mark, both numbers of digits only.
std::optional<std::pair<int, int>> markPair(const QString &item)
{
    const QStringList parts = item.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    std::pair<int, int> pair;
    int *targets[] = {&pair.first, &pair.second};
    for (int i = 0; i < 2; ++i) {
        const QString &digits = parts[i];
        // Six digits at most keep toInt far from overflow; the loop below refuses signs and
        // blanks, which toInt alone would accept.
        if (digits.isEmpty() || digits.size() > 6)
            return std::nullopt;
        for (QChar c : digits)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        *targets[i] = digits.toInt();
    }
    return pair;
}

} // namespace

QString spacedNumber(double d)
{
    return spaced(rt::numberText(d));
}

QString spacedSingle(float f)
{
    return spaced(rt::singleText(f));
}

QString trimmedNumber(double d)
{
    return rt::numberText(d);
}

QString trimmedSingle(float f)
{
    return rt::singleText(f);
}

QString booleanWord(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString withoutBlanks(const QString &text)
{
    return rt::Trim(text);
}

QString lineBreaksAsBlanks(QString text)
{
    if (text.contains(u'\r') || text.contains(u'\n'))
        text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

QString quotedValues(const QStringList &values, int firstNumber)
{
    QString line;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        QString value = lineBreaksAsBlanks(values[i]);
        for (qsizetype p = 0; p < value.size(); ++p) {
            if (value[p] != Quote)
                continue;
            value[p] = QuoteStandIn;
            marks << QStringLiteral("%1:%2").arg(firstNumber + i).arg(p + 1);
        }
        if (i > 0)
            line += u',';
        line += Quote + value + Quote;
    }
    if (!marks.isEmpty())
        line += MarkStart + marks.join(u',');
    return line;
}

int findFrom(const QString &line, QChar c, int start)
{
    if (start < 1)
        start = 1;
    if (start > line.size())
        return 0;
    // indexOf counts from 0 and gives -1 for a miss, so adding 1 yields both the 1-based position
    // and the 0 for "not found".
    return int(line.indexOf(c, start - 1)) + 1;
}

std::optional<QString> cutText(const QString &line, int from, int to)
{
    // Tested before the length, so a to of 0 from a failed findFrom is a failure even when from
    // lies past the end. Equal positions are no failure: they give an empty value.
    if (to < from)
        return std::nullopt;
    if (from > line.size())
        return QString();
    return line.mid(from - 1, to - from);
}

std::optional<std::int16_t> integerFrom(const QString &text)
{
    return wholeFrom<std::int16_t>(text);
}

std::optional<std::int32_t> longFrom(const QString &text)
{
    return wholeFrom<std::int32_t>(text);
}

std::optional<float> singleFrom(const QString &text)
{
    const std::optional<double> d = rt::ValInRange(text);
    if (!d || std::fabs(*d) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<double> doubleFrom(const QString &text)
{
    return rt::ValInRange(text);
}

bool flagFrom(const QString &text)
{
    return rt::UCase(rt::Trim(text)) == QLatin1String("TRUE");
}

bool exactFlagFrom(const QString &text)
{
    return text == QLatin1String("True");
}

bool restoreQuotes(const QString &rest, CutValues &cut)
{
    if (!rest.startsWith(MarkStart))
        return true;
    // Pairs are applied to a copy, so a bad pair late in the mark leaves cut as it was.
    std::vector<std::optional<QString>> restored = cut.values;
    for (const QString &item : rest.mid(1).split(u',')) {
        const std::optional<std::pair<int, int>> pair = markPair(item);
        if (!pair)
            return false;
        const int slot = pair->first - cut.firstNumber;
        if (slot < 0 || slot >= int(restored.size()) || !restored[slot])
            return false;
        QString &value = *restored[slot];
        const int at = pair->second - 1;
        // A repeated pair fails here, because its first use already turned the apostrophe into a
        // double quote.
        if (at < 0 || at >= value.size() || value[at] != QuoteStandIn)
            return false;
        value[at] = Quote;
    }
    cut.values = std::move(restored);
    return true;
}

} // namespace model
