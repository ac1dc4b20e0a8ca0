// Date and time masks in United States English. Tokens are read without
// regard to case; "m" and "mm" that follow "h" or "hh" (with only literal
// characters between) are minutes; any AM/PM token makes the hours 12-hour.
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/formatmask.h"

#include <QDate>
#include <cmath>

namespace rt::fmt {

namespace {

// Looked up by month - 1. The three-letter forms are the first three letters of these names, so no
// second table has to match.
const char *const monthNames[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
// Sunday stands first because tokenText looks up weekday - 1, with weekday counted from 1 for
// Sunday.
const char *const dayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};

enum class Tok {
    Literal,
    Day,
    Day2,
    DayAbbr,
    DayName,
    ShortDate,
    LongDate,
    Weekday,
    Week,
    Month,
    Month2,
    MonthAbbr,
    MonthName,
    Minute,
    Minute2,
    Quarter,
    DayOfYear,
    Year2,
    Year4,
    Hour,
    Hour2,
    Second,
    Second2,
    LongTime,
    General,
    AmPm,
};

struct Token {
    Tok tok;
    QString text; // the literal, or the AM/PM token as written
};

// Counts how often the letter at i repeats, in either case, up to the first quoted or escaped
// character: "dD" is a run of 2, "d\d" a run of 1 and then a literal.
int runLength(const Section &s, int i)
{
    const QChar c = s[i].c.toLower();
    int n = 0;
    while (i + n < s.size() && !s[i + n].literal && s[i + n].c.toLower() == c)
        ++n;
    return n;
}

// Reads one run of a token letter; returns the characters used.
int readRun(const Section &s, int i, QList<Token> &out)
{
    const QChar c = s[i].c.toLower();
    const int run = runLength(s, i);
    auto take = [&](Tok t, int n) {
        out.append({t, QString()});
        return n;
    };
    // A run longer than its longest token is cut there and tokenize resumes with the rest: "yyy"
    // gives a two-digit year and then a day of the year, seven d's a long date and then a day. A
    // character outside Latin-1 becomes 0 here and ends as a literal.
    switch (c.toLatin1()) {
    case 'd': {
        static const Tok byCount[] = {Tok::Day,     Tok::Day2,      Tok::DayAbbr,
                                      Tok::DayName, Tok::ShortDate, Tok::LongDate};
        const int n = std::min(run, 6);
        return take(byCount[n - 1], n);
    }
    case 'm': {
        static const Tok byCount[] = {Tok::Month, Tok::Month2, Tok::MonthAbbr, Tok::MonthName};
        const int n = std::min(run, 4);
        return take(byCount[n - 1], n);
    }
    case 'y':
        if (run >= 4)
            return take(Tok::Year4, 4);
        return run >= 2 ? take(Tok::Year2, 2) : take(Tok::DayOfYear, 1);
    case 'h':
        return run >= 2 ? take(Tok::Hour2, 2) : take(Tok::Hour, 1);
    case 'n':
        return run >= 2 ? take(Tok::Minute2, 2) : take(Tok::Minute, 1);
    case 's':
        return run >= 2 ? take(Tok::Second2, 2) : take(Tok::Second, 1);
    case 'w':
        return run >= 2 ? take(Tok::Week, 2) : take(Tok::Weekday, 1);
    case 'q':
        return take(Tok::Quarter, 1);
    case 'c':
        return take(Tok::General, 1);
    default:
        break;
    }
    // Takes the character from the section, not the lower-cased c, so a literal "T" stays "T".
    out.append({Tok::Literal, QString(s[i].c)});
    return 1;
}

QList<Token> tokenize(const Section &s)
{
    QList<Token> out;
    for (int i = 0; i < s.size();) {
        if (s[i].literal) {
            out.append({Tok::Literal, QString(s[i].c)});
            ++i;
            continue;
        }
        // These words are tried before single letters, since the m in "am/pm" would otherwise be
        // read as a month.
        bool matched = false;
        for (QLatin1String word :
             {QLatin1String("am/pm"), QLatin1String("a/p"), QLatin1String("ampm")}) {
            if (startsWithPlain(s, i, word)) {
                QString written;
                for (int k = 0; k < int(word.size()); ++k)
                    written += s[i + k].c;
                out.append({Tok::AmPm, written});
                i += int(word.size());
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (startsWithPlain(s, i, QLatin1String("ttttt"))) {
            out.append({Tok::LongTime, QString()});
            i += 5;
            continue;
        }
        i += readRun(s, i, out);
    }
    // Months right after an hour are minutes.
    Tok previous = Tok::Literal;
    // Literals leave previous alone, so the colon in "h:mm" does not part the minutes from their
    // hour. A converted token becomes previous itself: in "h:mm m" the last m is a month again.
    // Another token in between also breaks the link, as in "h AM/PM mm".
    for (Token &t : out) {
        if (t.tok == Tok::Literal)
            continue;
        if ((t.tok == Tok::Month || t.tok == Tok::Month2) &&
            (previous == Tok::Hour || previous == Tok::Hour2))
            t.tok = t.tok == Tok::Month ? Tok::Minute : Tok::Minute2;
        previous = t.tok;
    }
    return out;
}

QString two(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Needs the 24-hour value, since the 12-hour one cannot tell morning from afternoon. "ampm" has no
// slash to split at, so it is settled first, in upper case; "a/p" at hour 15 gives the part after
// the slash, "p".
QString amPm(const QString &written, int hour)
{
    const bool pm = hour >= 12;
    if (written.compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0)
        return pm ? QStringLiteral("PM") : QStringLiteral("AM");
    // The written token gives the case: "AM/PM", "am/pm", "A/P", "a/p".
    const int slash = int(written.indexOf(QLatin1Char('/')));
    return pm ? written.mid(slash + 1) : written.left(slash);
}

// Midnight (0) and noon (12) both leave 0 and show as 12; 15 shows as 3.
int hour12(int hour)
{
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

// Week of the year with weeks starting on Sunday and week 1 holding 1 January.
int weekOfYear(const DateParts &p)
{
    const QDate date(p.year, p.month, p.day);
    // Qt numbers Sunday 7, which % 7 turns into 0, so jan1 counts the days of week 1 that fall
    // before 1 January. If that day is a Saturday, jan1 is 6: 1 January gives (0 + 6) / 7 + 1 = 1
    // and the next day (1 + 6) / 7 + 1 = 2.
    const int jan1 = QDate(p.year, 1, 1).dayOfWeek() % 7; // 0 Sunday
    return (date.dayOfYear() - 1 + jan1) / 7 + 1;
}

// The combined tokens go back through formatDate with fixed masks that hold no combined token, so
// the recursion ends. Those masks are tokenized by themselves: in "hh ttttt" the AM/PM of the long
// time leaves the outer hh on 24 hours.
QString tokenText(const Token &t, const DateParts &p, bool twelveHour, double serial)
{
    const int hour = twelveHour ? hour12(p.hour) : p.hour;
    switch (t.tok) {
    case Tok::Literal:
        return t.text;
    case Tok::Day:
        return QString::number(p.day);
    case Tok::Day2:
        return two(p.day);
    case Tok::DayAbbr:
        return QString::fromLatin1(dayNames[p.weekday - 1]).left(3);
    case Tok::DayName:
        return QString::fromLatin1(dayNames[p.weekday - 1]);
    case Tok::ShortDate:
        return formatDate(serial, splitSections(QStringLiteral("m/d/yyyy"))[0]);
    case Tok::LongDate:
        return formatDate(serial, splitSections(QStringLiteral("dddd, mmmm dd, yyyy"))[0]);
    case Tok::Weekday:
        return QString::number(p.weekday);
    case Tok::Week:
        return QString::number(weekOfYear(p));
    case Tok::Month:
        return QString::number(p.month);
    case Tok::Month2:
        return two(p.month);
    case Tok::MonthAbbr:
        return QString::fromLatin1(monthNames[p.month - 1]).left(3);
    case Tok::MonthName:
        return QString::fromLatin1(monthNames[p.month - 1]);
    case Tok::Minute:
        return QString::number(p.minute);
    case Tok::Minute2:
        return two(p.minute);
    case Tok::Quarter:
        // Whole division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
        return QString::number((p.month - 1) / 3 + 1);
    case Tok::DayOfYear:
        return QString::number(QDate(p.year, p.month, p.day).dayOfYear());
    case Tok::Year2:
        return two(p.year % 100);
    case Tok::Year4:
        return QString::number(p.year).rightJustified(4, QLatin1Char('0'));
    case Tok::Hour:
        return QString::number(hour);
    case Tok::Hour2:
        return two(hour);
    case Tok::Second:
        return QString::number(p.second);
    case Tok::Second2:
        return two(p.second);
    case Tok::LongTime:
        return formatDate(serial, splitSections(QStringLiteral("h:mm:ss AM/PM"))[0]);
    case Tok::General:
        return generalDate(serial);
    case Tok::AmPm:
        return amPm(t.text, p.hour);
    }
    return QString();
}

// The runtime's date range: 1 January 100 to 31 December 9999.
void checkRange(double serial)
{
    // Negating the test makes NaN raise too, as it fails the comparison. The upper bound is the
    // start of 1 January 10000 and is excluded, so times during 31 December 9999 still pass.
    if (!(serial >= -657434.0 && serial < 2958466.0))
        raise(ErrOverflow);
}

} // namespace

QString formatDate(double serial, const Section &section)
{
    checkRange(serial);
    const QList<Token> tokens = tokenize(section);
    // AM/PM may stand after the hour it changes, so the whole list is searched before any text is
    // written.
    bool twelveHour = false;
    for (const Token &t : tokens)
        twelveHour = twelveHour || t.tok == Tok::AmPm;
    const DateParts p = splitDate(serial);
    QString out;
    for (const Token &t : tokens)
        out += tokenText(t, p, twelveHour, serial);
    return out;
}

// Day zero, 30 December 1899, counts as no date: 0.5 gives "12:00:00 PM", 2.25 gives "1/1/1900
// 6:00:00 AM". Serial 0 has neither date nor time; noDate is tested first, so it gives "12:00:00
// AM".
QString generalDate(double serial)
{
    checkRange(serial);
    const DateParts p = splitDate(serial);
    const bool noDate = p.year == 1899 && p.month == 12 && p.day == 30;
    const bool noTime = p.hour == 0 && p.minute == 0 && p.second == 0;
    const Section date = splitSections(QStringLiteral("m/d/yyyy"))[0];
    const Section time = splitSections(QStringLiteral("h:mm:ss AM/PM"))[0];
    if (noDate)
        return formatDate(serial, time);
    if (noTime)
        return formatDate(serial, date);
    return formatDate(serial, date) + QLatin1Char(' ') + formatDate(serial, time);
}

} // namespace rt::fmt
