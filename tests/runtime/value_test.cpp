/*
 * Checks how rt::Value converts between numbers, text, dates, Currency, booleans, empty and Null.
 * Each test builds values, converts them, and compares either the result or the runtime error
 * number that errorOf picks up. The cases sit at the edges: halves that go to the even neighbour,
 * limits applied after rounding, and text taken as a number only when all of it reads as one. The
 * tests share no state.
 */
#include "runtime/error.h"
#include "runtime/value.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

#include <functional>
#include <vector>

namespace {

using testsupport::errorOf;

TEST(Value, IntegerConversionRoundsHalvesToEven)
{
    EXPECT_EQ(rt::Value::number(2.5).toInteger(), 2);
    EXPECT_EQ(rt::Value::number(3.5).toInteger(), 4);
    // 32767.5 lies halfway between 32767 and 32768. The even one is 32768, one past the 16-bit
    // maximum, so the tie ends in an error.
    EXPECT_THROW(rt::Value::number(32767.5).toInteger(), rt::RuntimeError);
}

struct RoundCase {
    double in;
    double out;
};

TEST(Value, WholeNumbersRoundHalvesToEven)
{
    const std::vector<RoundCase> cases = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},   {-0.5, 0},        {-1.5, -2},         {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {32766.5, 32766}, {-32768.4, -32768},
    };
    for (const RoundCase &c : cases) {
        // Both widths use one table, so each input must fit 16 bits once rounded. -32768.4 is
        // below the minimum but rounds to -32768 and passes.
        EXPECT_EQ(rt::Value::number(c.in).toInteger(), c.out) << c.in;
        EXPECT_EQ(rt::Value::number(c.in).toLong(), c.out) << c.in;
    }
    EXPECT_EQ(rt::Value::number(2147483646.5).toLong(), 2147483646);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied to it afterwards.
    EXPECT_EQ(rt::Value::number(-2147483648.4).toLong(), -2147483647 - 1);
}

TEST(Value, OutOfRangeIsOverflow)
{
    // Wrapped in callables so that each conversion runs inside errorOf, not while the list is
    // built. -32768.6 rounds to -32769, and 2147483647.5 goes to the even 2147483648, so both
    // leave the range only through rounding.
    const std::vector<std::function<void()>> overflows = {
        [] { rt::Value::number(32768).toInteger(); },
        [] { rt::Value::number(-32768.6).toInteger(); },
        [] { rt::Value::longValue(40000).toInteger(); },
        [] { rt::Value::number(2147483647.5).toLong(); },
        [] { rt::Value::number(-2147483649.0).toLong(); },
        [] { rt::Value::number(1e39).toSingle(); },
        [] { rt::Value::number(1e15).toCurrency(); },
        [] { rt::Value("99999").toInteger(); },
        [] { rt::Value("1E400").toDouble(); },
    };
    for (size_t i = 0; i < overflows.size(); ++i)
        EXPECT_EQ(errorOf(overflows[i]), rt::ErrOverflow) << "case " << i;
}

TEST(Value, BooleansEmptyAndNull)
{
    EXPECT_EQ(rt::Value::boolean(true).toInteger(), -1);
    EXPECT_EQ(rt::Value::boolean(false).toLong(), 0);
    EXPECT_DOUBLE_EQ(rt::Value::boolean(true).toDouble(), -1);
    EXPECT_EQ(rt::Value::boolean(true).toString(), "True");
    EXPECT_EQ(rt::Value::boolean(false).toString(), "False");

    const rt::Value empty;
    EXPECT_EQ(empty.toInteger(), 0);
    EXPECT_DOUBLE_EQ(empty.toDouble(), 0);
    EXPECT_FALSE(empty.toBool());
    EXPECT_EQ(empty.toString(), "");

    const rt::Value null = rt::Value::null();
    // An empty value converts to zero or false, but Null must fail in each of these conversions.
    for (const std::function<void()> &f : std::vector<std::function<void()>>{
             [&] { null.toInteger(); }, [&] { null.toLong(); }, [&] { null.toDouble(); },
             [&] { null.toString(); }, [&] { null.toBool(); }, [&] { null.toCurrency(); }})
        EXPECT_EQ(errorOf(f), rt::ErrInvalidUseOfNull);
}

TEST(Value, TextConvertsOnlyWhenItIsANumber)
{
    EXPECT_EQ(rt::Value(" 12 ").toInteger(), 12);
    EXPECT_EQ(rt::Value("2.5").toInteger(), 2);
    EXPECT_EQ(rt::Value("1,234").toLong(), 1234);
    EXPECT_DOUBLE_EQ(rt::Value("-1.5E2").toDouble(), -150);
    EXPECT_DOUBLE_EQ(rt::Value("&HFF").toDouble(), 255);
    // "True" fails here although toBool accepts such words: a boolean word is not a number.
    for (const char *text : {"", "abc", "12abc", "1 2", "True"})
        EXPECT_EQ(errorOf([&] { rt::Value(text).toDouble(); }), rt::ErrTypeMismatch) << text;
    EXPECT_TRUE(rt::Value("true").toBool());
    EXPECT_FALSE(rt::Value("False").toBool());
    EXPECT_TRUE(rt::Value("-3").toBool());
    EXPECT_EQ(errorOf([] { rt::Value("yes").toBool(); }), rt::ErrTypeMismatch);
}

TEST(Value, SingleAndCurrency)
{
    EXPECT_FLOAT_EQ(rt::Value::number(0.1).toSingle(), 0.1f);
    // Widened to double, 0.1f is about 0.100000001; the text must keep to single precision.
    EXPECT_EQ(rt::Value::single(0.1f).toString(), ".1");
    // Currency counts ten-thousandths: 1.23456 becomes 12345.6, then 12346.
    EXPECT_EQ(rt::Value::number(1.23456).toCurrency().scaled, 12346);
    EXPECT_EQ(rt::Value::number(0.00005).toCurrency().scaled, 0); // half to even
    EXPECT_EQ(rt::Value::number(0.00015).toCurrency().scaled, 2);
    EXPECT_EQ(rt::Value::number(-2.5).toCurrency().scaled, -25000);
    EXPECT_EQ(rt::Value("12.5").toCurrency().scaled, 125000);
    EXPECT_EQ(rt::Value::currency(rt::Currency{25000}).toString(), "2.5");
    EXPECT_EQ(rt::Value::currency(rt::Currency{25000}).toInteger(), 2);
    EXPECT_EQ(rt::Value::currency(rt::Currency{35000}).toInteger(), 4);
}

TEST(Value, TextFormsOfNumbersAndDates)
{
    EXPECT_EQ(rt::Value::number(0.5).toString(), ".5");
    EXPECT_EQ(rt::Value::number(-0.5).toString(), "-.5");
    EXPECT_EQ(rt::Value::integer(-7).toString(), "-7");
    EXPECT_EQ(rt::Value::longValue(123456).toString(), "123456");
    EXPECT_EQ(rt::Value::date(36525).toString(), "12/31/1999");
    // The fraction is the time of day: 0.5729166667 of 24 hours is 13.75 hours, or 1:45 PM. A
    // whole serial shows no time, and a serial below 1 shows no date.
    EXPECT_EQ(rt::Value::date(36525.5729166667).toString(), "12/31/1999 1:45:00 PM");
    EXPECT_EQ(rt::Value::date(0.25).toString(), "6:00:00 AM");
    EXPECT_EQ(rt::Value::date(0).toString(), "12:00:00 AM");
}

TEST(Value, DatesConvertToTheirSerial)
{
    EXPECT_DOUBLE_EQ(rt::Value::date(36525.5).toDouble(), 36525.5);
    EXPECT_EQ(rt::Value::date(36525.5).toLong(), 36526); // the even neighbour
    EXPECT_EQ(rt::Value::date(36526.5).toLong(), 36526);
    EXPECT_DOUBLE_EQ(rt::Value("36525").toDate(), 36525);
    EXPECT_DOUBLE_EQ(rt::Value::number(2).toDate(), 2);
}

} // namespace
