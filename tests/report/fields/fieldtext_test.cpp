#include "report/fields/fieldtext.h"

#include <gtest/gtest.h>

namespace {

TEST(FitToField, ANumberTooLongFillsItsFieldWithHashes)
{
    struct Case {
        QString text;
        int length;
        bool number;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"2,499,500,000", 11, true, "###########"},
        {"499,500,000", 11, true, "499,500,000"},                     // fits exactly
        {"  42  ", 2, true, "  42  "},                                // blanks do not count
        {"Fasteners and Fixings", 5, false, "Fasteners and Fixings"}, // a text is cut later
        {"12", 0, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report::fitToField(c.text, c.length, c.number), c.expected)
            << c.text.toStdString();
}

} // namespace
