#pragma once
// Date serials (days since 1899-12-30, the time of day as the fraction) and
// the clock. Every reading of the clock goes through one Clock that tests fix.
#include <QDateTime>
#include <QString>
#include <functional>

namespace rt {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int weekday = 7; // 1 Sunday .. 7 Saturday
};

// Splits a serial; a negative serial counts its days back from the base while
// its fraction is still the time of that day (-1.25 is 29 Dec 1899, 06:00).
DateParts splitDate(double serial);
double dateSerialOf(int year, int month, int day); // month and day may overflow, as DateSerial
double timeSerialOf(int hour, int minute, int second);
double serialFromDateTime(const QDateTime &dt);
QDateTime dateTimeFromSerial(double serial);

// The clock: Now, Date, Time and Timer all read it.
class Clock {
public:
    static QDateTime now();
    // Fixes the clock to a moment (tests); an invalid QDateTime unfixes it.
    static void fix(const QDateTime &moment);
    // Lets a test move a fixed clock on by some milliseconds.
    static void advance(qint64 ms);
};

double Now();
double Date();
double Time();
double Timer(); // seconds since midnight, with fractions

double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);
// Texts of dates and times in United States English ("12/31/1999", "12/31/99",
// "1999-12-31", "Dec 31, 1999", "31-Dec-1999", "13:45", "1:45 PM", "1:45p"), a
// date optionally followed by a time; the forms are listed in datetext.cpp.
// Other texts and days that do not exist raise error 13.
// DateValue keeps the date only (a time alone gives 0), TimeValue the time of
// day only (a date alone gives 0).
double DateValue(const QString &text);
double TimeValue(const QString &text);
// CDate of a text: a date, a time, or a date followed by a time; error 13 otherwise.
double DateTimeValue(const QString &text);
// Whether DateTimeValue would succeed (IsDate).
bool IsDate(const QString &text);

} // namespace rt
