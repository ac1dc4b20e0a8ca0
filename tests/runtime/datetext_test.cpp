/*
 * Checks how date and time texts become serial numbers and back. A table of accepted texts and a
 * list of refused ones run through both DateTimeValue and IsDate, which must agree on each text.
 * DateValue and TimeValue are then checked as the two halves of the same serial. The last tests go
 * the other way, from a serial to its parts or its text, and read that again.
 */
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/value.h"

#include <gtest/gtest.h>

namespace {

// Gives the number of the runtime error that f raises for the text, or 0 if it accepts the text.
// Other kinds of exception pass through to the test.
int errorOf(double (*f)(const QString &), const QString &text)
{
    try {
        f(text);
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

struct DateCase {
    const char *text;
    // Whole days from 12/30/1899, with the time as a fraction. Before that date the fraction is
    // taken away from the day, so -1.25 means day -1 at 6:00, not 30 hours before day 0.
    double serial; // of DateTimeValue
};

class DateTimeValueAccepts : public testing::TestWithParam<DateCase> {};

TEST_P(DateTimeValueAccepts, GivesTheSerial)
{
    const DateCase c = GetParam();
    EXPECT_DOUBLE_EQ(rt::DateTimeValue(c.text), c.serial) << c.text;
    EXPECT_TRUE(rt::IsDate(c.text)) << c.text;
}

// With AM or PM, hour 12 counts as 0 before the half day is added: 12:00 AM gives 0 and 12:30 pm
// gives 750 / 1440. An hour without minutes is a time only with such a mark: "6 PM" is accepted
// here, "18" is refused below.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeValueAccepts,
    testing::Values(
        // Every date form for the same day.
        DateCase{"12/31/1999", 36525}, DateCase{"12/31/99", 36525}, DateCase{"1999-12-31", 36525},
        DateCase{"1999/12/31", 36525}, DateCase{"Dec 31, 1999", 36525},
        DateCase{"December 31, 1999", 36525}, DateCase{"december 31 1999", 36525},
        DateCase{"31-Dec-1999", 36525}, DateCase{"31 DEC 1999", 36525},
        DateCase{"12-31-1999", 36525}, DateCase{"  12/31/1999  ", 36525},
        // The base date, the day before it, single digits, leap day.
        DateCase{"12/30/1899", 0}, DateCase{"12/29/1899", -1}, DateCase{"1/1/1900", 2},
        DateCase{"2/29/2000", 36585}, DateCase{"1/1/2030", 47484},
        // Two-digit years: 00-29 in the 2000s, 30-99 in the 1900s.
        DateCase{"1/1/00", 36526}, DateCase{"1/1/29", 47119}, DateCase{"1/1/30", 10959},
        // Times alone are fractions of day 0.
        DateCase{"18:00", 0.75}, DateCase{"13:45", (13 * 60 + 45) / 1440.0},
        DateCase{"13:45:30", (13 * 3600 + 45 * 60 + 30) / 86400.0},
        DateCase{"1:45 PM", (13 * 60 + 45) / 1440.0},
        DateCase{"1:45:30 am", (1 * 3600 + 45 * 60 + 30) / 86400.0},
        DateCase{"1:45p", (13 * 60 + 45) / 1440.0}, DateCase{"12:00 AM", 0},
        DateCase{"12:30 pm", (12 * 60 + 30) / 1440.0}, DateCase{"6 PM", 0.75}, DateCase{"0:00", 0},
        DateCase{"23:59:59", 86399 / 86400.0},
        // Dates with times; before the base date the time still runs forward.
        DateCase{"12/31/1999 18:00", 36525.75}, DateCase{"12/31/1999 6:00:00 PM", 36525.75},
        DateCase{"Dec 31, 1999 6:00 PM", 36525.75}, DateCase{"1999-12-31T18:00:00", 36525.75},
        DateCase{"12/29/1899 6:00", -1.25}, DateCase{"12/30/1899 6:00", 0.25}));

// The year is written with four digits because two would be moved to 1930-2029, and three, as in
// 1/1/999, are refused.
TEST(DateTimeValue, YearOneHundredIsTheFirstDay)
{
    // Computed independently: 1 Jan 100 lies 657434 days before the base date.
    EXPECT_DOUBLE_EQ(rt::DateValue("1/1/0100"), -657434);
}

// The texts fail for different reasons: a missing year, a day the month does not have, mixed or
// doubled separators, a two-digit year in front, an hour above 12 with PM, or extra characters at
// the end. A valid date does not save a bad time, as in "12/31/1999 25:00".
TEST(DateTimeValue, RefusesTextsThatAreNoDate)
{
    for (const char *text : {"",
                             "   ",
                             "abc",
                             "12/31",
                             "13/1/1999",
                             "2/30/1999",
                             "2/29/1999",
                             "0/1/1999",
                             "1/0/1999",
                             "12/31/1999x",
                             "12/31-1999",
                             "12//1999",
                             "123/1/1999",
                             "1/1/999",
                             "1999-13-01",
                             "99-12-31",
                             "Dec 32, 1999",
                             "Foo 1, 1999",
                             "31-Foo-1999",
                             "24:00",
                             "12:60",
                             "1:30:60",
                             "13:45 PM",
                             "1:45 XM",
                             "1:45 pmx",
                             "18",
                             "12/31/1999 25:00",
                             "12/31/1999 18",
                             "1275",
                             "12:75",
                             "13/40/1998",
                             "1999.12.31",
                             "\t"}) {
        EXPECT_EQ(errorOf(rt::DateTimeValue, text), rt::ErrTypeMismatch) << text;
        EXPECT_FALSE(rt::IsDate(text)) << text;
    }
}

TEST(DateValue, KeepsTheDateOnly)
{
    EXPECT_DOUBLE_EQ(rt::DateValue("12/31/1999"), 36525);
    EXPECT_DOUBLE_EQ(rt::DateValue("12/31/1999 6:00 PM"), 36525);
    // The serial is -1.25, and its fraction is cut off towards zero. Rounding down would give -2,
    // the day before.
    EXPECT_DOUBLE_EQ(rt::DateValue("12/29/1899 6:00"), -1);
    // A time alone has no date part, which leaves day 0, 12/30/1899.
    EXPECT_DOUBLE_EQ(rt::DateValue("18:00"), 0);
    EXPECT_EQ(errorOf(rt::DateValue, "13/40/1998"), rt::ErrTypeMismatch);
}

TEST(TimeValue, KeepsTheTimeOfDayOnly)
{
    EXPECT_DOUBLE_EQ(rt::TimeValue("18:00"), 0.75);
    EXPECT_DOUBLE_EQ(rt::TimeValue("12/31/1999 18:00"), 0.75);
    // The fraction of -1.25 is given without its sign, so the same time of day has the same value
    // before and after the base date.
    EXPECT_DOUBLE_EQ(rt::TimeValue("12/29/1899 6:00"), 0.25);
    EXPECT_DOUBLE_EQ(rt::TimeValue("12/31/1999"), 0);
    EXPECT_DOUBLE_EQ(rt::TimeValue("23:59"), (23 * 60 + 59) / 1440.0);
    EXPECT_EQ(errorOf(rt::TimeValue, "12:75"), rt::ErrTypeMismatch);
}

TEST(DateTimeValue, RoundTripsThroughSplitDate)
{
    for (const char *text : {"12/31/1999 6:07:08 PM", "2/29/2000 00:00:01", "12/29/1899 6:00",
                             "3/1/1800 11:59:59 PM"}) {
        // Most times have no exact binary fraction, so the split must not lose a second. 6:07:08
        // PM is 65228 / 86400; if it came back as second 7, the rebuilt serial would be 1 / 86400
        // too small.
        const rt::DateParts p = rt::splitDate(rt::DateTimeValue(text));
        const QDateTime back(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
        EXPECT_DOUBLE_EQ(rt::serialFromDateTime(back), rt::DateTimeValue(text)) << text;
    }
}

// CDate(CStr(d)): the text the runtime shows for a date reads back as that date.
TEST(DateTimeValue, ReadsTheGeneralDateTextBack)
{
    // The last serial is one second past midnight, the smallest time a text with whole seconds can
    // show.
    for (double serial : {36525.0, 36525.75, 0.75, 0.0, -1.25, 2.5, 47484.000011574}) {
        const QString text = rt::Value::date(serial).toString();
        // The text holds whole seconds, so the serial may differ by up to half a second, 0.5 /
        // 86400 of a day.
        EXPECT_NEAR(rt::DateTimeValue(text), serial, 0.5 / 86400) << text.toStdString();
    }
}

} // namespace
