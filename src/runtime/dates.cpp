#include "runtime/dates.h"

#include "runtime/error.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace rt {

namespace {
const QDate baseDate(1899, 12, 30);

std::optional<QDateTime> &fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}

// The clock's local date and time, for the readings that need no more. Local
// time costs a look at the system's time zone (two file stats) each time, and
// a report reads the clock for every page; the offset from UTC changes only
// at a whole second, so it is worked out once a second, or at once when the
// zone named in TZ changes.
QDateTime localNow()
{
    if (fixedMoment())
        return *fixedMoment();
    thread_local qint64 offsetSecond = std::numeric_limits<qint64>::min();
    thread_local QByteArray offsetZone;
    thread_local int offset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    const char *zone = std::getenv("TZ");
    const QByteArrayView zoneName = zone ? QByteArrayView(zone) : QByteArrayView("\0", 1);
    if (second != offsetSecond || zoneName != offsetZone) {
        offset = QDateTime::fromMSecsSinceEpoch(second * 1000).offsetFromUtc();
        offsetSecond = second;
        offsetZone = zoneName.toByteArray();
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}
} // namespace

DateParts splitDate(double serial)
{
    double days = std::trunc(serial);
    double fraction = std::fabs(serial - days);
    // Rounded to the second, as the runtime shows times.
    long long seconds = std::llround(fraction * 86400.0);
    // A fraction just short of midnight can round up to a full day, which would give hour 24:
    // 1.999999 rounds to 86400 seconds and becomes day 2 at 00:00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate d = baseDate.addDays(static_cast<qint64>(days));
    DateParts p;
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.hour = int(seconds / 3600);
    p.minute = int(seconds / 60 % 60);
    p.second = int(seconds % 60);
    // Sunday is 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
    p.weekday = d.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    return p;
}

double dateSerialOf(int year, int month, int day)
{
    // Months out of 1..12 roll into neighbouring years, days out of range into
    // neighbouring months, as DateSerial does.
    int m0 = month - 1;
    // Division truncates toward zero, so negative months are shifted by 11 to round down: month 0
    // of 2000 has m0 = -1, giving year 1999 and, below, m0 = 11, December.
    int y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    const QDate first(y, m0 + 1, 1);
    if (!first.isValid())
        raise(ErrInvalidProcedureCall);
    return double(baseDate.daysTo(first) + (day - 1));
}

double timeSerialOf(int hour, int minute, int second)
{
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double serialFromDateTime(const QDateTime &dt)
{
    const double days = double(baseDate.daysTo(dt.date()));
    const QTime t = dt.time();
    const double fraction = (t.msecsSinceStartOfDay()) / 86400000.0;
    // Subtracted so that splitDate finds the same day again: 29 Dec 1899 06:00 is -1 - 0.25 =
    // -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime dateTimeFromSerial(double serial)
{
    // splitDate rounds to whole seconds, so milliseconds don't survive a round trip through a
    // serial.
    const DateParts p = splitDate(serial);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

QDateTime Clock::now()
{
    return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime();
}

void Clock::fix(const QDateTime &moment)
{
    if (moment.isValid())
        fixedMoment() = moment;
    else
        fixedMoment().reset();
}

void Clock::advance(qint64 ms)
{
    if (fixedMoment())
        fixedMoment() = fixedMoment()->addMSecs(ms);
}

double Now()
{
    return serialFromDateTime(localNow());
}

double Date()
{
    return std::trunc(Now());
}

double Time()
{
    const double n = Now();
    return n - std::trunc(n);
}

double Timer()
{
    return localNow().time().msecsSinceStartOfDay() / 1000.0;
}

double DateSerial(int year, int month, int day)
{
    return dateSerialOf(year, month, day);
}

double TimeSerial(int hour, int minute, int second)
{
    return timeSerialOf(hour, minute, second);
}

} // namespace rt
