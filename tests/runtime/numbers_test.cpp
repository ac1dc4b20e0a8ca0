/*
 * Checks the conversions between numbers and text in both directions. On the way out, numberText,
 * singleText and currencyText give the shortest trimmed form, and Str adds a blank where a minus
 * sign would stand. On the way back, Val reads as much of the start as makes a number and gives 0
 * if there is none, while numberFromText takes the whole text or returns an empty optional. They
 * also differ on values too large for a double: Val raises an overflow, numberFromText hands back
 * infinity.
 */
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TextCase {
    double number;
    const char *text;
};

// The zero before the stop is dropped. Exponent form begins where the plain form would need more
// than 15 whole digits, at 1E+15, and on the small side at 1E-05, while .0001 and .00012 stay
// plain. Exponents have at least two digits, and a negative zero loses its sign.
TEST(NumberText, TrimmedFormOfDoubles)
{
    const std::vector<TextCase> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2, "-2"},
        {0.5, ".5"},
        {-0.5, "-.5"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, ".3"}, // 15 significant digits hide the binary tail
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1E+100"},
        {0.0001, ".0001"},
        {0.00012, ".00012"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
        {1e-300, "1E-300"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(rt::numberText(c.number), QString::fromLatin1(c.text)) << c.text;
}

// The digits are those of the exact binary value rounded, halves away from
// zero, whether the shortest text that reads back has few digits or many.
TEST(NumberText, RoundsTheExactValue)
{
    // The subnormal row tells the two methods apart: its shortest text is 5E-324, but the stored
    // value begins 4.94065645841247, and those are the digits wanted.
    const std::vector<TextCase> cases = {
        {2.675, "2.675"},                        // shortest text within 15 digits
        {1.0000000000000002, "1"},               // 17 digits, rounded down
        {123456789012345.67, "123456789012346"}, // 17 digits, rounded up
        {0.1 + 0.7, ".8"},                       // .7999999999999999 to 15 digits
        {5e-324, "4.94065645841247E-324"},       // subnormal: few binary places
        {2.2250738585072014e-308, "2.2250738585072E-308"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(rt::numberText(c.number), QString::fromLatin1(c.text)) << c.text;
    // An exact half of the seventh digit rounds away from zero, not to even.
    EXPECT_EQ(rt::singleText(546428.25f), "546428.3");
    // The sign has no part in the choice: away from zero gives -546428.3, where rounding upwards
    // would give -546428.2.
    EXPECT_EQ(rt::singleText(-546428.25f), "-546428.3");
}

// Seven digits hide the binary tail of a single: 0.1f widened to a double would show
// .100000001490116. An eighth whole digit forces exponent form, so 12345678 is rounded to
// 1.234568E+07.
TEST(NumberText, SinglesKeepSevenDigits)
{
    EXPECT_EQ(rt::singleText(0.1f), ".1");
    EXPECT_EQ(rt::singleText(1.0f / 3.0f), ".3333333");
    EXPECT_EQ(rt::singleText(1234567.0f), "1234567");
    EXPECT_EQ(rt::singleText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(rt::singleText(-2.5f), "-2.5");
}

// Currency is a whole count of ten-thousandths, so 12345 is 1.2345. Zeros at the end of the
// decimals are dropped, and the stop goes with them.
TEST(NumberText, CurrencyHasUpToFourDecimals)
{
    EXPECT_EQ(rt::currencyText(rt::Currency{12345}), "1.2345");
    EXPECT_EQ(rt::currencyText(rt::Currency{5000}), ".5");
    EXPECT_EQ(rt::currencyText(rt::Currency{-5000}), "-.5");
    EXPECT_EQ(rt::currencyText(rt::Currency{10000000}), "1000");
    EXPECT_EQ(rt::currencyText(rt::Currency{0}), "0");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so the conversion cannot
    // simply negate the count and print it.
    EXPECT_EQ(rt::currencyText(rt::Currency{INT64_MIN}), "-922337203685477.5808");
}

TEST(NumberText, InfinityIsAnOverflow)
{
    try {
        rt::numberText(INFINITY);
        FAIL() << "no error";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
}

// A number that is not negative gets a blank in the place of the sign; the rest matches the
// trimmed form.
TEST(Str, SpacedForm)
{
    const std::vector<TextCase> cases = {
        {1, " 1"}, {0, " 0"}, {0.5, " .5"}, {-0.5, "-.5"}, {-2, "-2"}, {1e20, " 1E+20"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(rt::Str(c.number), QString::fromLatin1(c.text)) << c.text;
}

// The leading blank belongs to numbers only, so True and a date come without it. An empty value
// counts as 0 and numeric text is converted first, but null and other text raise an error.
TEST(Str, OfOtherValues)
{
    EXPECT_EQ(rt::Str(rt::Value::integer(7)), " 7");
    EXPECT_EQ(rt::Str(rt::Value::longValue(-70000)), "-70000");
    EXPECT_EQ(rt::Str(rt::Value::single(0.25f)), " .25");
    EXPECT_EQ(rt::Str(rt::Value::currency(rt::Currency{15000})), " 1.5");
    EXPECT_EQ(rt::Str(rt::Value::boolean(true)), "True");
    EXPECT_EQ(rt::Str(rt::Value()), " 0");
    EXPECT_EQ(rt::Str(rt::Value("  12.50 ")), " 12.5");
    EXPECT_EQ(rt::Str(rt::Value::date(36525)), "12/31/1999");
    EXPECT_THROW(rt::Str(rt::Value("abc")), rt::RuntimeError);
    EXPECT_THROW(rt::Str(rt::Value::null()), rt::RuntimeError);
}

struct ValCase {
    const char *text;
    double number;
};

// Blanks, tabs and line feeds are skipped even inside a number, so "1 2 . 5" reads as 12.5.
// Reading stops at the first character that cannot continue the number: "1,000" gives 1. An
// exponent counts only if it has digits, so "1e+" is 1, and D works like E.
TEST(Val, LeadingNumber)
{
    const std::vector<ValCase> cases = {
        {"", 0},        {"abc", 0},        {"12abc", 12},  {"  42", 42},       {"\t\n 7", 7},
        {" 1 2", 12},   {"1 2 . 5", 12.5}, {"- 3", -3},    {"+3", 3},          {"--3", 0},
        {".5", 0.5},    {"-.5", -0.5},     {"1.2.3", 1.2}, {"1,000", 1},       {"$5", 0},
        {".", 0},       {"-", 0},          {"1e3", 1000},  {"1E-2x", 0.01},    {"2.5D2", 250},
        {"1e", 1},      {"1e+", 1},        {"3.", 3},      {"12/31/1999", 12}, {"0000", 0},
        {"2400", 2400}, {"-0", 0},
    };
    for (const ValCase &c : cases)
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromLatin1(c.text)), c.number) << c.text;
    // EXPECT_DOUBLE_EQ treats 0 and -0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(rt::Val("-0")));
}

// Values that fit in 16 bits are read as signed 16-bit numbers, larger ones as signed 32-bit:
// &HFFFF is -1, &H10000 is 65536 and &HFFFFFFFF is -1 again. Octal follows the same rule, 177777
// being 16 set bits.
TEST(Val, HexadecimalAndOctal)
{
    const std::vector<ValCase> cases = {
        {"&H10", 16},       {"&hff", 255},      {"&H1F", 31},
        {"&HA", 10},        {"&HFFFF", -1},     {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H7FFFFFFF", 2147483647},
        {"&HG", 0},         {"&H", 0},          {"&H1G", 1},
        {"&O17", 15},       {"&o8", 0},         {"&O177777", -1},
        {" & H 2 0", 32},   {"&12", 0},
    };
    for (const ValCase &c : cases)
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(Val, OutOfRangeIsAnOverflow)
{
    // The first two exceed the range of a double; the last needs 33 bits.
    for (const char *text : {"1E400", "-1e999", "&H100000000"}) {
        try {
            rt::Val(QString::fromLatin1(text));
            ADD_FAILURE() << text << ": no error";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrOverflow) << text;
        }
    }
}

// A dollar sign, grouping commas and parentheses for a negative are accepted, but a comma at the
// start or after the stop is not. The refused texts include "inf", "nan" and "0x10", which the C
// library's own parser would take.
TEST(NumberFromText, WholeTextMustBeANumber)
{
    const std::vector<ValCase> numbers = {
        {"12", 12},
        {" 12 ", 12},
        {"-1.5", -1.5},
        {"1,234.5", 1234.5},
        {"$12.50", 12.5},
        {"-$3", -3},
        {"$-3", -3},
        {"(12)", -12},
        {"1e3", 1000},
        {"1D2", 100},
        {"&H10", 16},
        {".5", 0.5},
        {"5.", 5},
        {"+7", 7},
        {"-.25", -0.25},
        {"00012.50", 12.5},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const ValCase &c : numbers) {
        const std::optional<double> d = rt::numberFromText(QString::fromLatin1(c.text));
        // Must be an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*d, c.number) << c.text;
    }
    for (const char *text :
         {"",    " ",   "abc",  "12abc", "1 2", "True",       ",12", "1.2,3", "1.2.3", "--1", "$",
          "inf", "nan", "0x10", "&HZ",   "1e",  "12/31/1999", "-",   ".",     "1-",    "1.-2"})
        EXPECT_FALSE(rt::numberFromText(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_FALSE(std::signbit(*rt::numberFromText("-0")));
}

// Infinity, rather than an empty optional, lets the caller tell a number that is too large from
// text that is no number.
TEST(NumberFromText, HugeValueComesBackInfinite)
{
    const std::optional<double> d = rt::numberFromText("1E400");
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(std::isinf(*d));
}

} // namespace
