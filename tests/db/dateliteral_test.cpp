/*
 * Checks the conversion of the text between the # signs of a date literal into the stored form,
 * year first with a full time. One parameterised test runs both lists: a case with an expected
 * text must give exactly that, and a case with a null pointer must give no value.
 */
#include "db/dateliteral.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char *literal;
    const char *stored; // nullptr: no date
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << "#" << c.literal << "#";
}

class DateLiteral : public testing::TestWithParam<DateCase> {};

TEST_P(DateLiteral, GivesTheStoredForm)
{
    const auto stored = db::dateLiteralToStored(QString::fromUtf8(GetParam().literal));
    if (!GetParam().stored) {
        // The message is built only when the check fails, which is when there is a value to read.
        EXPECT_FALSE(stored.has_value()) << stored->toStdString();
        return;
    }
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->toStdString(), GetParam().stored);
}

// A time alone gets the day 1899-12-30, and a date alone gets midnight. Two-digit years split
// between 29, read as 2029, and 30, read as 1930.
INSTANTIATE_TEST_SUITE_P(Forms, DateLiteral,
                         testing::Values(DateCase{"12/31/1999", "1999-12-31 00:00:00"},
                                         DateCase{"1/2/2003", "2003-01-02 00:00:00"},
                                         DateCase{" 12/31/1999 13:45 ", "1999-12-31 13:45:00"},
                                         DateCase{"12/31/1999 1:45:09 PM", "1999-12-31 13:45:09"},
                                         DateCase{"12/31/1999 12:00 AM", "1999-12-31 00:00:00"},
                                         DateCase{"12/31/1999 12:30 pm", "1999-12-31 12:30:00"},
                                         DateCase{"13:45", "1899-12-30 13:45:00"},
                                         DateCase{"1 PM", "1899-12-30 13:00:00"},
                                         DateCase{"1999-12-31", "1999-12-31 00:00:00"},
                                         DateCase{"2-29-2000", "2000-02-29 00:00:00"},
                                         DateCase{"1/1/29", "2029-01-01 00:00:00"},
                                         DateCase{"1/1/30", "1930-01-01 00:00:00"}));

// Refused are days and months that do not exist, hour 24, hour 13 with PM, a one-digit minute and
// trailing text.
INSTANTIATE_TEST_SUITE_P(
    Refused, DateLiteral,
    testing::Values(DateCase{"2/29/1999", nullptr}, DateCase{"13/1/2000", nullptr},
                    DateCase{"12/31", nullptr}, DateCase{"12/31/1999 24:00", nullptr},
                    DateCase{"12/31/1999 13:45 PM", nullptr}, DateCase{"10:7", nullptr},
                    DateCase{"abc", nullptr}, DateCase{"", nullptr},
                    DateCase{"12/31/1999 1:00 PM x", nullptr}, DateCase{"-1/2/2000", nullptr}));

} // namespace
