#include "report/writers/textoutput.h"

#include <gtest/gtest.h>

namespace {

model::clssFields at(float top, float left, int length)
{
    model::clssFields f;
    f.Top = top;
    f.Left = left;
    f.Length = std::int16_t(length);
    return f;
}

TEST(ColumnGap, CountsCellsAfterThePreviousFieldOfTheRow)
{
    model::collFields fields;
    fields.Add(at(0, 0, 5));
    fields.Add(at(0, 8, 4));
    fields.Add(at(0, 20, 6));
    fields.Add(at(1, 12, 3)); // a new row starts from its own column
    fields.Add(at(1, 13, 3)); // overlapping the previous field
    fields.Add(at(2, 90, 3)); // beyond the page
    const int expected[] = {0, 3, 8, 12, 0, 80};
    for (int i = 1; i <= fields.Count(); ++i)
        EXPECT_EQ(report::ColumnGap(fields, i, 80), expected[i - 1]) << "field " << i;
}

TEST(ColumnGap, NegativeColumnIsClampedInTheRecord)
{
    model::collFields fields;
    fields.Add(at(0, -3, 5));
    EXPECT_EQ(report::ColumnGap(fields, 1, 80), 0);
    EXPECT_EQ(fields.Item(1).Left, 0);
}

TEST(FixedWidthText, SetsTheValueInExactlyItsLength)
{
    struct Case {
        QString value;
        int length;
        QString align;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"ab", 5, "L", "ab   "},           {"abcdefg", 5, "L", "abcde"},
        {"42", 6, "R", "    42"},          {"1234567", 6, "R", "234567"},
        {"abc", 8, "C", "  abc   "},    // 2.5 blanks before: two
        {"abc", 10, "C", "    abc   "}, // 3.5 blanks before: four
        {"abcdefghijkl", 5, "C", "abcde"}, {"x", 0, "L", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report::fixedWidthText(c.value, c.length, c.align), c.expected)
            << c.value.toStdString() << " " << c.align.toStdString() << c.length;
}

TEST(MergeLines, QuoteCsvValuesAndCloseWordPerfectRecords)
{
    QString csv;
    for (const char *value : {"Ann", "", "Leeds"})
        report::appendMergeValue(csv, QString::fromLatin1(value));
    EXPECT_EQ(csv, QStringLiteral("\"Ann\",\"\",\"Leeds\""));

    QString wp;
    report::appendWordPerfectValue(wp, QStringLiteral("Ann"));
    report::appendWordPerfectValue(wp, QStringLiteral("Leeds"));
    report::closeWordPerfectRecord(wp);
    EXPECT_EQ(wp, QStringLiteral("Ann\x12\nLeeds\x05\n"));
}

// A value that held a quote or a merge code would end its field early.
TEST(MergeLines, ValuesCannotBreakTheirFields)
{
    QString csv;
    report::appendMergeValue(csv, QStringLiteral("6\" pipe, \"brass\""));
    report::appendMergeValue(csv, QStringLiteral("x"));
    EXPECT_EQ(csv, QStringLiteral("\"6\"\" pipe, \"\"brass\"\"\",\"x\""));

    QString wp;
    report::appendWordPerfectValue(wp, QStringLiteral("a\x12\nb\x05"
                                                      "c"));
    EXPECT_EQ(wp, QStringLiteral("a\nbc\x12\n"));
}

// The header names the values of a record line: the detail band's fields,
// never the heading band's texts.
TEST(MergeLines, WordHeaderNamesTheDetailFieldsTrimmedAndQuoted)
{
    model::collFields fields;
    model::clssFields heading, name, city;
    heading.Text = QStringLiteral(" Customers ");
    name.Text = QStringLiteral(" Name ");
    city.Text = QStringLiteral("Say \"Hi\"");
    fields.Add(heading);
    fields.Add(name);
    fields.Add(city);
    EXPECT_EQ(report::wordMergeHeader(fields, 1), QStringLiteral("\"Name\",\"Say \"\"Hi\"\"\""));
}

} // namespace
