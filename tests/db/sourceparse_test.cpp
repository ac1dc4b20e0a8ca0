/*
 * Checks how a SELECT over one table is split into its column list, table name, qualifier and
 * remaining clauses, and which statements are refused because their rows don't stand for single
 * records of one table. It also checks how a statement is told from a plain table name.
 */
#include "db/sourceparse.h"

#include <gtest/gtest.h>

using namespace db;

TEST(SingleTableSelect, TakesApartStatementsOverOneTable)
{
    struct Case {
        const char *sql, *list, *table, *qualifier, *rest;
    };
    // The qualifier is the alias if there is one, otherwise the table name as written, brackets
    // included; a closing semicolon is dropped. A FROM inside quotes or parentheses must not end
    // the column list, as the third and last cases show.
    const Case cases[] = {
        {"select * from [Stock Code Table]", "*", "Stock Code Table", "[Stock Code Table]", ""},
        {"SELECT * FROM [Report - Labels] ORDER BY [Label Description];", "*", "Report - Labels",
         "[Report - Labels]", "ORDER BY [Label Description]"},
        {"SELECT a, Mid$(b, 1, 2) AS c FROM t WHERE a = 'x, from y' ORDER BY 2",
         "a, Mid$(b, 1, 2) AS c", "t", "t", "WHERE a = 'x, from y' ORDER BY 2"},
        {"SELECT s.* FROM Stock AS s WHERE s.Qty > 0", "s.*", "Stock", "s", "WHERE s.Qty > 0"},
        {"SELECT (SELECT Max(x) FROM u) AS m FROM t", "(SELECT Max(x) FROM u) AS m", "t", "t", ""},
    };
    for (const Case &c : cases) {
        const auto parts = parseSingleTableSelect(c.sql);
        ASSERT_TRUE(parts.has_value()) << c.sql;
        EXPECT_EQ(parts->selectList, QString(c.list)) << c.sql;
        EXPECT_EQ(parts->tableName, QString(c.table)) << c.sql;
        EXPECT_EQ(parts->qualifier, QString(c.qualifier)) << c.sql;
        EXPECT_EQ(parts->rest, QString(c.rest)) << c.sql;
    }
}

TEST(SingleTableSelect, RefusesWhatHasNoOneRowPerRecord)
{
    for (const char *sql : {
             "SELECT Max(ID) AS [Max ID] FROM [Report - Index]",
             "SELECT DISTINCT a FROM t",
             "SELECT a FROM t GROUP BY a",
             "SELECT * FROM a, b",
             "SELECT * FROM a INNER JOIN b ON a.x = b.x",
             "SELECT * FROM a UNION SELECT * FROM b",
             "SELECT * FROM (SELECT * FROM a)",
             "DELETE FROM t",
             "SELECT 1",
         })
        EXPECT_FALSE(parseSingleTableSelect(sql).has_value()) << sql;
}

TEST(SingleTableSelect, TellsStatementsFromTableNames)
{
    EXPECT_TRUE(isSelectStatement("  select * from t"));
    // "Selections" begins with the letters of SELECT, so the keyword has to match as a whole word.
    EXPECT_FALSE(isSelectStatement("Selections"));
    EXPECT_FALSE(isSelectStatement("[Report - Labels]"));
    EXPECT_EQ(tableNameOf(" [Report - Labels] "), QString("Report - Labels"));
}
