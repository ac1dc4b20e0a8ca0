/*
 * Checks the translation of SQL from the original dialect into SQLite's, in two stages. Tables of
 * input and expected output first compare the translated text character by character, including
 * blanks and broken input. A nesting test then sets the limit on bracket depth. Finally the same
 * rules run against a small SQLite database, where the rows returned show that the translated
 * statements also mean the right thing.
 */
#include "db/dialect.h"
#include "sqlitetestdb.h"
#include "support/error_number.h"

#include <gtest/gtest.h>

namespace {

struct Translation {
    const char *input;
    const char *expected;
};

// GoogleTest finds this function through the argument's type and uses it to show the input
// statement instead of raw bytes.
void PrintTo(const Translation &t, std::ostream *os)
{
    *os << t.input;
}

class DialectTranslation : public testing::TestWithParam<Translation> {};

TEST_P(DialectTranslation, GivesSqliteText)
{
    // The comparison is exact, so the case of words and runs of blanks must survive wherever no
    // rule applies.
    EXPECT_EQ(db::translateSql(QString::fromUtf8(GetParam().input)).toStdString(),
              GetParam().expected);
}

// Bracketed names become double-quoted ones, and Table is quoted even without brackets because
// SQLite reserves it, while Text stays bare. The star after DELETE is dropped, with or without a
// table name before it. A Mid$ or Left$ call is renamed to an mw_ function.
INSTANTIATE_TEST_SUITE_P(
    CatalogueStatements, DialectTranslation,
    testing::Values(
        Translation{"SELECT ID, Text, Table FROM [Report - Index] ORDER BY Table, Text",
                    "SELECT ID, Text, \"Table\" FROM \"Report - Index\" ORDER BY \"Table\", Text"},
        Translation{"SELECT Table, Field FROM [Report - Index] WHERE ID = -3",
                    "SELECT \"Table\", Field FROM \"Report - Index\" WHERE ID = -3"},
        Translation{"SELECT Max(ID) AS [Max ID] FROM [Report - Index]",
                    "SELECT Max(ID) AS \"Max ID\" FROM \"Report - Index\""},
        Translation{"DELETE * FROM [Report - Index] WHERE ID = 7",
                    "DELETE FROM \"Report - Index\" WHERE ID = 7"},
        Translation{"delete [T].* from [T]", "DELETE from \"T\""},
        Translation{"DELETE FROM T WHERE A = 1", "DELETE FROM T WHERE A = 1"},
        Translation{"SELECT Table1, Table2 FROM [Report - Relation] WHERE (Table1 = 'O''Neil' "
                    "AND Table2 = 'b') or (Table1 = 'b' AND Table2 = 'O''Neil')",
                    "SELECT Table1, Table2 FROM \"Report - Relation\" WHERE (Table1 = 'O''Neil' "
                    "AND Table2 = 'b') or (Table1 = 'b' AND Table2 = 'O''Neil')"},
        Translation{"SELECT  Mid$([T].[F],  3,  2)  AS [A] , Left$([T].[F],  2)  AS [B] FROM [T]",
                    "SELECT  mw_mid(\"T\".\"F\",  3,  2)  AS \"A\" , mw_left(\"T\".\"F\",  2)  "
                    "AS \"B\" FROM \"T\""},
        Translation{"SELECT ([Orders] LEFT JOIN [Customers] ON [Orders].[CustID] = "
                    "[Customers].[ID]) ",
                    "SELECT (\"Orders\" LEFT JOIN \"Customers\" ON \"Orders\".\"CustID\" = "
                    "\"Customers\".\"ID\") "}));

INSTANTIATE_TEST_SUITE_P(
    Rules, DialectTranslation,
    testing::Values(Translation{"WHERE D = #12/31/1999#", "WHERE D = '1999-12-31 00:00:00'"},
                    Translation{"WHERE D < #12/31/1999 13:45#", "WHERE D < '1999-12-31 13:45:00'"},
                    Translation{"WHERE D = #2/30/2000#", "WHERE D = #2/30/2000#"},
                    Translation{"SELECT [First] & \" \" & [Last]",
                                "SELECT mw_concat(\"First\", ' ', \"Last\")"},
                    Translation{"WHERE A = True OR B = false", "WHERE A = 1 OR B = 0"},
                    Translation{"WHERE T.True = 1", "WHERE T.True = 1"},
                    Translation{"WHERE [T].[F] NOT LIKE 'A*'", "WHERE \"T\".\"F\" NOT LIKE 'A*'"},
                    Translation{"Right(x, 1), Mid(x, 2), RIGHT$(x, 1), UCase$(x), Trim$(x)",
                                "mw_right(x, 1), mw_mid(x, 2), mw_right(x, 1), UCase(x), Trim(x)"},
                    Translation{"FROM A LEFT JOIN B ON A.Left = B.Right",
                                "FROM A LEFT JOIN B ON A.Left = B.Right"},
                    Translation{"SELECT A Mod 3", "SELECT A % 3"},
                    Translation{"SELECT DISTINCTROW A FROM T", "SELECT DISTINCT A FROM T"},
                    Translation{"SELECT 5--3, 6/*2", "SELECT 5- -3, 6/ *2"},
                    Translation{"SELECT StdDev(x), StDevP(x)", "SELECT StdDev(x), StDevP(x)"}));

// The operands of & reach to the nearest comparison, logic word, comma or
// bracket, so arithmetic inside them binds tighter; a missing operand leaves
// the statement broken for SQLite to report.
INSTANTIATE_TEST_SUITE_P(
    Joining, DialectTranslation,
    testing::Values(
        Translation{"SELECT A + 1 & 'x' AS [J], B FROM T WHERE C & D = 'ab' AND E",
                    "SELECT mw_concat(A + 1, 'x') AS \"J\", B FROM T WHERE mw_concat(C, D) = "
                    "'ab' AND E"},
        Translation{"WHERE (A & (B & C)) LIKE 'x*'",
                    "WHERE (mw_concat(A, (mw_concat(B, C)))) LIKE 'x*'"},
        Translation{"SELECT Left$(A & B, 2) & Mid$(C, 1)",
                    "SELECT mw_concat(mw_left(mw_concat(A, B), 2), mw_mid(C, 1))"},
        Translation{"SELECT & 'x'", "SELECT || 'x'"},
        Translation{"SELECT (A & 'x'", "SELECT (mw_concat(A, 'x')"}));

// Quoted texts keep every character; "..." is a text in the original dialect.
INSTANTIATE_TEST_SUITE_P(
    Quoting, DialectTranslation,
    testing::Values(Translation{"SELECT 'True & [x] #1/1/2000# DELETE * Mid$('",
                                "SELECT 'True & [x] #1/1/2000# DELETE * Mid$('"},
                    Translation{"SELECT 'it''s', \"say \"\"hi\"\" it's\"",
                                "SELECT 'it''s', 'say \"hi\" it''s'"},
                    Translation{"SELECT [odd \"name\"]", "SELECT \"odd \"\"name\"\"\""},
                    Translation{"SELECT 'abc", "SELECT 'abc"},
                    Translation{"SELECT [abc & x", "SELECT [abc & x"},
                    Translation{"SELECT \"abc", "SELECT \"abc"},
                    Translation{"SELECT # FROM T", "SELECT # FROM T"}, Translation{"", ""}));

// SQLite reserves these words; they are names wherever a name stands and
// keywords where the grammar wants them.
INSTANTIATE_TEST_SUITE_P(
    ReservedNames, DialectTranslation,
    testing::Values(
        Translation{"SELECT t.Order, Group FROM t GROUP BY Group ORDER BY t.Order",
                    "SELECT t.\"Order\", \"Group\" FROM t GROUP BY \"Group\" ORDER BY t.\"Order\""},
        Translation{"UPDATE t SET Index = 2 WHERE Table = 'x'",
                    "UPDATE t SET \"Index\" = 2 WHERE \"Table\" = 'x'"},
        Translation{"CREATE TABLE t (Table TEXT, Index INTEGER)",
                    "CREATE TABLE t (\"Table\" TEXT, \"Index\" INTEGER)"},
        Translation{"CREATE UNIQUE INDEX i ON t (Table)", "CREATE UNIQUE INDEX i ON t (\"Table\")"},
        Translation{"SELECT Count(DISTINCT Table) AS Limit FROM t",
                    "SELECT Count(DISTINCT \"Table\") AS \"Limit\" FROM t"},
        Translation{"SELECT Delete, Values FROM t", "SELECT \"Delete\", \"Values\" FROM t"},
        Translation{"SELECT a FROM t WHERE a IS NOT NULL AND NOT b IN (1) ORDER BY a LIMIT 5",
                    "SELECT a FROM t WHERE a IS NOT NULL AND NOT b IN (1) ORDER BY a LIMIT 5"},
        Translation{"INSERT INTO t (a, Table) VALUES (1, 'x')",
                    "INSERT INTO t (a, \"Table\") VALUES (1, 'x')"},
        Translation{"SELECT CASE WHEN a THEN b ELSE c END FROM t UNION ALL SELECT DISTINCT * "
                    "FROM u",
                    "SELECT CASE WHEN a THEN b ELSE c END FROM t UNION ALL SELECT DISTINCT * "
                    "FROM u"}));

// Builds SELECT with a 1 inside the given number of bracket pairs; a depth of 2 gives SELECT
// ((1)).
QString nested(int depth)
{
    return u"SELECT "_qs + QString(depth, u'(') + u"1"_qs + QString(depth, u')');
}

// Each bracket level is translated by a call of its own; a statement nested
// deeper than any real one is refused before the stack runs out.
TEST(DialectNesting, BracketsNestUpToAThousandDeep)
{
    // A thousand levels is the last depth accepted, and brackets alone need no translation, so the
    // text comes back unchanged.
    EXPECT_EQ(db::translateSql(nested(1000)), nested(1000));
    // 1001 is the first depth refused. 200000 would need far too many nested calls, so it passes
    // only if the depth is checked on the way down.
    for (const int depth : {1001, 200000}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(testsupport::errorOf([&] { db::translateSql(nested(depth)); }),
                  rt::ErrSyntaxInQuery);
        // Opening brackets without closing ones must hit the same limit. A few unclosed brackets
        // are let through for SQLite to report, so it is the depth that is refused here.
        EXPECT_EQ(testsupport::errorOf([&] { db::translateSql(QString(depth, u'(')); }),
                  rt::ErrSyntaxInQuery);
    }
}

// The rules checked on a real database: what the translated statement does.
class DialectOnDatabase : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test works on
        // half-filled tables. The dates are stored as text in the form that date literals are
        // translated to, which makes comparing them as text agree with their order in time.
        ASSERT_EQ(
            db.exec(u"CREATE TABLE \"Report - Index\" (ID INTEGER, \"Table\" TEXT, "
                    "Field TEXT, Text TEXT);"
                    "INSERT INTO \"Report - Index\" VALUES (1, 'Stock', 'Code', 'Code'),"
                    "(2, 'Orders', 'Qty', 'Quantity'), (3, 'Stock', 'Cost', 'Cost'),"
                    "(4, 'O''Neil', 'Name', 'Name');"
                    "CREATE TABLE T (Name TEXT, Born TEXT, Active INTEGER);"
                    "INSERT INTO T VALUES ('Ann', '1999-12-31 00:00:00', 1),"
                    "('Bob', '1999-12-31 13:45:00', 0), ('Cy', '2000-01-01 00:00:00', 1);"_qs),
            u""_qs);
    }
    dbtest::SqliteTestDb db;
};

TEST_F(DialectOnDatabase, CatalogueReadsWithTableAsColumnName)
{
    // The unquoted column Table would be a syntax error in SQLite, so getting rows at all proves
    // the quoting. Each row comes back as one text with | between its values. O'Neil sorts before
    // Orders because the apostrophe precedes the letter r, and the two Stock rows are ordered by
    // Text.
    EXPECT_EQ(db.query(u"SELECT ID, Text, Table FROM [Report - Index] ORDER BY Table, Text"_qs),
              (QStringList{u"4|Name|O'Neil"_qs, u"2|Quantity|Orders"_qs, u"1|Code|Stock"_qs,
                           u"3|Cost|Stock"_qs}));
    EXPECT_EQ(db.query(u"SELECT Table, Field FROM [Report - Index] WHERE ID = 2"_qs),
              QStringList{u"Orders|Qty"_qs});
    // The doubled quote must reach SQLite still doubled to match the stored name O'Neil.
    EXPECT_EQ(db.query(u"SELECT ID FROM [Report - Index] WHERE Table = 'O''Neil'"_qs),
              QStringList{u"4"_qs});
    EXPECT_EQ(db.value(u"SELECT Max(ID) AS [Max ID] FROM [Report - Index]"_qs), u"4"_qs);
}

TEST_F(DialectOnDatabase, DeleteStarRemovesOnlyTheChosenRow)
{
    // A delete returns no rows, so the query after it is what shows that row 3 alone is gone.
    EXPECT_EQ(db.query(u"DELETE * FROM [Report - Index] WHERE ID = 3"_qs), QStringList{});
    EXPECT_EQ(db.query(u"SELECT ID FROM [Report - Index] ORDER BY ID"_qs),
              (QStringList{u"1"_qs, u"2"_qs, u"4"_qs}));
}

TEST_F(DialectOnDatabase, DateLiteralsMatchStoredDates)
{
    // Ann and Bob have the same day but different times. A literal without a time means midnight
    // and so finds only Ann.
    EXPECT_EQ(db.query(u"SELECT Name FROM T WHERE Born = #12/31/1999#"_qs), QStringList{u"Ann"_qs});
    // 1:45 PM has to become 13:45:00 to equal Bob's stored text.
    EXPECT_EQ(db.query(u"SELECT Name FROM T WHERE Born = #12/31/1999 1:45 PM#"_qs),
              QStringList{u"Bob"_qs});
    // The two-digit year 99 is read as 1999. Bob stands exactly at 13:45 and is left out by the
    // strict comparison, so only Cy remains.
    EXPECT_EQ(db.query(u"SELECT Name FROM T WHERE Born > #12/31/99 13:45# ORDER BY Name"_qs),
              QStringList{u"Cy"_qs});
}

TEST_F(DialectOnDatabase, JoinsTextsAndReadsTruthValues)
{
    // Texts in double quotes must become single-quoted ones, or SQLite would take them for names
    // first. True is compared as 1, and the number in Active is joined as the text 1.
    EXPECT_EQ(db.query(u"SELECT Name & \" (\" & Active & \")\" FROM T WHERE Active = True "
                       "ORDER BY Name"_qs),
              (QStringList{u"Ann (1)"_qs, u"Cy (1)"_qs}));
    EXPECT_EQ(db.query(u"SELECT Name FROM T WHERE Active = False"_qs), QStringList{u"Bob"_qs});
}

TEST_F(DialectOnDatabase, JoiningWritesNumbersInTheRuntimesFormAndSkipsNull)
{
    // The values cover a whole number stored as a double, a fraction, a number large enough for an
    // exponent, and Null.
    ASSERT_EQ(db.exec(u"CREATE TABLE N (Price DOUBLE, Qty INTEGER, Note TEXT);"
                      "INSERT INTO N VALUES (1.0, 2, NULL), (2.5, 3, 'each'), (1e20, 0, NULL);"_qs),
              u""_qs);
    // Addition binds tighter than &, so the row with quantity 3 gives 2.5, then x, then 4, then
    // each. A Null note adds nothing to the text. The row with 1e20 comes first because its
    // quantity is 0.
    EXPECT_EQ(db.query(u"SELECT Price & ' x ' & Qty + 1 & Note FROM N ORDER BY Qty"_qs),
              (QStringList{u"1E+20 x 1"_qs, u"1 x 3"_qs, u"2.5 x 4each"_qs}));
    // 1.0 must be joined as 1, whereas SQLite's own || operator would write 1.0 and the comparison
    // would find no row.
    EXPECT_EQ(db.query(u"SELECT Qty FROM N WHERE Price & '' = '1'"_qs), QStringList{u"2"_qs});
    // Null is skipped only beside a value; joining Null with Null gives Null again.
    EXPECT_EQ(db.value(u"SELECT Note & Null FROM N WHERE Qty = 2"_qs), u"NULL"_qs);
    // The text functions write numbers in the same way: 1.0 gives 1 although three characters are
    // asked for, and 1.0 * 2 gives 2.
    EXPECT_EQ(
        db.value(u"SELECT Left$(Price, 3) & '|' & Mid$(Price * 2, 1) FROM N WHERE Qty = 2"_qs),
        u"1|2"_qs);
}

TEST_F(DialectOnDatabase, FormulaItemsReadBackUnderTheirAlias)
{
    // Positions count from 1, so in 2000-01-01 00:00:00 two characters from the sixth are the
    // month 01, and the last eight are the time. Cy is the one row whose first four characters are
    // 2000.
    EXPECT_EQ(db.query(u"SELECT [T].[Name],  Mid$([T].[Born],  6,  2)  AS [Month Part] ,  "
                       "Right$([T].[Born],  8)  AS [Clock] FROM [T] WHERE  Left$([T].[Born],  "
                       "4) = '2000'"_qs),
              QStringList{u"Cy|01|00:00:00"_qs});
}

TEST_F(DialectOnDatabase, BrokenStatementsFailInSqlite)
{
    // An unclosed quote, an unclosed bracket and a date that does not exist are passed on by the
    // translation without an error of its own, so SQLite must be the one to refuse them.
    for (const QString &broken : {u"SELECT 'abc FROM T"_qs, u"SELECT [Name FROM T"_qs,
                                  u"SELECT Name FROM T WHERE Born = #2/30/2000#"_qs}) {
        SCOPED_TRACE(broken.toStdString());
        // The query helper returns a failure as a row starting with ERROR. Using value(0) keeps an
        // empty list from being indexed; it gives an empty text, and the check fails normally.
        EXPECT_TRUE(db.query(broken).value(0).startsWith(u"ERROR: "_qs));
    }
}

} // namespace
