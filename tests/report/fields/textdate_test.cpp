#include "report/fields/textdate.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TextDateValue, DigitsBecomeDatesAndTimesBeforeTheMask)
{
    struct Case {
        QString raw;
        QString mask;
        QString printed;
    };
    const std::vector<Case> cases = {
        {"19981231", "mm/dd/yyyy", "12/31/1998"},
        {"20240229", "yyyy-mm-dd", "2024-02-29"},
        // Hours and minutes never reach the result.
        {"199812311000", "mm/dd/yyyy", "12/31/1998"},
        {"199812311045", "mm/dd/yyyy hh:nn", "12/31/1998 00:00"},
        // Not plausible: prints empty.
        {"00000000", "mm/dd/yyyy", ""},
        {"19980000", "mm/dd/yyyy", ""},
        {"1998/1/1", "mm/dd/yyyy", ""},
        {"1998-1-1", "mm/dd/yyyy", ""},
        {"000000000000", "mm/dd/yyyy", ""},
        // Plausible but no date: the built text, without the mask.
        {"19981340", "mm/dd/yyyy", "13/40/1998"},
        {"199802301200", "yyyy", "02/30/1998"},
        // Times are held to 00:00 .. 23:59 first.
        {"0930", "hh:mm", "09:30"},
        {"2400", "hh:mm", "23:59"},
        {"9999", "hh:mm", "23:59"},
        {"0000", "hh:mm", "00:00"},
        {"abcd", "hh:mm", "00:00"},
        {"1275", "hh:mm", "12:75"},
        // Other lengths print as they are, without the mask.
        {"123456", "mm/dd/yyyy", "123456"},
        {"", "mm/dd/yyyy", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        EXPECT_EQ(report::textDateValue(c.raw, c.mask), c.printed);
    }
}

} // namespace
