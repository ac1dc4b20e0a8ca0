#include "runtime/dates.h"

#include <QDateTime>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Seconds between two times of day, across midnight the short way.
double secondsApart(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 86400 - d);
}

// A zone a quarter of an hour off the whole hours shows any offset applied
// wrongly, or twice, or the wrong way.
TEST(Clock, NowAndTimerReadTheLocalTimeOfTheSystemZone)
{
    const QByteArray saved = qgetenv("TZ");
    for (const char *zone : {"Asia/Kathmandu", "America/St_Johns", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        const QDateTime local = QDateTime::currentDateTime();
        const double now = rt::Now();
        const double timer = rt::Timer();
        EXPECT_NEAR(now, rt::serialFromDateTime(local), 2.0 / 86400) << zone;
        EXPECT_LT(secondsApart(timer, local.time().msecsSinceStartOfDay() / 1000.0), 2) << zone;
        EXPECT_EQ(rt::Date(), std::trunc(now)) << zone;
    }
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

TEST(Clock, AFixedClockIsReadAsFixed)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 30));
    rt::Clock::fix(moment);
    EXPECT_DOUBLE_EQ(rt::Now(), rt::serialFromDateTime(moment));
    EXPECT_DOUBLE_EQ(rt::Timer(), 23 * 3600 + 59 * 60 + 30);
    rt::Clock::advance(60 * 1000);
    EXPECT_DOUBLE_EQ(rt::Date(), rt::DateSerial(2024, 3, 1));
    rt::Clock::fix(QDateTime());
}

} // namespace
