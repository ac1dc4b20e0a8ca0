#include "model/queryfile.h"

#include "runtime/error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/tempfolder.h"

#include "support/error_number.h"

namespace {

using QueryFileTest = testsupport::TempFolder;

TEST_F(QueryFileTest, WritesOperatorValueJoinTextAsStored)
{
    model::collQuery query;
    query.Add(" 1", 12, ">=", " 100 ", "AND", "Quantity, on hand");
    query.Add(" 2", -1, "LIKE", "A*", "OR", "Name");
    query.Add(" 3", 0, "=", "Caf\u00e9", "and", "");
    model::writeQueryFile(path("A.QRY"), query);
    // Blanks and the case of the join word are written as stored, keys are left out, and the
    // accented letter becomes the single byte E9 rather than the two bytes of UTF-8. Lines end in
    // CR LF on any platform.
    EXPECT_EQ(readBytes("A.QRY"), "12,\">=\",\" 100 \",\"AND\",\"Quantity, on hand\"\r\n"
                                  "-1,\"LIKE\",\"A*\",\"OR\",\"Name\"\r\n"
                                  "0,\"=\",\"Caf\xE9\",\"and\",\"\"\r\n");
}

// A carriage return or a line feed inside a value would end its line there.
TEST_F(QueryFileTest, LineBreaksInsideValuesAreWrittenAsBlanks)
{
    model::collQuery query;
    query.Add(" 1", 4, "=", "Leeds\r\nWest", "AND\r", "\nCity");
    model::writeQueryFile(path("B.QRY"), query);
    EXPECT_EQ(readBytes("B.QRY"), "4,\"=\",\"Leeds  West\",\"AND \",\" City\"\r\n");
}

TEST_F(QueryFileTest, ValuesTheCodePageCannotHoldAreNamedAndWrittenAsToday)
{
    model::collQuery query;
    query.Add(" 1", 4, "=", "Leeds", "AND", "City");
    query.Add(" 2", 4, "=", QString::fromUtf8("\u0141\u00f3d\u017a"), "OR", "City");
    const rt::UnkeptTexts unkept = model::writeQueryFile(path("PL.QRY"), query);
    EXPECT_EQ(unkept.count(), 1);
    EXPECT_EQ(unkept.first(), QString::fromUtf8("\u0141\u00f3d\u017a"));
    EXPECT_EQ(readBytes("PL.QRY"), "4,\"=\",\"Leeds\",\"AND\",\"City\"\r\n"
                                   "4,\"=\",\"?\xF3"
                                   "d?\",\"OR\",\"City\"\r\n");
}

TEST_F(QueryFileTest, AnEmptyQueryIsAnEmptyFileThatAddsNothing)
{
    model::collQuery query;
    model::writeQueryFile(path("E.QRY"), query);
    EXPECT_EQ(readBytes("E.QRY"), QByteArray());
    EXPECT_TRUE(model::readQueryFile(path("E.QRY"), query).isEmpty());
    EXPECT_EQ(query.Count(), 0);
}

TEST_F(QueryFileTest, LoadingAppendsTrimmedLinesWithFreshKeys)
{
    model::collQuery saved;
    saved.Add(" 7", 12, " >= ", " 100 ", "AND ", " Quantity, on hand ");
    saved.Add(" 9", -1, "LIKE", "A*", "OR", "Name");
    model::writeQueryFile(path("A.QRY"), saved);

    model::collQuery query;
    query.Add("a", 1, "=", "x", "AND", "One");
    query.Add("b", 2, "=", "y", "AND", "Two");
    query.Add("c", 3, "=", "z", "OR", "Three");
    EXPECT_TRUE(model::readQueryFile(path("A.QRY"), query).isEmpty());
    EXPECT_TRUE(model::readQueryFile(path("A.QRY"), query).isEmpty());

    ASSERT_EQ(query.Count(), 7);
    EXPECT_EQ(query.Item(1), (model::clssQuery{"a", 1, "=", "x", "AND", "One"}));
    // The keys " 7" and " 9" from saving are gone: a loaded line takes a blank plus its position
    // in the query, here 3 existing lines + 1. Numbering from the count keeps a second load of the
    // same file from repeating keys.
    EXPECT_EQ(query.Item(4), (model::clssQuery{" 4", 12, ">=", "100", "AND", "Quantity, on hand"}));
    EXPECT_EQ(query.Item(5), (model::clssQuery{" 5", -1, "LIKE", "A*", "OR", "Name"}));
    EXPECT_EQ(query.Item(6).Key, " 6");
    EXPECT_EQ(query.Item(7), (model::clssQuery{" 7", -1, "LIKE", "A*", "OR", "Name"}));
}

TEST_F(QueryFileTest, DoubleQuotesInValuesSurviveASaveAndALoad)
{
    model::collQuery saved;
    saved.Add(" 1", 5, "=", "12\" pipe", "AND", "Size \"inch\"");
    model::writeQueryFile(path("Q.QRY"), saved);
    // The mark counts the code as value 1, so the pipe size is value 3 with its quote at character
    // 3, and the text is value 5 with quotes at 6 and 11.
    EXPECT_EQ(readBytes("Q.QRY"), "5,\"=\",\"12' pipe\",\"AND\",\"Size 'inch'\"~3:3,5:6,5:11\r\n");

    model::collQuery query;
    EXPECT_TRUE(model::readQueryFile(path("Q.QRY"), query).isEmpty());
    ASSERT_EQ(query.Count(), 1);
    EXPECT_EQ(query.Item(1), (model::clssQuery{" 1", 5, "=", "12\" pipe", "AND", "Size \"inch\""}));
}

// A damaged line is still read and gives a query line: what it lacks is
// empty, its code 0, whatever the lines before held; a message names the line.
TEST_F(QueryFileTest, WhatADamagedLineLacksIsEmpty)
{
    struct Case {
        const char *name;
        QStringList lines;
        std::vector<model::clssQuery> expected;
        QStringList problems;
    };
    const std::vector<Case> cases = {
        {"blank lines and lines without a comma are skipped",
         {"", "no comma here", "  3,\"=\",\"v\",\"OR\",\"T\"", " "},
         {{" 1", 3, "=", "v", "OR", "T"}},
         {}},
        {"a code out of range gives 0",
         {"99999,\"=\",\"a\",\"AND\",\"T\"", "4,\"=\",\"b\",\"AND\",\"T\"",
          "-40000,\"<\",\"c\",\"OR\",\"U\""},
         {{" 1", 0, "=", "a", "AND", "T"},
          {" 2", 4, "=", "b", "AND", "T"},
          {" 3", 0, "<", "c", "OR", "U"}},
         {"Line 1: value 1 is out of range.", "Line 3: value 1 is out of range."}},
        {"no number before the comma gives 0",
         {"x,\"=\",\"a\",\"AND\",\"T\""},
         {{" 1", 0, "=", "a", "AND", "T"}},
         {}},
        {"a missing closing quote gives an empty value and restarts the search",
         {"1,\"=\",\"a\",\"AND\",\"T\"", "2,\"<>\",\"b", "3,\"=\",\"c\",\"OR\",\"Na"},
         // After the value's missing quote the search starts at position 3,
         // where the operator's opening quote ends the join and the text at once.
         {{" 1", 1, "=", "a", "AND", "T"},
          {" 2", 2, "<>", "", "", ""},
          {" 3", 3, "=", "c", "OR", ""}},
         {"Line 2: value 3 has no closing quote.", "Line 3: value 5 has no closing quote."}},
        {"a quote inside a value written by hand misplaces the later values",
         {"1,\"=\",\"12\" pipe\",\"AND\",\"T\""},
         {{" 1", 1, "=", "12", "ipe", "AND"}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::collQuery query;
        EXPECT_EQ(model::appendQueryFileLines(c.lines, query), c.problems);
        ASSERT_EQ(query.Count(), int(c.expected.size()));
        for (int i = 0; i < query.Count(); ++i)
            EXPECT_EQ(query.Item(i + 1), c.expected[i]) << i;
    }
}

TEST_F(QueryFileTest, ALongFileLetsTheWindowAnswerWhileItIsRead)
{
    const QByteArray line = "4,\"=\",\"" + QByteArray(400, 'x') + "\",\"AND\",\"City\"\r\n";
    const int lines = 3 * model::ReadPace::Characters / line.size();
    writeBytes("LONG.QRY", line.repeated(lines));
    int yields = 0;
    model::collQuery query;
    EXPECT_TRUE(model::readQueryFile(path("LONG.QRY"), query, [&] { ++yields; }).isEmpty());
    EXPECT_EQ(query.Count(), lines);
    EXPECT_GE(yields, 4);
}

TEST_F(QueryFileTest, AFileThatCannotBeReadLeavesTheQueryAlone)
{
    model::collQuery query;
    query.Add(" 1", 1, "=", "x", "AND", "One");
    // Reading a missing file and writing into a missing folder give different error numbers, so
    // callers can tell them apart.
    EXPECT_EQ(testsupport::errorOf([&] { model::readQueryFile(path("NO.QRY"), query); }),
              rt::ErrFileNotFound);
    EXPECT_EQ(testsupport::errorOf([&] { model::writeQueryFile(path("missing/A.QRY"), query); }),
              rt::ErrPathNotFound);
    EXPECT_EQ(query.Count(), 1);
}

TEST_F(QueryFileTest, NamesAreUpperCasedAndMustEndInQry)
{
    // The folders are upper-cased along with the name, which matters where file names are
    // case-sensitive.
    EXPECT_EQ(model::queryFileName("/data/queries/stock.qry"),
              QStringLiteral("/DATA/QUERIES/STOCK.QRY"));
    EXPECT_TRUE(model::hasQueryFileEnding(model::queryFileName("a.Qry")));
    // The dot belongs to the ending, so plain "QRY" is refused, as is a longer ending that merely
    // begins with it.
    for (const char *refused : {"A.TXT", "A", "A.QRYX", "QRY"})
        EXPECT_FALSE(model::hasQueryFileEnding(refused)) << refused;
}

} // namespace
