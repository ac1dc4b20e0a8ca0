/*
 * Checks the string functions against tables of input and result. Positions count from 1, lengths
 * past the end are cut to the text, and arguments that make no sense raise
 * ErrInvalidProcedureCall, whose number errorOf hands back for comparison. Chr and Asc go through
 * the Windows-1252 code page, not Unicode, so their codes run from 0 to 255.
 */
#include "runtime/error.h"
#include "runtime/strings.h"

#include <functional>
#include <gtest/gtest.h>

#include "support/error_number.h"

namespace {

using testsupport::errorOf;

TEST(Trim, RemovesBlanksButNotTabsOrLineEnds)
{
    struct Case {
        QString in, trim, ltrim, rtrim;
    };
    // Only the plain space is removed. A tab or line end stops the trimming, so blanks behind it
    // stay, and a no-break space is kept as well.
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \t a \r\n ", "\t a \r\n", "\t a \r\n ", " \t a \r\n"},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {QString::fromUtf16(u"\u00a0x\u00a0"), QString::fromUtf16(u"\u00a0x\u00a0"),
         QString::fromUtf16(u"\u00a0x\u00a0"), QString::fromUtf16(u"\u00a0x\u00a0")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rt::Trim(c.in), c.trim) << c.in.toStdString();
        EXPECT_EQ(rt::LTrim(c.in), c.ltrim) << c.in.toStdString();
        EXPECT_EQ(rt::RTrim(c.in), c.rtrim) << c.in.toStdString();
    }
}

// A start past the last character is no error: Mid at 7 of six letters is empty, and so is Mid at
// 100.
TEST(LeftRightMid, CountFromOneAndClampToTheText)
{
    EXPECT_EQ(rt::Left("abcdef", 2), "ab");
    EXPECT_EQ(rt::Left("abc", 10), "abc");
    EXPECT_EQ(rt::Left("abc", 0), "");
    EXPECT_EQ(rt::Right("abcdef", 2), "ef");
    EXPECT_EQ(rt::Right("abc", 10), "abc");
    EXPECT_EQ(rt::Mid("abcdef", 1), "abcdef");
    EXPECT_EQ(rt::Mid("abcdef", 3), "cdef");
    EXPECT_EQ(rt::Mid("abcdef", 6), "f");
    EXPECT_EQ(rt::Mid("abcdef", 7), "");
    EXPECT_EQ(rt::Mid("abcdef", 100, 2), "");
    EXPECT_EQ(rt::Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(rt::Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(rt::Mid("abcdef", 2, 0), "");
}

TEST(LeftRightMid, RefuseWhatTheRuntimeRefused)
{
    // Wrapping the calls as void functions lets different signatures share one table. String with
    // an empty text is refused because it has no first character to repeat.
    const std::function<void()> calls[] = {
        [] { rt::Mid("abc", 0); },          [] { rt::Mid("abc", -1, 2); },
        [] { rt::Mid("abc", 1, -1); },      [] { rt::Left("abc", -1); },
        [] { rt::Right("abc", -1); },       [] { rt::Space(-1); },
        [] { rt::String(-1, QChar('x')); }, [] { rt::String(3, QString()); },
        [] { rt::InStr(0, "abc", "a"); },
    };
    for (const auto &call : calls)
        EXPECT_EQ(errorOf(call), rt::ErrInvalidProcedureCall);
}

TEST(InStr, FindsFromStartOrGivesZero)
{
    // The result counts from the beginning of the text, not from start: the search from 3 in
    // "a,b,c" gives 4. An empty find gives start itself, up to one past the end, but 0 when the
    // text is empty too. Case matters.
    struct Case {
        int start;
        QString s, find;
        int expected;
    };
    const Case cases[] = {
        {1, "a,b,c", ",", 2}, {3, "a,b,c", ",", 4},        {5, "a,b,c", ",", 0}, {1, "abc", "x", 0},
        {1, "abc", "abc", 1}, {1, "abc", "abcd", 0},       {1, "abc", "B", 0},   {2, "abc", "", 2},
        {4, "abc", "", 4},    {5, "abc", "", 0},           {1, "", "", 0},       {1, "", "a", 0},
        {9, "abc", "c", 0},   {1, "\"x\",\"y\"", "\"", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rt::InStr(c.start, c.s, c.find), c.expected)
            << c.start << " " << c.s.toStdString() << " " << c.find.toStdString();
    EXPECT_EQ(rt::InStr("x=1", "="), 2);
}

TEST(Case, ChangesLettersOneByOne)
{
    EXPECT_EQ(rt::UCase("abc.qry"), "ABC.QRY");
    EXPECT_EQ(rt::LCase("ÀÉÎ Mix"), "àéî mix");
    EXPECT_EQ(rt::UCase("straße"), "STRAßE"); // no letter becomes two
    // The capital of this Latin-1 letter lies outside Latin-1, so the mapping must work on
    // Unicode.
    EXPECT_EQ(rt::UCase(QString::fromUtf16(u"\u00ff")), QString::fromUtf16(u"\u0178"));
    EXPECT_EQ(rt::UCase(""), "");
}

TEST(SpaceAndString, RepeatACharacter)
{
    EXPECT_EQ(rt::Space(3), "   ");
    EXPECT_EQ(rt::Space(0), "");
    EXPECT_EQ(rt::String(4, QChar('=')), "====");
    EXPECT_EQ(rt::String(2, QString("xy")), "xx");
}

TEST(ChrAsc, UseWindows1252)
{
    struct Case {
        int code;
        char16_t ch;
    };
    // Codes 128 to 159 are where the code page departs from Unicode: 128 is the euro sign, U+20AC.
    // 129 has no character there and maps to the control code of the same number, in both
    // directions.
    const Case cases[] = {{0, 0x0000},   {10, 0x000A},  {34, '"'},     {65, 'A'},     {127, 0x007F},
                          {128, 0x20AC}, {129, 0x0081}, {138, 0x0160}, {150, 0x2013}, {159, 0x0178},
                          {160, 0x00A0}, {233, 0x00E9}, {255, 0x00FF}};
    for (const Case &c : cases) {
        EXPECT_EQ(rt::Chr(c.code), QString(QChar(c.ch))) << c.code;
        EXPECT_EQ(rt::Asc(QString(QChar(c.ch))), c.code) << c.code;
    }
    EXPECT_EQ(rt::Asc("Abc"), 65);
    // 63 is the question mark, which stands in for a character without a code.
    EXPECT_EQ(rt::Asc(QString::fromUtf16(u"\u4e2d")), 63); // not in the code page
    EXPECT_EQ(rt::Asc(QString::fromUtf16(u"\u0080")), 63); // its byte is the euro sign
    EXPECT_EQ(errorOf([] { rt::Asc(""); }), rt::ErrInvalidProcedureCall);
    EXPECT_EQ(errorOf([] { rt::Chr(256); }), rt::ErrInvalidProcedureCall);
    EXPECT_EQ(errorOf([] { rt::Chr(-1); }), rt::ErrInvalidProcedureCall);
}

} // namespace
