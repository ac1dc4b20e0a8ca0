#include "db/recordset.h"
#include "model/globals.h"
#include "report/reportfixture.h"
#include "report/sql/reportsql.h"

#include <vector>

using namespace reporttest;
using report::buildReportSql;
using report::ReportSql;

namespace {

struct FieldShape {
    int code;
    bool primary = false;
    bool secondary = false;
    bool triary = false;
};

model::collFields fieldsOf(const std::vector<FieldShape> &shapes)
{
    model::collFields fields;
    for (const FieldShape &s : shapes) {
        model::clssFields f;
        f.Code = std::int16_t(s.code);
        f.Text = QStringLiteral("caption");
        f.PrimarySort = s.primary;
        f.SecondarySort = s.secondary;
        f.TriarySort = s.triary;
        fields.Add(f);
    }
    return fields;
}

struct LineShape {
    int code;
    QString op;
    QString value;
    QString join = QStringLiteral("AND");
};

model::collQuery queryOf(const std::vector<LineShape> &shapes)
{
    model::collQuery query;
    for (const LineShape &s : shapes)
        query.Add(QString(), std::int16_t(s.code), s.op, s.value, s.join, QString());
    return query;
}

// Customers and their orders: order 13 has no customer, customer 3 no order.
class ReportSqlTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        runAll({
            "CREATE TABLE Customers (ID LONG, Name TEXT(50), City TEXT(50))",
            "INSERT INTO Customers VALUES (1, 'Ann', 'Leeds')",
            "INSERT INTO Customers VALUES (2, 'O''Brien', 'York')",
            "INSERT INTO Customers VALUES (3, 'Cy', 'Hull')",
            "CREATE TABLE Orders (OrderID LONG, CustID LONG, Amount DOUBLE)",
            "INSERT INTO Orders VALUES (10, 1, 5)",
            "INSERT INTO Orders VALUES (11, 1, 7)",
            "INSERT INTO Orders VALUES (12, 2, 12.5)",
            "INSERT INTO Orders VALUES (13, 9, 4)",
        });
        addItem({1, "Customers", "Name"});
        addItem({2, "Customers", "City"});
        addItem({.id = 3, .table = "Orders", .field = "Amount", .numeric = true});
        addItem({.id = 4, .table = "Orders", .field = "OrderID", .numeric = true});
        addItem({.id = 5,
                 .table = "Customers",
                 .field = "Name",
                 .formula = true,
                 .function = 1,
                 .parameter1 = " 2",
                 .parameter2 = " 3",
                 .alias = "NameMid"});
        addItem({.id = 6,
                 .table = "Orders",
                 .field = "Amount",
                 .numeric = true,
                 .formula = true,
                 .function = 4,
                 .parameter1 = "  ",
                 .parameter2 = "  ",
                 .alias = "Total"});
        addItem({.id = 7,
                 .table = "Orders",
                 .field = "OrderID",
                 .numeric = true,
                 .formula = true,
                 .function = 5,
                 .parameter1 = "  ",
                 .parameter2 = "  ",
                 .alias = "Orders Count"});
        addItem({.id = 8,
                 .table = "Customers",
                 .field = "Name",
                 .formula = true,
                 .function = 9,
                 .alias = "Odd"});
        addItem({.id = 9,
                 .table = "Customers",
                 .field = "Name",
                 .formula = true,
                 .function = 0,
                 .alias = "None"});
        addItem({.id = 10,
                 .table = "Customers",
                 .field = "Name",
                 .formula = true,
                 .function = 3,
                 .parameter1 = " 1",
                 .parameter2 = "  ",
                 .alias = "Initial"});
        addItem({.id = 11, .table = "Customers", .field = "ID", .numeric = true});
        addRelation("Orders", "CustID", "Customers", "ID");
    }

    ReportSql build(const std::vector<FieldShape> &fields, const std::vector<LineShape> &lines = {},
                    int joinKind = 0)
    {
        model::collFields f = fieldsOf(fields);
        return buildReportSql(*db, f, queryOf(lines), joinKind);
    }

    // The first column of every row the statement returns, as text.
    QStringList rowsOf(const ReportSql &sql, int column = 0)
    {
        QStringList rows;
        auto rs = db->openRecordset(sql.statement(), db::dbOpenSnapshot);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const rt::Value v = rs->field(column);
            rows << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        return rows;
    }
};

TEST_F(ReportSqlTest, OneTableGivesPlainItemsAndNoOtherClauses)
{
    const ReportSql sql = build({{1}, {0}, {9001}, {2}});
    EXPECT_EQ(sql.SelectList, "[Customers].[Name], [Customers].[City]");
    EXPECT_EQ(sql.FromClause, "[Customers]");
    EXPECT_TRUE(sql.fromBuilt);
    EXPECT_EQ(sql.WhereClause, "");
    EXPECT_EQ(sql.OrderByClause, "");
    EXPECT_EQ(sql.GroupByClause, "");
    EXPECT_EQ(sql.statement(), "SELECT [Customers].[Name], [Customers].[City] FROM [Customers]");
    EXPECT_EQ(rowsOf(sql), (QStringList{"Ann", "O'Brien", "Cy"}));
}

TEST_F(ReportSqlTest, SelectItemsOfFormulas)
{
    struct Case {
        int code;
        QString item;
    };
    const std::vector<Case> cases = {
        {5, " Mid$([Customers].[Name],  2,  3)  AS [NameMid] "},
        {10, " Left$([Customers].[Name],  1)  AS [Initial] "},
        {6, " Sum([Orders].[Amount])  AS [Total] "},
        {7, " Count([Orders].[OrderID])  AS [Orders Count] "},
        {8, ""}, // an unknown function code writes nothing
        {9, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(build({{c.code}}).SelectList, c.item);
    }
}

TEST_F(ReportSqlTest, FieldsWithoutAnItemLeaveNoStraySeparator)
{
    model::collFields fields = fieldsOf({{8}, {1}, {77}, {2}, {9}});
    const ReportSql sql = buildReportSql(*db, fields, {}, 0);
    EXPECT_EQ(sql.SelectList, "[Customers].[Name], [Customers].[City]");
    // The field whose catalogue row has gone is named for the run, and keeps its code.
    EXPECT_EQ(sql.missingFields, std::vector<int>{3});
    EXPECT_EQ(fields.Item(3).Code, 77);
    EXPECT_EQ(fields.Item(1).Code, 8);
}

TEST_F(ReportSqlTest, TextFormulaRunsOnTheFixture)
{
    EXPECT_EQ(rowsOf(build({{5}})), (QStringList{"nn", "'Br", "y"}));
}

TEST_F(ReportSqlTest, JoinKindsAndTheStoredOrderOfTheRelation)
{
    struct Case {
        int joinKind;
        bool reversed;
        QString from;
        QStringList amounts; // of the rows, in the order of the order ID
    };
    const std::vector<Case> cases = {
        {0,
         false,
         "([Orders] INNER JOIN [Customers] ON [Orders].[CustID] = [Customers].[ID])",
         {"5", "7", "12.5"}},
        {1,
         false,
         "([Orders] LEFT JOIN [Customers] ON [Orders].[CustID] = [Customers].[ID])",
         {"5", "7", "12.5", "4"}},
        {2,
         false,
         "([Orders] RIGHT JOIN [Customers] ON [Orders].[CustID] = [Customers].[ID])",
         {"<null>", "5", "7", "12.5"}},
        {7,
         false,
         "([Orders] RIGHT JOIN [Customers] ON [Orders].[CustID] = [Customers].[ID])",
         {"<null>", "5", "7", "12.5"}},
        {1,
         true,
         "([Orders] LEFT JOIN [Customers] ON [Customers].[ID] = [Orders].[CustID])",
         {"5", "7", "12.5", "4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        run("DELETE FROM [Report - Relation]");
        if (c.reversed)
            addRelation("Customers", "ID", "Orders", "CustID");
        else
            addRelation("Orders", "CustID", "Customers", "ID");
        const ReportSql sql = build({{3}, {1}, {4, false, false, true}}, {}, c.joinKind);
        EXPECT_EQ(sql.FromClause, c.from);
        EXPECT_EQ(sql.OrderByClause, "[Orders].[OrderID]");
        EXPECT_EQ(rowsOf(sql), c.amounts);
    }
}

TEST_F(ReportSqlTest, SortLevelsInOrderPrimarySecondaryTriary)
{
    // Position order within a level; a formula sorts by its column; a field at
    // two levels is listed twice; special and text fields add nothing.
    const ReportSql sql = build({{2, false, false, true},
                                 {9000, true},
                                 {0, true},
                                 {5, false, true},
                                 {3, true, true},
                                 {1, true}},
                                {}, 0);
    EXPECT_EQ(sql.OrderByClause, "[Orders].[Amount], [Customers].[Name], [Customers].[Name], "
                                 "[Orders].[Amount], [Customers].[City]");
}

TEST_F(ReportSqlTest, ConditionsOfQueryLines)
{
    struct Case {
        std::vector<LineShape> lines;
        QString where;
        QStringList names; // customers selected, in table order
    };
    const std::vector<Case> cases = {
        {{{1, "=", "  Ann  "}}, "[Customers].[Name] = 'Ann'", {"Ann"}},
        {{{11, " >= ", " 2 "}}, "[Customers].[ID] >= 2", {"O'Brien", "Cy"}},
        {{{11, "<>", "2.5e0"}}, "[Customers].[ID] <> 2.5e0", {"Ann", "O'Brien", "Cy"}},
        // The first line's joiner has no effect; an exact "AND" joins with AND.
        {{{1, "<>", "Ann", "OR"}, {2, "=", "York", " AND "}},
         "[Customers].[Name] <> 'Ann' AND [Customers].[City] = 'York'",
         {"O'Brien"}},
        {{{1, "=", "Ann"}, {2, "=", "Hull", "and"}},
         "[Customers].[Name] = 'Ann' OR [Customers].[City] = 'Hull'",
         {"Ann", "Cy"}},
        {{{1, "=", "Cy"}, {6, ">", "1", "OR"}},
         "[Customers].[Name] = 'Cy' OR  Sum([Orders].[Amount]) > 1",
         {}},
        {{{1, "LIKE", "*n*"}}, "[Customers].[Name] LIKE '*n*'", {"Ann", "O'Brien"}},
        {{{1, "=", "O'Brien"}}, "[Customers].[Name] = 'O''Brien'", {"O'Brien"}},
        // A quote cannot close the literal early and add a condition.
        {{{1, "=", "x' OR 'a'='a"}}, "[Customers].[Name] = 'x'' OR ''a''=''a'", {}},
        // Text formulas compare the value as typed, and a leading formula loses its blank.
        {{{5, "=", "Br "}}, "Mid$([Customers].[Name],  2,  3) = 'Br '", {}},
        {{{10, "=", "C"}}, "Left$([Customers].[Name],  1) = 'C'", {"Cy"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where.toStdString());
        const ReportSql sql = build({{1}}, c.lines);
        EXPECT_EQ(sql.WhereClause, c.where);
        if (c.where.contains("Sum(")) {
            // An aggregate cannot stand in a WHERE condition: the database refuses it.
            EXPECT_NE(errorNumberOf([&] { rowsOf(sql); }), 0);
        } else {
            EXPECT_EQ(rowsOf(sql), c.names);
        }
    }
}

// A line the statement cannot hold would let every record through: the
// statement is refused, naming the line as the query builder shows it.
TEST_F(ReportSqlTest, QueryLinesWithoutACatalogueRowOrAConditionAreRefusedByLine)
{
    struct Case {
        std::vector<LineShape> lines;
        QString text;
    };
    const QString noRow = QStringLiteral(
        "names a field the report database does not list, so the report cannot select its "
        "records.  Pick the field again in the query builder.");
    const QString noCondition = QStringLiteral(
        "tests a field that cannot be compared in a query, so the report cannot select its "
        "records.  Remove the line in the query builder.");
    const std::vector<Case> cases = {
        {{{77, "=", "x"}}, "Query line 1 (Field 77 = 'x') " + noRow},
        {{{1, "=", "Cy"}, {0, " = ", " Hull ", "OR"}}, "Query line 2 (Field 0 = 'Hull') " + noRow},
        {{{1, "=", "Cy"}, {2, "=", "York"}, {8, "LIKE", "O*", "OR"}},
         "Query line 3 (Field 8 LIKE 'O*') " + noCondition},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        model::collQuery query = queryOf(c.lines);
        for (model::clssQuery &line : query)
            line.Text = QStringLiteral(" Field %1 ").arg(line.Code);
        model::collFields fields = fieldsOf({{1}});
        try {
            buildReportSql(*db, fields, query, 0);
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrSyntaxInQuery);
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

TEST_F(ReportSqlTest, UnsafePiecesAreRefusedNotSpliced)
{
    struct Case {
        const char *what;
        IndexRow row; // catalogue row 50, when it has a table
        LineShape line;
        int error;
    };
    const std::vector<Case> cases = {
        {"numeric value with SQL", {}, {11, "=", "1 OR 1=1"}, rt::ErrSyntaxInQuery},
        {"numeric value empty", {}, {11, "=", "  "}, rt::ErrSyntaxInQuery},
        {"numeric value with a comma", {}, {11, "=", "1,5"}, rt::ErrSyntaxInQuery},
        {"numeric value too large for a number", {}, {11, "=", "1e999"}, rt::ErrSyntaxInQuery},
        {"numeric value with a line feed", {}, {11, "=", "5\n"}, rt::ErrSyntaxInQuery},
        {"operator with SQL", {}, {1, "= 'x' OR", "y"}, rt::ErrSyntaxInQuery},
        {"operator unknown", {}, {1, "!=", "y"}, rt::ErrSyntaxInQuery},
        {"field name with ]",
         {.id = 50, .table = "Customers", .field = "Name] FROM x; --"},
         {50, "=", "y"},
         rt::ErrSyntaxInQuery},
        {"table name with ]",
         {.id = 50, .table = "Cu]s", .field = "Name"},
         {50, "=", "y"},
         rt::ErrSyntaxInQuery},
        {"parameter not a number",
         {.id = 50,
          .table = "Customers",
          .field = "Name",
          .formula = true,
          .function = 3,
          .parameter1 = " 1) OR (1",
          .alias = "A"},
         {50, "=", "y"},
         rt::ErrSyntaxInQuery},
        {"parameter with a line feed",
         {.id = 50,
          .table = "Customers",
          .field = "Name",
          .formula = true,
          .function = 3,
          .parameter1 = " 1\n",
          .alias = "A"},
         {50, "=", "y"},
         rt::ErrSyntaxInQuery},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        run("DELETE FROM [Report - Index] WHERE ID = 50");
        if (!c.row.table.isEmpty())
            addItem(c.row);
        EXPECT_EQ(errorNumberOf([&] { build({{1}}, {c.line}); }), c.error);
    }
}

TEST_F(ReportSqlTest, AliasWithBracketIsRefused)
{
    addItem({.id = 50,
             .table = "Customers",
             .field = "Name",
             .formula = true,
             .function = 5,
             .alias = "A] , x AS [B"});
    EXPECT_EQ(errorNumberOf([&] { build({{50}}); }), rt::ErrSyntaxInQuery);
}

TEST_F(ReportSqlTest, AggregatesBesidePlainItemsAreGrouped)
{
    const ReportSql sql = build({{1, true}, {6}, {7}, {5}});
    EXPECT_EQ(sql.GroupByClause, "[Customers].[Name], Mid$([Customers].[Name],  2,  3)");
    EXPECT_EQ(rowsOf(sql), (QStringList{"Ann", "O'Brien"}));
    EXPECT_EQ(rowsOf(sql, 1), (QStringList{"12", "12.5"}));
    // Aggregates alone need no grouping.
    EXPECT_EQ(build({{6}, {7}}).GroupByClause, "");
    EXPECT_EQ(build({{1}, {2}}).GroupByClause, "");
}

TEST_F(ReportSqlTest, StatementPlacesEveryClause)
{
    ReportSql sql;
    sql.SelectList = "a";
    sql.FromClause = "[T]";
    sql.WhereClause = "b = 1";
    sql.GroupByClause = "a";
    sql.OrderByClause = "a";
    EXPECT_EQ(sql.statement(), "SELECT a FROM [T] WHERE b = 1 GROUP BY a ORDER BY a");
    EXPECT_EQ(sql.statement("b = 1 AND c = 2"),
              "SELECT a FROM [T] WHERE b = 1 AND c = 2 GROUP BY a ORDER BY a");
    EXPECT_EQ(sql.statement(""), "SELECT a FROM [T] GROUP BY a ORDER BY a");
}

TEST_F(ReportSqlTest, NoDataFieldAndNoQueryLineBuildsNoFromClause)
{
    const ReportSql sql = build({{0}, {-1}, {9000}, {77}});
    EXPECT_EQ(sql.SelectList, "");
    EXPECT_FALSE(sql.fromBuilt);
    EXPECT_EQ(sql.FromClause, "");
}

TEST_F(ReportSqlTest, QueryLineAloneNamesItsTable)
{
    const ReportSql sql = build({{0}}, {{2, "=", "Leeds"}});
    EXPECT_TRUE(sql.fromBuilt);
    EXPECT_EQ(sql.FromClause, "[Customers]");
}

// Tables A to K, each with a column Id; every table is linked to A.
class ManyTablesTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        for (int i = 0; i < 11; ++i) {
            const QString t = QString(QChar(u'A' + i));
            run(QStringLiteral("CREATE TABLE %1 (Id LONG, Link LONG)").arg(t));
            run(QStringLiteral("INSERT INTO %1 VALUES (1, 1)").arg(t));
            addItem({i + 1, t, "Id"});
        }
    }

    ReportSql buildFirst(int n)
    {
        std::vector<FieldShape> shapes;
        for (int i = 1; i <= n; ++i)
            shapes.push_back({i});
        model::collFields fields = fieldsOf(shapes);
        return buildReportSql(*db, fields, {}, 0);
    }
};

TEST_F(ManyTablesTest, TenTablesJoinAndAnEleventhFails)
{
    for (int i = 1; i < 11; ++i)
        addRelation(QString(QChar(u'A' + i)), "Link", "A", "Id");
    const ReportSql ten = buildFirst(10);
    EXPECT_TRUE(ten.FromClause.startsWith("((((((((([A] INNER JOIN [B] ON [B].[Link] = [A].[Id])"));
    EXPECT_TRUE(ten.FromClause.endsWith(" INNER JOIN [J] ON [J].[Link] = [A].[Id])"));
    auto rs = db->openRecordset(ten.statement(), db::dbOpenSnapshot);
    EXPECT_FALSE(rs->isEOF());
    EXPECT_EQ(errorNumberOf([&] { buildFirst(11); }), rt::ErrSubscriptOutOfRange);
}

TEST_F(ManyTablesTest, ChainsAndTablesLinkedTwiceJoinEachTableOnce)
{
    // B-A, C-B and C-A: C is joined once, on the first pair in list order.
    addRelation("B", "Link", "A", "Id");
    addRelation("C", "Link", "B", "Id");
    addRelation("C", "Id", "A", "Link");
    EXPECT_EQ(buildFirst(3).FromClause,
              "(([A] INNER JOIN [B] ON [B].[Link] = [A].[Id]) INNER JOIN [C] ON [C].[Id] = "
              "[A].[Link])");
}

TEST_F(ManyTablesTest, TableLinkedOnlyToALaterTableStillJoins)
{
    // B is linked only to C, which comes after it in the list.
    addRelation("C", "Link", "A", "Id");
    addRelation("B", "Id", "C", "Id");
    const ReportSql sql = buildFirst(3);
    EXPECT_EQ(sql.FromClause, "(([A] INNER JOIN [C] ON [C].[Link] = [A].[Id]) INNER JOIN [B] ON "
                              "[B].[Id] = [C].[Id])");
    auto rs = db->openRecordset(sql.statement(), db::dbOpenSnapshot);
    EXPECT_FALSE(rs->isEOF());
}

TEST_F(ManyTablesTest, UnrelatedTableFailsWithItsName)
{
    addRelation("B", "Link", "A", "Id");
    try {
        buildFirst(3);
        FAIL() << "no error";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrSyntaxInQuery);
        EXPECT_TRUE(e.text().contains("\"C\"")) << e.text().toStdString();
    }
}

TEST_F(ReportSqlTest, BuildReportSqlOpensTheReportDatabaseOfTheOptions)
{
    model::Layout layout;
    layout.ReportFields = fieldsOf({{3}, {1, true}, {77}});
    layout.CurrentQuery = queryOf({{3, ">", "6"}});
    layout.ReportOptions.DatabasePath[1] = db->name();
    layout.ReportOptions.JoinKind = 1;

    std::shared_ptr<db::Database> reportDb;
    QString select, from = "kept", where, order, group;
    report::BuildReportSQL(layout, reportDb, select, from, where, order, group);
    ASSERT_TRUE(reportDb);
    EXPECT_EQ(reportDb->name(), db->name());
    EXPECT_EQ(select, "[Orders].[Amount], [Customers].[Name]");
    EXPECT_EQ(from, "([Orders] LEFT JOIN [Customers] ON [Orders].[CustID] = [Customers].[ID])");
    EXPECT_EQ(where, "[Orders].[Amount] > 6");
    EXPECT_EQ(order, "[Customers].[Name]");
    EXPECT_EQ(layout.ReportFields.Item(3).Code, 77);

    // Nothing in the catalogue: the from clause stays as the caller passed it.
    layout.ReportFields = fieldsOf({{0}});
    layout.CurrentQuery = model::collQuery();
    from = "kept";
    report::BuildReportSQL(layout, reportDb, select, from, where, order, group);
    EXPECT_EQ(from, "kept");
    EXPECT_EQ(select, "");

    layout.ReportOptions.DatabasePath[1] = dir.filePath("missing.mdb");
    EXPECT_EQ(errorNumberOf([&] {
                  report::BuildReportSQL(layout, reportDb, select, from, where, order, group);
              }),
              rt::ErrCouldNotFindFile);
}

} // namespace
