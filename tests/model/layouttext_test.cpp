/*
 * Pins down the text helpers for reading and writing saved layout lines: number and boolean words,
 * position search, cutting, tolerant conversions and quoted value lists. Positions count from 1
 * and 0 means not found, so results of findFrom can go straight into cutText. Conversions answer
 * nullopt for a number outside their type, while text without a number reads as 0. quotedValues
 * and restoreQuotes are a pair: the first swaps inner double quotes for apostrophes and appends a
 * mark, the second uses the mark to undo that.
 */
#include "model/layouttext.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(LayoutText, NumberForms)
{
    struct Case {
        double d;
        const char *spaced;
        const char *trimmed;
    };
    // A number that is not negative gets a blank where the minus sign would stand, and the zero
    // before a decimal point is dropped: 0.5 gives " .5" and -0.25 gives "-.25".
    const Case doubles[] = {
        {0, " 0", "0"},
        {12, " 12", "12"},
        {-1, "-1", "-1"},
        {0.5, " .5", ".5"},
        {-0.25, "-.25", "-.25"},
        {8.5, " 8.5", "8.5"},
        {1e20, " 1E+20", "1E+20"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
    };
    for (const Case &c : doubles) {
        EXPECT_EQ(model::spacedNumber(c.d), QString(c.spaced)) << c.d;
        EXPECT_EQ(model::trimmedNumber(c.d), QString(c.trimmed)) << c.d;
    }
    // A Single keeps seven significant digits, so the eighth rounds.
    EXPECT_EQ(model::spacedSingle(2.7182818f), QStringLiteral(" 2.718282"));
    EXPECT_EQ(model::trimmedSingle(0.1875f), QStringLiteral(".1875"));
    EXPECT_EQ(model::spacedSingle(-1e20f), QStringLiteral("-1E+20"));
    EXPECT_EQ(model::booleanWord(true), QStringLiteral("True"));
    EXPECT_EQ(model::booleanWord(false), QStringLiteral("False"));
}

TEST(LayoutText, PositionsAndCutting)
{
    // The comma is at position 3 and the quotes at 4 and 7. The end passed to cutText is
    // exclusive, so 5 to 7 gives "ab"; an end before the start gives nullopt, but a start past the
    // end gives an empty string.
    const QString line = QStringLiteral("#1,\"ab\"");
    EXPECT_EQ(model::findFrom(line, u',', 1), 3);
    EXPECT_EQ(model::findFrom(line, u'"', 5), 7);
    EXPECT_EQ(model::findFrom(line, u',', 4), 0);
    EXPECT_EQ(model::findFrom(line, u'#', 99), 0);
    EXPECT_EQ(model::cutText(line, 5, 7), QStringLiteral("ab"));
    EXPECT_EQ(model::cutText(line, 5, 5), QString());
    EXPECT_EQ(model::cutText(line, 5, 0), std::nullopt);
    EXPECT_EQ(model::cutText(line, 20, 30), QString());
}

TEST(LayoutText, ReadingConversions)
{
    EXPECT_EQ(model::integerFrom(" 12, 3"), std::int16_t(12));
    EXPECT_EQ(model::integerFrom("2.5"), std::int16_t(2)); // halves to even
    EXPECT_EQ(model::integerFrom("3.5"), std::int16_t(4));
    EXPECT_EQ(model::integerFrom("-1"), std::int16_t(-1));
    EXPECT_EQ(model::integerFrom("abc"), std::int16_t(0));
    EXPECT_EQ(model::integerFrom("32768"), std::nullopt);
    EXPECT_EQ(model::longFrom(" 15"), 15);
    EXPECT_EQ(model::longFrom("3000000000"), std::nullopt);
    EXPECT_EQ(model::singleFrom(".25"), 0.25f);
    EXPECT_EQ(model::singleFrom("1E+39"), std::nullopt);
    EXPECT_EQ(model::doubleFrom("1E+39"), 1e39);
    EXPECT_EQ(model::doubleFrom("1E+400"), std::nullopt);

    for (const char *yes : {"True", "true", "TRUE", "  True "})
        EXPECT_TRUE(model::flagFrom(yes)) << yes;
    for (const char *no : {"False", "", "-1", "Truee"})
        EXPECT_FALSE(model::flagFrom(no)) << no;
    EXPECT_TRUE(model::exactFlagFrom("True"));
    for (const char *no : {"true", "TRUE", " True", "True "})
        EXPECT_FALSE(model::exactFlagFrom(no)) << no;
}

TEST(LayoutText, QuotedValuesWithoutQuotesHaveNoMark)
{
    EXPECT_EQ(model::quotedValues({"a,b", " x ", ""}, 5), QStringLiteral("\"a,b\",\" x \",\"\""));
}

TEST(LayoutText, DoubleQuotesAreMarkedAndPutBack)
{
    const QString line = model::quotedValues({"ok", "say \"hi\"", "\""}, 5);
    // Value numbers start at the 5 passed in, so the second value is 6; its quotes were characters
    // 5 and 8.
    EXPECT_EQ(line, QStringLiteral("\"ok\",\"say 'hi'\",\"'\"~6:5,6:8,7:1"));

    model::CutValues cut{5, {QString("ok"), QString("say 'hi'"), QString("'")}};
    EXPECT_TRUE(model::restoreQuotes(QStringLiteral("~6:5,6:8,7:1"), cut));
    EXPECT_EQ(cut.values[1], QStringLiteral("say \"hi\""));
    EXPECT_EQ(cut.values[2], QStringLiteral("\""));
}

TEST(LayoutText, AMarkThatDoesNotFitChangesNothing)
{
    const model::CutValues before{5, {QString("it's"), std::nullopt}};
    // The fitting mark would be "~5:3", the apostrophe in "it's". The first four name a wrong
    // character, a position past the end, a value not in the list and one that is nullopt; the
    // others are malformed.
    const char *bad[] = {"~5:1", "~5:9", "~7:1", "~6:1", "~5:3,", "~5", "~x:3", "~5:3:1", "~"};
    for (const char *rest : bad) {
        model::CutValues cut = before;
        EXPECT_FALSE(model::restoreQuotes(rest, cut)) << rest;
        EXPECT_EQ(cut.values, before.values) << rest;
    }
    model::CutValues cut = before;
    EXPECT_TRUE(model::restoreQuotes("trailing words", cut));
    EXPECT_TRUE(model::restoreQuotes("", cut));
    EXPECT_EQ(cut.values, before.values);
}

} // namespace
