/*
 * Drives rt::Format with tables of a value, a mask and the exact text it must give. The tables go
 * to expectAll, which turns the mask into a QString and compares the result as UTF-8. Some tests
 * call rt::Format directly instead: to leave the mask out, to run through hundreds of generated
 * masks, or to catch the error raised for a serial too large or too small to be a date. The
 * constants lastDay and lastAfternoon feed the date rows, so changing them alters many expected
 * texts.
 */
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of a table. The mask and the expected text are borrowed pointers, which is enough
// because the rows use string literals that outlive the table.
struct Case {
    rt::Value value;
    const char *mask;
    const char *expected;
};

// EXPECT_EQ lets the remaining rows run after a mismatch. A failure is reported at the line in
// this helper, not at the row, so the mask is printed to show which row it was.
void expectAll(const std::vector<Case> &cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(rt::Format(c.value, QString::fromUtf8(c.mask)).toStdString(), c.expected)
            << "mask \"" << c.mask << "\"";
}

// Takes a double, so an integer literal such as num(5) still reaches rt::Format as a floating
// value. Rows that need another numeric kind call rt::Value themselves.
rt::Value num(double d)
{
    return rt::Value::number(d);
}

// Friday 31 December 1999, and 13:45:00 on it.
constexpr double lastDay = 36525;
// 13:45 is 825 minutes into a day of 1440, which gives about 36525.573. The divisor must stay a
// floating literal: with a plain 1440 the integer division would yield 0 and the time would be
// lost.
constexpr double lastAfternoon = lastDay + (13 * 60 + 45) / 1440.0;

TEST(FormatNumber, MasksTheSystemUses)
{
    expectAll({
        {num(1234567.891), "###,###,##0.00", "1,234,567.89"},
        {num(1234.5), "###,###,##0.00", "1,234.50"},
        {num(0), "###,###,##0.00", "0.00"},
        {num(-1234.5), "###,###,##0.00", "-1,234.50"},
        {num(123456789012.0), "###,###,##0.00", "123,456,789,012.00"},
        {num(0), "###,###,##0", "0"},
        {num(-5), "###,###,##0", "-5"},
        {num(999.5), "###,###,##0", "1,000"},
        {num(1000000), "###,###,##0", "1,000,000"},
        {rt::Value::longValue(12), "###,###,##0", "12"},
        {num(42), "00000", "00042"},
        {num(6135), "00000", "06135"},
        {num(6134.5), "00000", "06135"},
        {num(1234567), "00000", "1234567"},
    });
}

// Rounding works on the decimal text. The double nearest to 1.005 lies slightly below it, so
// rounding the stored value would give 1.00 instead of 1.01. The halves that are exact in binary,
// 2.5 and 0.125, tell this rule from rounding to even, which would give 2 and 0.12.
TEST(FormatNumber, HalvesRoundAwayFromZero)
{
    expectAll({
        {num(2.5), "0", "3"},
        {num(3.5), "0", "4"},
        {num(-2.5), "0", "-3"},
        {num(0.125), "0.00", "0.13"},
        {num(2.675), "0.00", "2.68"}, // as written, not as its binary value
        {num(1.005), "0.00", "1.01"},
        {num(0.994), "0.00", "0.99"},
        {num(9.995), "0.00", "10.00"},
        {num(0.4), "0", "0"},
        {num(-0.4), "0", "0"}, // no minus sign before a zero
        {num(-0.001), "0.00", "0.00"},
    });
}

// A comma between digit places groups by thousands, while one straight after the last whole place
// divides by 1000. So "0,,.0" shows 1234567 as 1.2, and "#,##0,.00" does both: 1234.567 becomes
// "1,234.57". A percent sign multiplies by 100 before rounding. Digits fill the places from the
// right, across the dashes, and a stop in the mask stays even when no decimal follows it.
TEST(FormatNumber, Placeholders)
{
    expectAll({
        {num(5), "#", "5"},
        {num(0), "#", ""},
        {num(0.5), "#.##", ".5"},
        {num(0.5), "0.##", "0.5"},
        {num(1), "0.##", "1."},
        {num(1.5), "0.00##", "1.50"},
        {num(1.23456), "0.00##", "1.2346"},
        {num(12.5), ".0", "12.5"},
        {num(123456789), "000-00-0000", "123-45-6789"},
        {num(12345), "000-00-0000", "000-01-2345"},
        {num(1234), "#,##0", "1,234"},
        {num(123), "#,##0", "123"},
        {num(1234567), "#,#", "1,234,567"},
        {num(1234567), "0,", "1235"},
        {num(1234567), "0,,.0", "1.2"},
        {num(1234567), "#,##0,.00", "1,234.57"},
        {num(0.256), "0%", "26%"},
        {num(0.1234), "0.00%", "12.34%"},
        {num(-0.5), "0%", "-50%"},
    });
}

// The places before the stop decide how many whole digits the mantissa has, and the exponent
// adjusts: under "00.0E+00", 1234.5 is 12.345 times 10^2 and prints as 12.3E+02. A mantissa that
// rounds up to ten carries into the exponent, as 9.999 does. E+ writes the sign of every exponent,
// E- only that of a negative one.
TEST(FormatNumber, Scientific)
{
    expectAll({
        {num(1234.5), "0.00E+00", "1.23E+03"},
        {num(0.000123), "0.00E+00", "1.23E-04"},
        {num(0.000123), "0.00E-00", "1.23E-04"},
        {num(1234.5), "0.00E-00", "1.23E03"},
        {num(1234.5), "0.00e+0", "1.23e+3"},
        {num(0), "0.00E+00", "0.00E+00"},
        {num(9.999), "0.00E+00", "1.00E+01"},
        {num(-1234.5), "0.0E+00", "-1.2E+03"},
        {num(1234.5), "00.0E+00", "12.3E+02"},
        {num(1e100), "0E+000", "1E+100"},
    });
}

// The minus sign goes before the whole picture, ahead of a leading literal, hence "-$5.00". A
// quote that is not closed turns the rest of the mask into literal text, so the 0 in the last row
// is no digit place and the value 3 does not appear.
TEST(FormatNumber, LiteralsQuotesAndEscapes)
{
    expectAll({
        {num(5), "$0.00", "$5.00"},
        {num(-5), "$0.00", "-$5.00"},
        {num(5), "(0)", "(5)"},
        {num(5), "+0", "+5"},
        {num(5), "0 \"items\"", "5 items"},
        {num(5), "0 \\k\\g", "5 kg"},
        {num(5), "\\#0", "#5"},
        {num(5), "\"#\"0", "#5"},
        {num(12), "0 dozen", "12 dozen"}, // letters in a number mask are literal
        {num(3), "\"unclosed 0", "unclosed 0"},
    });
}

// The sections serve positive, negative, zero and null values in that order. A section of its own
// for negatives gets the number without its sign and must supply any mark itself, as in "minus 3".
// When an empty one falls back to the first section, the minus sign returns. An empty zero section
// falls back too, but null without a fourth section gives empty text.
TEST(FormatNumber, Sections)
{
    const char *mask = "0.00;(0.00);\\z\\e\\r\\o;\\n\\u\\l\\l";
    expectAll({
        {num(1.5), mask, "1.50"},
        {num(-1.5), mask, "(1.50)"},
        {num(0), mask, "zero"},
        {rt::Value::null(), mask, "null"},
        {num(-1.5), "0.00;;\\z", "-1.50"}, // an empty negative section stands for the first
        {num(0), "0.00;-0;", "0.00"},
        {num(-3), "0;\"minus \"0", "minus 3"},
        {num(0), "0;-0;\"nothing\"", "nothing"},
        {rt::Value::null(), "0.00", ""},
    });
}

// Masks are read once and kept: masks met in turn, and more of them than are
// kept at once, each still give their own picture.
TEST(FormatNumber, MasksMetInTurnKeepTheirOwnPicture)
{
    // The second round asks for the same 300 masks after all the others have passed, which would
    // expose a stored picture returned for the wrong mask.
    for (int round = 0; round < 2; ++round) {
        for (int places = 0; places < 300; ++places) {
            // With no places the mask is "0.", whose stop is still printed, so the expected text
            // is "2." and not "2".
            const QString mask = u"0."_qs + QString(places, u'0');
            const QString expected = places == 0 ? u"2."_qs : u"2."_qs + QString(places, u'0');
            ASSERT_EQ(rt::Format(num(2), mask), expected) << places;
            // This mask comes back after each new one, so a repeated mask is mixed with fresh
            // ones. ASSERT stops at the first mismatch, where EXPECT could report hundreds.
            ASSERT_EQ(rt::Format(num(-2.5), u"#,##0.00"_qs), u"-2.50"_qs);
        }
    }
}

// Text is formatted as a number only when the whole of it reads as one, blanks around it aside;
// "12abc" comes back as it was. Empty text and an empty value give empty text, not a zero. True
// counts as -1, a date as its serial, and Currency holds ten-thousandths, so 12345678 is
// 1,234.5678.
TEST(FormatNumber, ValuesOtherThanNumbers)
{
    expectAll({
        {rt::Value("1234.5"), "###,###,##0.00", "1,234.50"},
        {rt::Value(" 42 "), "00000", "00042"},
        {rt::Value("-7"), "0;(0)", "(7)"},
        {rt::Value("Smith"), "###,###,##0.00", "Smith"}, // not a number: unchanged
        {rt::Value("12abc"), "0.00", "12abc"},
        {rt::Value(""), "###,###,##0", ""},
        {rt::Value(), "###,###,##0", ""},
        {rt::Value::boolean(true), "0", "-1"},
        {rt::Value::boolean(false), "0.0", "0.0"},
        {rt::Value::date(lastAfternoon), "0.00", "36525.57"},
        {rt::Value::integer(-32768), "#,##0", "-32,768"},
        {rt::Value::single(0.1f), "0.0000000", "0.1000000"},
        {rt::Value::currency(rt::Currency{12345678}), "#,##0.0000", "1,234.5678"},
    });
}

// An empty mask gives the value's plain text, with a zero put before a bare stop: "0.5" here,
// where rt::numberText gives ".5". A Boolean stays a word, although a number mask turns it into -1
// or 0.
TEST(FormatNoMask, NumbersGetAZeroBeforeTheStop)
{
    expectAll({
        {num(0.5), "", "0.5"},
        {num(-0.5), "", "-0.5"},
        {num(1234.5), "", "1234.5"},
        {num(1e20), "", "1E+20"},
        {num(1.5e-7), "", "1.5E-07"},
        {rt::Value::single(0.25f), "", "0.25"},
        {rt::Value::currency(rt::Currency{5000}), "", "0.5"},
        {rt::Value::boolean(true), "", "True"},
        {rt::Value("text"), "", "text"},
        {rt::Value(), "", ""},
        {rt::Value::null(), "", ""},
        {rt::Value::date(lastDay), "", "12/31/1999"},
    });
    // The mask may be left out, with the same result as an empty one.
    EXPECT_EQ(rt::Format(num(0.5)), "0.5");
    // A plain double is accepted as the value. 7.25 is exact in binary, so this is a true half,
    // and it rounds up to 7.3.
    EXPECT_EQ(rt::Format(7.25, "0.0"), "7.3");
}

// The catalogue keeps a single blank as the mask of plain text and Yes/No
// columns, and a blank before a text mask typed for a text column.
TEST(FormatNoMask, BlankMaskLeavesTheValue)
{
    // Only a mask made of nothing but blanks is ignored. Once a text token follows, the blank is a
    // literal: " @@@@" prints it, then pads "abc" to four places, which makes two blanks in front.
    expectAll({
        {rt::Value("Smith"), " ", "Smith"},
        {rt::Value("  padded "), " ", "  padded "},
        {rt::Value("True"), " ", "True"},
        {rt::Value("123"), " ", "123"},
        {num(12), " ", "12"},
        {num(0.5), "   ", "0.5"},
        {rt::Value(""), " ", ""},
        {rt::Value::null(), " ", ""},
        {rt::Value("smith"), " >", " SMITH"},
        {rt::Value("abc"), " @@@@", "  abc"},
    });
}

// Characters fill the places from the right, or from the left after "!". A place left over prints
// a blank for @ and nothing for &. Surplus characters go to the place filled last: "@-@" puts the
// t of "Microsoft" after the dash and the other eight letters before it, while "!@-@" puts M first
// and the rest after the dash. A second section serves both empty text and null.
TEST(FormatText, Placeholders)
{
    expectAll({
        {rt::Value("abc"), "@@@@@", "  abc"},
        {rt::Value("abc"), "!@@@@@", "abc  "},
        {rt::Value("abc"), "&&&&&", "abc"},
        {rt::Value("abc"), "!&&&&&", "abc"},
        {rt::Value("5551234567"), "(@@@) @@@-@@@@", "(555) 123-4567"},
        {rt::Value("1234567"), "(@@@) @@@-@@@@", "(   ) 123-4567"},
        {rt::Value("1234567"), "(&&&) &&&-&&&&", "() 123-4567"},
        {rt::Value("Microsoft"), "@-@", "Microsof-t"}, // nothing is lost
        {rt::Value("Microsoft"), "!@-@", "M-icrosoft"},
        {rt::Value("Hello"), ">", "HELLO"},
        {rt::Value("Hello"), "<", "hello"},
        {rt::Value("Hello"), ">@@@@@@", " HELLO"},
        {rt::Value("ab"), "@\\@@", "a@b"},
        {rt::Value("ab"), "\"[\"@@\"]\"", "[ab]"},
        {rt::Value(""), "@@;\"(none)\"", "(none)"},
        {rt::Value::null(), "@@;\"(none)\"", "(none)"},
        {rt::Value::null(), "@@", ""},
        {num(0.5), "@@@@@", "  0.5"},
        {rt::Value::date(lastDay), ">@", "12/31/1999"},
    });
}

TEST(FormatDate, MasksTheSystemUses)
{
    const rt::Value d = rt::Value::date(lastAfternoon);
    expectAll({
        {d, "mm/dd/yyyy", "12/31/1999"},
        {d, "mm/dd", "12/31"},
        {d, "mmm dd, yyyy", "Dec 31, 1999"},
        {d, "mmmm dd, yyyy", "December 31, 1999"},
        {d, "yyyy/mm/dd", "1999/12/31"},
        {d, "hh:mm:ss", "13:45:00"},
        {d, "hh:mm", "13:45"},
        {d, "mm-dd-yyyy", "12-31-1999"},
    });
    // Month, day, hour, minute and second are all single digits here, so doubled tokens must pad
    // and single ones must not.
    const rt::Value early = rt::Value::date(rt::DateSerial(2000, 1, 5) + rt::TimeSerial(9, 5, 7));
    expectAll({
        {early, "mm/dd/yyyy", "01/05/2000"},
        {early, "m/d/yy", "1/5/00"},
        {early, "hh:mm:ss", "09:05:07"},
        {early, "h:m:s", "9:5:7"},
        {early, "mmm dd, yyyy", "Jan 05, 2000"},
    });
}

// The length of a run picks the form, from "d" to "dddddd", and letter case matters only for the
// AM/PM marks, which copy it. "m" means minutes after an hour and the month otherwise, so "mm hh"
// gives "12 13". Weeks start on Sunday and the one holding 1 January is week 1: 1999 began on a
// Friday, which puts its last day in week 53.
TEST(FormatDate, Tokens)
{
    const rt::Value d = rt::Value::date(lastAfternoon);
    expectAll({
        {d, "d", "31"},
        {d, "ddd", "Fri"},
        {d, "dddd", "Friday"},
        {d, "ddddd", "12/31/1999"},
        {d, "dddddd", "Friday, December 31, 1999"},
        {d, "w", "6"},
        {d, "ww", "53"},
        {d, "q", "4"},
        {d, "y", "365"},
        {d, "yy", "99"},
        {d, "DD/MM/YYYY", "31/12/1999"},
        {d, "h:mm AM/PM", "1:45 PM"},
        {d, "hh:mm am/pm", "01:45 pm"},
        {d, "h A/P", "1 P"},
        {d, "h a/p", "1 p"},
        {d, "h AMPM", "1 PM"},
        {d, "h", "13"},
        {d, "n nn", "45 45"},
        {d, "h \\h mm \\m", "13 h 45 m"}, // minutes after an hour, even with literals between
        {d, "mm hh", "12 13"},
        {d, "ttttt", "1:45:00 PM"},
        {d, "c", "12/31/1999 1:45:00 PM"},
        {d, "\"Day\" d", "Day 31"},
        {d, "dd-mmm-yy", "31-Dec-99"},
    });
    // Hours 0 and 12 both print as 12 on the twelve-hour clock; a plain remainder by 12 would give
    // 0.
    const rt::Value midnight = rt::Value::date(lastDay);
    const rt::Value noon = rt::Value::date(lastDay + 0.5);
    expectAll({
        {midnight, "h:mm AM/PM", "12:00 AM"},
        {noon, "h:mm AM/PM", "12:00 PM"},
        {rt::Value::date(rt::DateSerial(2001, 1, 1)), "ww w", "1 2"},
    });
}

// A date mask reads numbers, and text that is a number, as day serials, so 0.5 is noon on day
// zero. Other text is tried as a date or a time, and comes back unchanged if it is neither.
TEST(FormatDate, ValuesOtherThanDates)
{
    expectAll({
        {num(36525), "mm/dd/yyyy", "12/31/1999"},
        {num(0.5), "hh:mm", "12:00"},
        {rt::Value("36525"), "mm/dd/yyyy", "12/31/1999"},
        {rt::Value("12/31/1999"), "yyyy/mm/dd", "1999/12/31"},
        {rt::Value("13:45"), "hh:mm:ss", "13:45:00"},
        {rt::Value("no date"), "mm/dd/yyyy", "no date"},
        {rt::Value(""), "mm/dd/yyyy", ""},
        {rt::Value::null(), "mm/dd/yyyy", ""},
    });
}

TEST(FormatDate, OutOfRangeIsAnOverflow)
{
    // One serial lies past each end of the dates that can be shown.
    for (double serial : {1e10, -1e7}) {
        try {
            rt::Format(num(serial), "mm/dd/yyyy");
            // Reached only when nothing was thrown. ADD_FAILURE records that without leaving the
            // loop, so the other serial is still tried.
            ADD_FAILURE() << serial << ": no error";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrOverflow);
        }
    }
}

// A named format is matched without regard to case and takes the place of a mask. Currency puts
// negatives in parentheses, while Fixed keeps the minus sign. General Number also reads grouped
// text, so "1,234.5" loses its comma.
TEST(FormatNamed, Numbers)
{
    expectAll({
        {num(1234.5), "Currency", "$1,234.50"},
        {num(-1234.5), "Currency", "($1,234.50)"},
        {num(0), "Currency", "$0.00"},
        {num(1234.567), "Fixed", "1234.57"},
        {num(-0.5), "Fixed", "-0.50"},
        {num(1234.567), "Standard", "1,234.57"},
        {num(0.256), "Percent", "25.60%"},
        {num(1234.5), "Scientific", "1.23E+03"},
        {num(0.5), "General Number", "0.5"},
        {rt::Value("1,234.5"), "General Number", "1234.5"},
        {rt::Value("abc"), "General Number", "abc"},
        {num(1234.5), "currency", "$1,234.50"},
        {rt::Value("1234.5"), "Currency", "$1,234.50"},
        {rt::Value("n/a"), "Standard", "n/a"},
        {rt::Value::null(), "Currency", ""},
    });
}

// Any number but zero counts as true. Text is accepted as a truth word or as a number, and other
// text such as "maybe" is returned unchanged.
TEST(FormatNamed, TruthWords)
{
    expectAll({
        {num(5), "Yes/No", "Yes"},
        {num(0), "Yes/No", "No"},
        {rt::Value::boolean(true), "True/False", "True"},
        {rt::Value::boolean(false), "On/Off", "Off"},
        {rt::Value("True"), "Yes/No", "Yes"},
        {rt::Value("0"), "On/Off", "Off"},
        {rt::Value("maybe"), "Yes/No", "maybe"},
    });
}

// General Date leaves out the part that is zero: a whole serial prints only the date, and a serial
// below 1 only the time. Short Date does not pad, so it gives 1/5/2000 where the mask "mm/dd/yyyy"
// gives 01/05/2000.
TEST(FormatNamed, DatesAndTimes)
{
    const rt::Value d = rt::Value::date(lastAfternoon);
    expectAll({
        {d, "General Date", "12/31/1999 1:45:00 PM"},
        {rt::Value::date(lastDay), "General Date", "12/31/1999"},
        {rt::Value::date(rt::TimeSerial(13, 45, 0)), "General Date", "1:45:00 PM"},
        {d, "Long Date", "Friday, December 31, 1999"},
        {d, "Medium Date", "31-Dec-99"},
        {d, "Short Date", "12/31/1999"},
        {rt::Value::date(rt::DateSerial(2000, 1, 5)), "Short Date", "1/5/2000"},
        {d, "Long Time", "1:45:00 PM"},
        {d, "Medium Time", "01:45 PM"},
        {d, "Short Time", "13:45"},
        {d, "short date", "12/31/1999"},
        {num(36525), "Long Date", "Friday, December 31, 1999"},
        {rt::Value("12/31/1999"), "Medium Date", "31-Dec-99"},
        {rt::Value("never"), "Short Date", "never"},
    });
}

} // namespace
