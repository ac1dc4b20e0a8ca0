/*
 * Checks that quoting doubles the delimiter inside names and texts, and that SQLite reads the
 * quoted forms back unchanged.
 */
#include "db/sqlquote.h"
#include "sqlitetestdb.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlQuote, DoublesTheDelimiterInside)
{
    EXPECT_EQ(db::sqlQuoteIdentifier(u"Report - Index"_qs), u"\"Report - Index\""_qs);
    EXPECT_EQ(db::sqlQuoteIdentifier(u"a\"b"_qs), u"\"a\"\"b\""_qs);
    EXPECT_EQ(db::sqlQuoteText(u"O'Neil"_qs), u"'O''Neil'"_qs);
    EXPECT_EQ(db::sqlQuoteText(QString()), u"''"_qs);
}

TEST(SqlQuote, OddNamesAndValuesRoundTripThroughSqlite)
{
    dbtest::SqliteTestDb db;
    const QString name = u"it's \"odd\" [x]; --"_qs;
    const QString value = u"'; DROP TABLE t; --"_qs;
    const QString table = db::sqlQuoteIdentifier(name);
    // The two-argument arg fills both places in one pass, so text inserted for %1 is not searched
    // again for %2.
    ASSERT_EQ(db.exec(u"CREATE TABLE %1 (%1 TEXT); INSERT INTO %1 VALUES (%2);"_qs.arg(
                  table, db::sqlQuoteText(value))),
              u""_qs);
    EXPECT_EQ(db.run(u"SELECT %1 FROM %1"_qs.arg(table)), QStringList{value});
}

} // namespace
