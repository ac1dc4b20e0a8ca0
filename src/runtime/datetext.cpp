// Reading dates and times from text, in United States English.
//
// Accepted dates: month/day/year and month-day-year ("12/31/1999", "12-31-99"),
// year/month/day and year-month-day with a four-digit year ("1999-12-31"),
// "Dec 31, 1999" and "December 31 1999", "31-Dec-1999" and "31 Dec 1999".
// Accepted times: "13:45", "13:45:30", "1:45 PM", "1:45:30 am", "1:45p", "1 PM".
// A date may be followed by a time after blanks (or a "T" for the ISO form).
// A year of one or two digits is windowed: 00-29 are 2000-2029, 30-99 are
// 1930-1999. Anything else, and any date that does not exist, is refused.
#include "runtime/dates.h"
#include "runtime/error.h"

#include <QDate>
#include <QStringView>
#include <optional>

namespace rt {

namespace {

const QDate baseDate(1899, 12, 30);

struct Parsed {
    bool hasDate = false;
    qint64 days = 0; // since the base date
    bool hasTime = false;
    int seconds = 0; // since midnight
};

// A cursor over the text; every reader either consumes what it recognises and
// succeeds, or fails and leaves the position to the caller to restore.
class Cursor {
public:
    explicit Cursor(QStringView text) : m_text(text) {}

    int pos() const { return m_pos; }
    void reset(int pos) { m_pos = pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }

    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // Blanks and tabs; returns whether there were any.
    bool skipBlanks()
    {
        const int start = m_pos;
        while (!atEnd() && (peek() == u' ' || peek() == u'\t'))
            ++m_pos;
        return m_pos > start;
    }

    // A run of ASCII digits; digits is how many there were (0 when none).
    int number(int &digits)
    {
        int value = 0;
        digits = 0;
        while (!atEnd() && peek() >= u'0' && peek() <= u'9') {
            if (digits < 9)
                value = value * 10 + (peek().unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        return value;
    }

    // A run of ASCII letters, lower-cased.
    QString word()
    {
        QString w;
        while (!atEnd() &&
               ((peek() >= u'a' && peek() <= u'z') || (peek() >= u'A' && peek() <= u'Z'))) {
            w += peek().toLower();
            ++m_pos;
        }
        return w;
    }

private:
    QStringView m_text;
    int m_pos = 0;
};

int monthOfName(const QString &w)
{
    static const char *const names[] = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(names[m]);
        if (w == full || w == full.left(3))
            return m + 1;
    }
    return w == u"sept" ? 9 : 0;
}

// Years of one or two digits are windowed; four digits stand for themselves.
std::optional<int> yearOf(int value, int digits)
{
    if (digits == 1 || digits == 2)
        return value < 30 ? 2000 + value : 1900 + value;
    if (digits == 4 && value >= 100)
        return value;
    return std::nullopt;
}

std::optional<qint64> daysOf(std::optional<int> year, int month, int day)
{
    if (!year)
        return std::nullopt;
    const QDate d(*year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return baseDate.daysTo(d);
}

bool isDayOrMonth(int digits)
{
    return digits == 1 || digits == 2;
}

// "31-Dec-1999", "31 Dec 1999" (the day already read).
std::optional<qint64> dayMonthNameYear(Cursor &c, int day, int dayDigits)
{
    const QChar sep = c.peek();
    if (sep == u'-' || sep == u'/')
        c.take(sep);
    else if (!c.skipBlanks())
        return std::nullopt;
    const int month = monthOfName(c.word());
    if (month == 0 || !isDayOrMonth(dayDigits))
        return std::nullopt;
    c.take(u'.');
    if (sep == u'-' || sep == u'/') {
        if (!c.take(sep))
            return std::nullopt;
    } else if (!c.skipBlanks()) {
        return std::nullopt;
    }
    int yearDigits = 0;
    const int year = c.number(yearDigits);
    return daysOf(yearOf(year, yearDigits), month, day);
}

// Dates that begin with a number: M/D/Y, M-D-Y, Y/M/D, Y-M-D, D-Mon-Y.
std::optional<qint64> numericDate(Cursor &c)
{
    int aDigits = 0;
    const int a = c.number(aDigits);
    if (aDigits == 0)
        return std::nullopt;
    const QChar sep = c.peek();
    if (sep != u'/' && sep != u'-')
        return dayMonthNameYear(c, a, aDigits);
    c.take(sep);
    const int afterSep = c.pos();
    int bDigits = 0;
    const int b = c.number(bDigits);
    if (bDigits == 0) {
        c.reset(afterSep - 1);
        return dayMonthNameYear(c, a, aDigits);
    }
    int cDigits = 0;
    if (!c.take(sep) || !isDayOrMonth(bDigits))
        return std::nullopt;
    const int third = c.number(cDigits);
    if (aDigits == 4) {
        if (!isDayOrMonth(cDigits))
            return std::nullopt;
        return daysOf(a, b, third);
    }
    if (!isDayOrMonth(aDigits))
        return std::nullopt;
    return daysOf(yearOf(third, cDigits), a, b);
}

// "Dec 31, 1999", "December 31 1999".
std::optional<qint64> monthNameDate(Cursor &c)
{
    const int month = monthOfName(c.word());
    if (month == 0)
        return std::nullopt;
    c.take(u'.');
    if (!c.skipBlanks())
        return std::nullopt;
    int dayDigits = 0;
    const int day = c.number(dayDigits);
    if (!isDayOrMonth(dayDigits))
        return std::nullopt;
    const bool comma = c.take(u',');
    if (!c.skipBlanks() && !comma)
        return std::nullopt;
    int yearDigits = 0;
    const int year = c.number(yearDigits);
    return daysOf(yearOf(year, yearDigits), month, day);
}

std::optional<qint64> date(Cursor &c)
{
    const int start = c.pos();
    if (auto d = numericDate(c))
        return d;
    c.reset(start);
    if (auto d = monthNameDate(c))
        return d;
    c.reset(start);
    return std::nullopt;
}

std::optional<int> time(Cursor &c)
{
    const int start = c.pos();
    auto fail = [&]() -> std::optional<int> {
        c.reset(start);
        return std::nullopt;
    };
    int digits = 0;
    const int hour = c.number(digits);
    if (!isDayOrMonth(digits))
        return fail();
    int minute = 0, second = 0;
    const bool colon = c.take(u':');
    if (colon) {
        minute = c.number(digits);
        if (!isDayOrMonth(digits))
            return fail();
        if (c.take(u':')) {
            second = c.number(digits);
            if (!isDayOrMonth(digits))
                return fail();
        }
    }
    const int beforeSuffix = c.pos();
    c.skipBlanks();
    const QString suffix = c.word();
    const bool am = suffix == u"am" || suffix == u"a";
    const bool pm = suffix == u"pm" || suffix == u"p";
    if (!suffix.isEmpty() && !am && !pm)
        return fail();
    if (suffix.isEmpty())
        c.reset(beforeSuffix);
    if (!colon && suffix.isEmpty())
        return fail();
    if (minute > 59 || second > 59)
        return fail();
    int h = hour;
    if (am || pm) {
        if (hour > 12)
            return fail();
        h = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return fail();
    }
    return h * 3600 + minute * 60 + second;
}

std::optional<Parsed> parse(const QString &text)
{
    Cursor c(text);
    Parsed p;
    c.skipBlanks();
    if (auto d = date(c)) {
        p.hasDate = true;
        p.days = *d;
        const int afterDate = c.pos();
        const bool gap = c.skipBlanks() || c.take(u'T');
        if (gap) {
            if (auto t = time(c)) {
                p.hasTime = true;
                p.seconds = *t;
            } else {
                c.reset(afterDate);
            }
        }
    } else if (auto t = time(c)) {
        p.hasTime = true;
        p.seconds = *t;
    } else {
        return std::nullopt;
    }
    c.skipBlanks();
    if (!c.atEnd())
        return std::nullopt;
    return p;
}

Parsed parseOrRaise(const QString &text)
{
    const auto p = parse(text);
    if (!p)
        raise(ErrTypeMismatch);
    return *p;
}

// Before the base date the whole days count back while the time still counts
// forward within its day, so the fraction is subtracted.
double serialOf(qint64 days, int seconds)
{
    const double fraction = seconds / 86400.0;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

} // namespace

double DateValue(const QString &text)
{
    return double(parseOrRaise(text).days);
}

double TimeValue(const QString &text)
{
    return parseOrRaise(text).seconds / 86400.0;
}

double DateTimeValue(const QString &text)
{
    const Parsed p = parseOrRaise(text);
    return serialOf(p.days, p.seconds);
}

bool IsDate(const QString &text)
{
    return parse(text).has_value();
}

} // namespace rt
