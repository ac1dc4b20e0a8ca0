#include "report/fields/textdate.h"

#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/strings.h"

namespace report {

namespace {

// An overflowing number counts as no number.
double safeVal(const QString &text)
{
    return rt::ValInRange(text).value_or(0);
}

bool looksLikeDate(const QString &raw)
{
    return safeVal(raw) > 0 && safeVal(rt::Mid(raw, 5)) > 0 && safeVal(rt::Mid(raw, 7, 2)) > 0 &&
           !raw.contains(u'-') && !raw.contains(u'/');
}

// Formats the converted value; a text that is no date or time falls back to
// itself, and any other failure leaves the raw value, as nothing in this
// branch may stop the report.
template <typename Convert>
QString converted(const QString &text, const QString &raw, const QString &mask, Convert convert)
{
    try {
        return rt::Format(rt::Value::date(convert(text)), mask);
    } catch (const rt::RuntimeError &e) {
        return e.number() == rt::ErrTypeMismatch ? text : raw;
    }
}

QString twoDigits(const QString &part)
{
    return rt::Right(u"00"_qs + rt::numberText(safeVal(part)), 2);
}

QString timeText(const QString &raw)
{
    QString text = raw;
    if (safeVal(text) > 2359)
        text = QStringLiteral("2359");
    if (safeVal(text) < 1)
        text = QStringLiteral("0000");
    return twoDigits(rt::Left(text, 2)) + u':' + twoDigits(rt::Right(text, 2));
}

} // namespace

QString textDateValue(const QString &raw, const QString &mask)
{
    switch (raw.size()) {
    case 12:
    case 8: {
        if (!looksLikeDate(raw))
            return {};
        const QString text =
            rt::Mid(raw, 5, 2) + u'/' + rt::Mid(raw, 7, 2) + u'/' + rt::Left(raw, 4);
        return converted(text, raw, mask, rt::DateValue);
    }
    case 4:
        return converted(timeText(raw), raw, mask, rt::TimeValue);
    default:
        return raw;
    }
}

} // namespace report
