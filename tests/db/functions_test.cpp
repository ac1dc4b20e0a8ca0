/*
 * Sends SQL to an SqliteTestDb and compares the text that comes back, so one string can stand for
 * a value, for Null or for an error. LIKE and the text functions are tables of queries with
 * expected results, run by one parameterised test. The deviation tests share a table that SetUp
 * loads before each of them, and the last test applies LIKE to whole rows.
 */
#include "db/functions.h"
#include "sqlitetestdb.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace {

// The result is literal text: NULL for an SQL Null, and "ERROR: " with the message for a query
// that fails.
struct Call {
    const char *sql; // in the original dialect
    const char *result;
};

// googletest finds this by argument lookup, so it must stay in the namespace of Call; a failed
// case then shows its SQL instead of raw bytes.
void PrintTo(const Call &c, std::ostream *os)
{
    *os << c.sql;
}

class EngineFunction : public testing::TestWithParam<Call> {
protected:
    dbtest::SqliteTestDb db;
};

TEST_P(EngineFunction, Gives)
{
    EXPECT_EQ(db.value(QString::fromUtf8(GetParam().sql)).toStdString(), GetParam().result);
}

// Here *, ? and # are wildcards, while % and _ are plain characters, so '100%' does not match
// 1000. A number is matched by its digits: 125 fits '1#5'. An unclosed list is an error, not a
// failed match.
INSTANTIATE_TEST_SUITE_P(
    Like, EngineFunction,
    testing::Values(Call{"SELECT 'Smith' LIKE 's*'", "1"}, Call{"SELECT 'Smith' LIKE 'S?ith'", "1"},
                    Call{"SELECT 'Smith' NOT LIKE 'S*'", "0"}, Call{"SELECT 'A12' LIKE 'a##'", "1"},
                    Call{"SELECT 'Dora' LIKE '[a-c]*'", "0"},
                    Call{"SELECT '100%' LIKE '100%'", "1"}, Call{"SELECT '1000' LIKE '100%'", "0"},
                    Call{"SELECT 'axb' LIKE 'a_b'", "0"}, Call{"SELECT 125 LIKE '1#5'", "1"},
                    Call{"SELECT NULL LIKE '*'", "NULL"}, Call{"SELECT 'a' LIKE NULL", "NULL"},
                    Call{"SELECT 'ab[c' LIKE 'ab[c'", "ERROR: Invalid pattern string"},
                    // LIKE ... ESCAPE keeps SQLite's own wildcards for the layer's own queries.
                    Call{"SELECT 'sqlite_x' LIKE 'sqlite\\_%' ESCAPE '\\'", "1"},
                    Call{"SELECT 'sqliteAx' LIKE 'sqlite\\_%' ESCAPE '\\'", "0"}));

// Positions count from 1, so Mid$ from 3 for 4 gives "rlow". A start of 2.5 rounds to the even 2
// and gives "ar". A start past the end gives empty text, but a start of 0 or a negative length is
// an error. The '|' joined after Trim$ shows that the trailing blanks are gone.
INSTANTIATE_TEST_SUITE_P(
    Text, EngineFunction,
    testing::Values(
        Call{"SELECT Mid$('Marlowick', 3, 4)", "rlow"}, Call{"SELECT Mid('Marlowick', 7)", "ick"},
        Call{"SELECT Mid$('Marlowick', 20, 2)", ""}, Call{"SELECT Mid$('Marlowick', 3, 0)", ""},
        Call{"SELECT Mid$('Marlowick',  2.5,  2)", "ar"},
        Call{"SELECT Mid$('Marlowick', 0, 2)", "ERROR: Invalid procedure call or argument"},
        Call{"SELECT Mid$('Marlowick', 1, -1)", "ERROR: Invalid procedure call or argument"},
        Call{"SELECT Mid$('Marlowick', 'x', 1)", "ERROR: Type mismatch"},
        Call{"SELECT Mid$('Marlowick', 3000000000, 1)", "ERROR: Overflow"},
        Call{"SELECT Mid$(NULL, 1, 1)", "NULL"}, Call{"SELECT Left$('Marlowick', 4)", "Marl"},
        Call{"SELECT Left('Marlowick', 40)", "Marlowick"},
        Call{"SELECT Right$('Marlowick', 4)", "wick"}, Call{"SELECT Right(12345, 2)", "45"},
        Call{"SELECT Right$('Marlowick', -1)", "ERROR: Invalid procedure call or argument"},
        Call{"SELECT Left$(NULL, 2)", "NULL"},
        Call{"SELECT UCase$('straße ärger')", "STRASSE ÄRGER"},
        Call{"SELECT LCase('ÄRGER Ab')", "ärger ab"}, Call{"SELECT Len('ärger')", "5"},
        Call{"SELECT Len(NULL)", "NULL"}, Call{"SELECT Trim$('  a b  ') & '|'", "a b|"}));

// The deviations of 2, 4, 4, 4, 5, 5, 7, 9: population 2, sample sqrt(32/7).
class Deviation : public testing::Test {
protected:
    // Group a mixes its eight numbers with a NULL and a text, which must not be counted. Group one
    // has a single number and an empty text, and group none has only a NULL.
    void SetUp() override
    {
        ASSERT_EQ(db.exec(u"CREATE TABLE V (G TEXT, X);"
                          "INSERT INTO V VALUES ('a', 2), ('a', 4), ('a', 4), ('a', 4), ('a', 5),"
                          "('a', 5), ('a', 7), ('a', 9), ('one', 3), ('none', NULL),"
                          "('a', NULL), ('a', 'not a number'), ('one', '');"_qs),
                  u""_qs);
    }
    // Text that is no number converts to 0, so NULL or an error message fails the comparisons
    // below, which expect values above 0.
    double number(const QString &sql) { return db.value(sql).toDouble(); }
    dbtest::SqliteTestDb db;
};

TEST_F(Deviation, SampleAndPopulationOverNumbersOnly)
{
    // The mean is 5 and the squared distances add up to 32. The population forms divide by 8,
    // giving 4 and its root 2; the sample forms divide by 7. Counting the NULL or the text would
    // change both divisors.
    const QString a = u" FROM V WHERE G = 'a'"_qs;
    EXPECT_DOUBLE_EQ(number(u"SELECT StDevP(X)"_qs + a), 2.0);
    EXPECT_DOUBLE_EQ(number(u"SELECT StdDevP(X)"_qs + a), 2.0);
    // The value comes back as SQLite's text of a double: 15 significant digits.
    EXPECT_NEAR(number(u"SELECT StDev(X)"_qs + a), qSqrt(32.0 / 7.0), 1e-12);
    EXPECT_NEAR(number(u"SELECT StdDev(X)"_qs + a), qSqrt(32.0 / 7.0), 1e-12);
    EXPECT_DOUBLE_EQ(number(u"SELECT VarP(X)"_qs + a), 4.0);
    EXPECT_NEAR(number(u"SELECT Var(X)"_qs + a), 32.0 / 7.0, 1e-12);
}

TEST_F(Deviation, FewValuesGiveNullOrZero)
{
    // The sample form divides by one less than the count, so a single value gives NULL, while the
    // population form gives 0. Without any number both are NULL.
    EXPECT_EQ(db.query(u"SELECT G, StDev(X), StDevP(X) FROM V WHERE G <> 'a' GROUP BY G "
                       "ORDER BY G"_qs),
              (QStringList{u"none|NULL|NULL"_qs, u"one|NULL|0.0"_qs}));
    EXPECT_EQ(db.value(u"SELECT StDevP(X) FROM V WHERE G = 'nobody'"_qs), u"NULL"_qs);
}

TEST_F(Deviation, LargeCloseValuesKeepTheirSpread)
{
    // The mean is 1e9 + 10 and the squared distances 36, 9, 9 and 36 add up to 90; divided by 3
    // that is 30. The squares of the values themselves are near 1e18, beyond what a double holds
    // exactly, so subtracting sums of squares would lose this spread.
    ASSERT_EQ(db.exec(u"CREATE TABLE B (X); INSERT INTO B VALUES (1e9 + 4), (1e9 + 7),"
                      "(1e9 + 13), (1e9 + 16);"_qs),
              u""_qs);
    EXPECT_NEAR(number(u"SELECT StDev(X) FROM B"_qs), qSqrt(30.0), 1e-6);
}

TEST(LikeOverRows, ConstantPatternSelectsEveryMatchingRow)
{
    dbtest::SqliteTestDb db;
    ASSERT_EQ(db.exec(u"CREATE TABLE P (Name TEXT); INSERT INTO P VALUES ('Jones'), ('jack'),"
                      "('Ajax'), ('J%'), (NULL), ('Jo');"_qs),
              u""_qs);
    // Matching ignores case but sorting does not: capitals come before small letters, which puts
    // jack last.
    EXPECT_EQ(db.query(u"SELECT Name FROM P WHERE Name LIKE 'J*' ORDER BY Name"_qs),
              (QStringList{u"J%"_qs, u"Jo"_qs, u"Jones"_qs, u"jack"_qs}));
    // The NULL name is absent here as well, because NOT LIKE on NULL gives NULL and WHERE drops
    // the row.
    EXPECT_EQ(db.query(u"SELECT Name FROM P WHERE Name NOT LIKE 'j?*' ORDER BY Name"_qs),
              QStringList{u"Ajax"_qs});
    // A pattern that changes per row is compiled for each row.
    EXPECT_EQ(db.query(u"SELECT a.Name FROM P a, P b WHERE b.Name = 'Jo' AND a.Name LIKE "
                       "b.Name & '*' ORDER BY a.Name"_qs),
              (QStringList{u"Jo"_qs, u"Jones"_qs}));
}

} // namespace
