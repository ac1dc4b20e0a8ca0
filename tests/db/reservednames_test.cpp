#include "db/reservednames.h"
#include "sqlitetestdb.h"

#include <gtest/gtest.h>

namespace {

// The list must be what the SQLite we link refuses as a bare column name, so
// a newer SQLite that reserves another word shows up here.
TEST(ReservedNames, ListMatchesTheLinkedSqlite)
{
    dbtest::SqliteTestDb db;
    for (int i = 0; i < sqlite3_keyword_count(); ++i) {
        const char *name = nullptr;
        int length = 0;
        sqlite3_keyword_name(i, &name, &length);
        const QString word = QString::fromUtf8(name, length);
        if (word == u"NULL" || word.startsWith(u"CURRENT_"))
            continue;
        db.exec(u"DROP TABLE IF EXISTS t; CREATE TABLE t (\"%1\")"_qs.arg(word));
        const bool refused =
            db.run(u"SELECT %1 FROM t"_qs.arg(word)).value(0).startsWith(u"ERROR"_qs);
        EXPECT_EQ(db::isSqliteReserved(word), refused) << word.toStdString();
    }
}

TEST(ReservedNames, WordsTiedByAFullStopAreNames)
{
    EXPECT_TRUE(db::reservedWordIsName(u"SELECT"_qs, {u"."_qs, u","_qs}));
    EXPECT_TRUE(db::reservedWordIsName(u"FROM"_qs, {u","_qs, u"."_qs}));
    EXPECT_FALSE(db::reservedWordIsName(u"TEXT"_qs, {u","_qs, u","_qs}));
}

} // namespace
