#include "db/recordset.h"
#include "report/fields/fieldvalue.h"
#include "report/reportfixture.h"

#include <vector>

using namespace reporttest;
using report::GetFieldValue;

namespace {

model::clssFields fieldOf(int code, const QString &mask = QStringLiteral(" "),
                          const QString &text = QStringLiteral("caption"))
{
    model::clssFields f;
    f.Code = std::int16_t(code);
    f.Mask = mask;
    f.Text = text;
    return f;
}

using FieldValueTest = ReportFixture;

TEST_F(FieldValueTest, EachKindOfColumnPrintsThroughItsMask)
{
    struct Case {
        QString type;
        QString stored;
        bool numeric;
        bool textDate;
        QString mask;
        QString printed;
        double contribution;
    };
    const std::vector<Case> cases = {
        {"TEXT(50)", "'  Widget  '", false, false, " ", "Widget", 1},
        {"TEXT(50)", "'abc'", false, false, ">", "ABC", 1},
        {"TEXT(50)", "NULL", false, false, " ", "", 1},
        {"DOUBLE", "1234.5", true, false, "###,###,##0.00", "1,234.50", 1234.5},
        {"DOUBLE", "-3", true, false, "0.00", "-3.00", -3},
        {"LONG", "42", true, false, " ", "42", 42},
        {"DOUBLE", "NULL", true, false, "0.00", "", 0},
        {"CURRENCY", "19.99", true, false, "$0.00", "$19.99", 19.99},
        // Whole numbers and amounts show and add up as their texts would: the
        // decimal digits round, half away from zero, not the binary value.
        {"CURRENCY", "2.675", true, false, "0.00", "2.68", 2.675},
        {"CURRENCY", "-0.25", true, false, "0.0", "-0.3", -0.25},
        {"CURRENCY", "0.0001", true, false, "0.0000", "0.0001", 0.0001},
        {"CURRENCY", "-0.00004", true, false, "0.0000", "0.0000", 0},
        {"CURRENCY", "900719925474.0993", true, false, "#,##0.00", "900,719,925,474.10",
         900719925474.0993},
        {"CURRENCY", "NULL", true, false, "0.00", "", 0},
        {"LONG", "-1234567", true, false, "#,##0", "-1,234,567", -1234567},
        {"LONG", "0", true, false, "0.00;(0.00);\"none\"", "none", 0},
        {"LONG", "-5", true, false, "0.00;(0.00)", "(5.00)", -5},
        {"SHORT", "-32768", true, false, "0", "-32768", -32768},
        {"LONG", "12", false, false, "000", "012", 1},
        {"LONG", "'abc'", true, false, "0.00", "abc", 0},
        // A number the catalogue does not call numeric counts the record.
        {"DOUBLE", "8", false, false, "0", "8", 1},
        {"DATETIME", "#12/31/1998#", false, false, "mm/dd/yyyy", "12/31/1998", 1},
        // A date column keeps its date only.
        {"DATETIME", "#12/31/1998 10:45#", false, false, "mm/dd/yyyy hh:nn", "12/31/1998 00:00", 1},
        {"DATETIME", "NULL", false, false, "mm/dd/yyyy", "", 1},
        {"TEXT(12)", "'19981231'", false, true, "mm/dd/yyyy", "12/31/1998", 1},
        {"TEXT(12)", "' 2400 '", false, true, "hh:mm", "23:59", 1},
        {"TEXT(12)", "'00000000'", false, true, "mm/dd/yyyy", "", 1},
        {"YESNO", "True", false, false, " ", "True", 1},
        {"YESNO", "False", false, false, " ", "False", 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE((c.type + " " + c.stored + " " + c.mask).toStdString());
        const QString table = QStringLiteral("C%1").arg(i);
        run(QStringLiteral("CREATE TABLE %1 (X %2)").arg(table, c.type));
        run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, c.stored));
        addItem({.id = int(i) + 1,
                 .table = table,
                 .field = "X",
                 .numeric = c.numeric,
                 .textDate = c.textDate});
        auto rs = db->openRecordset(QStringLiteral("SELECT [%1].[X] FROM [%1]").arg(table),
                                    db::dbOpenSnapshot);
        model::clssFields f = fieldOf(int(i) + 1, c.mask);
        QString value = "stale";
        GetFieldValue(*db, *rs, f, value);
        EXPECT_EQ(value, c.printed);
        EXPECT_EQ(f.ThisValue, c.printed);
        EXPECT_DOUBLE_EQ(f.CurrentTotal, c.contribution);
        EXPECT_DOUBLE_EQ(f.SubTotal1, c.contribution);
        EXPECT_DOUBLE_EQ(f.SubTotal2, c.contribution);
        EXPECT_DOUBLE_EQ(f.GrandTotal, c.contribution);
    }
}

TEST_F(FieldValueTest, FormulasReadTheirAliasWithoutTheMask)
{
    runAll({"CREATE TABLE T (Name TEXT(50), Amount DOUBLE)",
            "INSERT INTO T VALUES ('  Widget ', 1234.5)"});
    addItem({.id = 1,
             .table = "T",
             .field = "Amount",
             .numeric = true,
             .formula = true,
             .function = 4,
             .alias = "Total"});
    addItem({.id = 2,
             .table = "T",
             .field = "Name",
             .formula = true,
             .function = 3,
             .parameter1 = " 3",
             .alias = "Initial"});
    auto rs = db->openRecordset(
        "SELECT Sum([T].[Amount])  AS [Total] ,  Left$([T].[Name],  3)  AS [Initial]  FROM [T]",
        db::dbOpenSnapshot);

    model::clssFields total = fieldOf(1, "###,##0.00");
    model::clssFields initial = fieldOf(2, " >");
    QString value;
    GetFieldValue(*db, *rs, total, value);
    EXPECT_EQ(value, "1234.5");
    EXPECT_DOUBLE_EQ(total.CurrentTotal, 1234.5);
    GetFieldValue(*db, *rs, initial, value);
    EXPECT_EQ(value, "W");
    EXPECT_DOUBLE_EQ(initial.CurrentTotal, 1);
}

TEST_F(FieldValueTest, RunningTotalsAndValuesOverRecords)
{
    runAll({"CREATE TABLE Sales (Region TEXT(10), Amount DOUBLE)",
            "INSERT INTO Sales VALUES ('A', 5)", "INSERT INTO Sales VALUES ('A', 7)",
            "INSERT INTO Sales VALUES ('B', 4)"});
    addItem({1, "Sales", "Region"});
    addItem({.id = 2, .table = "Sales", .field = "Amount", .numeric = true});
    auto rs = db->openRecordset("SELECT [Sales].[Region], [Sales].[Amount] FROM [Sales]",
                                db::dbOpenSnapshot);

    std::vector<model::clssFields> fields = {
        fieldOf(1), fieldOf(2, "0.00"), fieldOf(0, " ", "  Total  "), fieldOf(-1, " ", " Heading "),
        fieldOf(9006, " ", " Count ")};
    struct Expected {
        QString value;
        QString last;
        double current;
        double total;
    };
    // Per record, per field.
    const std::vector<std::vector<Expected>> expected = {
        {{"A", "", 1, 1},
         {"5.00", "", 5, 5},
         {"Total", "", 0, 0},
         {"Heading", "", 1, 1},
         {"Count", "", 1, 1}},
        {{"A", "A", 1, 2},
         {"7.00", "5.00", 7, 12},
         {"Total", "Total", 0, 0},
         {"Heading", "Heading", 1, 2},
         {"Count", "Count", 1, 2}},
        {{"B", "A", 1, 3},
         {"4.00", "7.00", 4, 16},
         {"Total", "Total", 0, 0},
         {"Heading", "Heading", 1, 3},
         {"Count", "Count", 1, 3}},
    };
    for (size_t r = 0; r < expected.size(); ++r, rs->MoveNext()) {
        for (size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "record " << r << " field " << i);
            QString value;
            GetFieldValue(*db, *rs, fields[i], value);
            const Expected &e = expected[r][i];
            EXPECT_EQ(value, e.value);
            EXPECT_EQ(fields[i].ThisValue, e.value);
            EXPECT_EQ(fields[i].LastValue, e.last);
            EXPECT_DOUBLE_EQ(fields[i].CurrentTotal, e.current);
            EXPECT_DOUBLE_EQ(fields[i].SubTotal1, e.total);
            EXPECT_DOUBLE_EQ(fields[i].SubTotal2, e.total);
            EXPECT_DOUBLE_EQ(fields[i].GrandTotal, e.total);
        }
    }
}

TEST_F(FieldValueTest, ErrorsOutsideTextDatesRiseToTheCaller)
{
    runAll({"CREATE TABLE T (Name TEXT(50))", "INSERT INTO T VALUES ('x')"});
    addItem({1, "T", "Missing"});
    addItem({.id = 2,
             .table = "T",
             .field = "Name",
             .formula = true,
             .function = 3,
             .parameter1 = " 1",
             .alias = "NoSuchAlias"});
    auto rs = db->openRecordset("SELECT [T].[Name] FROM [T]", db::dbOpenSnapshot);
    for (int code : {1, 2}) {
        SCOPED_TRACE(code);
        model::clssFields f = fieldOf(code);
        QString value;
        EXPECT_EQ(errorNumberOf([&] { GetFieldValue(*db, *rs, f, value); }),
                  rt::ErrItemNotInCollection);
    }
    // A report database without its catalogue.
    auto bare = db::Database::create(dir.filePath("bare.mdb"));
    model::clssFields f = fieldOf(1);
    QString value;
    EXPECT_NE(errorNumberOf([&] { GetFieldValue(*bare, *rs, f, value); }), 0);
}

} // namespace
