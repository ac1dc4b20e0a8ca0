/*
 * Turns the text of a date literal into the fixed form in which dates are stored, or into nothing
 * when any part of it is malformed. The literal is cut at blanks; a first word holding a slash or
 * hyphen goes to the day parser, and what remains goes to the time parser with its optional AM or
 * PM. Both parsers check their pieces before the result is formatted.
 */
#include "db/dateliteral.h"

#include <QDate>
#include <QList>

namespace db {

namespace {

struct Clock {
    int hour = 0, minute = 0, second = 0;
};

// Reads a whole number made only of digits; -1 otherwise.
int digitsValue(QStringView text)
{
    // Four digits at most keep the sum below far from overflow, and the refusal of empty text
    // rejects gaps such as "12//1999".
    if (text.isEmpty() || text.size() > 4)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Two-digit years fall in 1930..2029, as the original engine read them.
int fullYear(QStringView text, int value)
{
    if (text.size() > 2)
        return value;
    return value < 30 ? 2000 + value : 1900 + value;
}

std::optional<QDate> parseDay(QStringView text)
{
    const QChar sep = text.contains(u'/') ? u'/' : u'-';
    const QList<QStringView> parts = text.split(sep);
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        numbers[i] = digitsValue(parts[i]);
        if (numbers[i] < 0)
            return std::nullopt;
    }
    QDate date;
    // A first part of four digits means year, month, day; otherwise the order is month, day, year.
    // So "31/12/1999" asks for month 31 and fails the validity check.
    if (parts[0].size() == 4)
        date = QDate(numbers[0], numbers[1], numbers[2]);
    else
        date = QDate(fullYear(parts[2], numbers[2]), numbers[0], numbers[1]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<Clock> parseTime(QStringView text, QStringView meridiem)
{
    const QList<QStringView> parts = text.split(u':');
    // A bare number counts as a time only with a meridiem: "1 PM" passes, "13" does not.
    if (parts.size() > 3 || (parts.size() == 1 && meridiem.isEmpty()))
        return std::nullopt;
    int numbers[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        numbers[i] = digitsValue(parts[i]);
        if (numbers[i] < 0 || (i > 0 && parts[i].size() != 2))
            return std::nullopt;
    }
    Clock clock{numbers[0], numbers[1], numbers[2]};
    if (!meridiem.isEmpty()) {
        const bool pm = meridiem.compare(u"PM", Qt::CaseInsensitive) == 0;
        if (!pm && meridiem.compare(u"AM", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (clock.hour < 1 || clock.hour > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        clock.hour = clock.hour % 12 + (pm ? 12 : 0);
    }
    if (clock.hour > 23 || clock.minute > 59 || clock.second > 59)
        return std::nullopt;
    return clock;
}

QString stored(const QDate &date, const Clock &clock)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                             clock.hour, clock.minute, clock.second);
}

} // namespace

std::optional<QString> dateLiteralToStored(QStringView literal)
{
    QList<QStringView> words = literal.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 3)
        return std::nullopt;

    // A time alone lies on the day the date serials count from.
    QDate date(1899, 12, 30);
    const QStringView first = words.first();
    if (first.contains(u'/') || first.contains(u'-')) {
        const auto day = parseDay(first);
        if (!day)
            return std::nullopt;
        date = *day;
        words.removeFirst();
    }
    if (words.isEmpty())
        return stored(date, Clock{});
    // Three words are allowed only when the first was a day, as in "12/31/1999 1:45 PM".
    if (words.size() > 2)
        return std::nullopt;
    const auto clock = parseTime(words[0], words.size() > 1 ? words[1] : QStringView());
    if (!clock)
        return std::nullopt;
    return stored(date, *clock);
}

} // namespace db
