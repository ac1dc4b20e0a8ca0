/*
 * Creates the three catalogue tables in a fresh report database and compares their names and
 * columns with literal lists, then checks which table names setup::isSkippedTable leaves out. The
 * lists are ordered, so moving a column fails the test just as a changed type or size does.
 */
#include "setupfixture.h"

#include <gtest/gtest.h>

namespace {

// Flattens each field to name:type:size with the type as its number, so a 50-character text column
// such as Mask reads "Mask:10:50".
QStringList describe(const db::TableDef &def)
{
    QStringList out;
    for (const db::FieldDef &f : def.fields)
        out.append(QStringLiteral("%1:%2:%3").arg(f.name).arg(f.type).arg(f.size));
    return out;
}

TEST(CatalogTables, CreatedWithTheirColumnsTypesAndSizes)
{
    setuptest::ReportDatabase report;
    setup::createReportIndexTable(*report.database);
    setup::createReportRelationTable(*report.database);
    setup::createReportLabelsTable(*report.database);

    // The names come back in the order of the three create calls above.
    EXPECT_EQ(report.database->tableNames(),
              (QStringList{"Report - Index", "Report - Relation", "Report - Labels"}));
    EXPECT_EQ(describe(report.table("Report - Index")),
              (QStringList{"ID:3:2", "Database:10:255", "Field:10:50", "Table:10:50", "Text:10:50",
                           "Default Length:3:2", "Mask:10:50", "Numeric:1:1", "Is Text Date:1:1",
                           "Formula Flag:1:1", "Alias Name:10:50", "Function Code:3:2",
                           "Parameter 1:10:50", "Parameter 2:10:50", "Parameter 3:10:50"}));
    EXPECT_EQ(describe(report.table("Report - Relation")),
              (QStringList{"Database1:10:120", "Database2:10:120", "Table1:10:50", "Table2:10:50",
                           "Field1:10:50", "Field2:10:50"}));
    EXPECT_EQ(describe(report.table("Report - Labels")),
              (QStringList{"Label Description:10:50", "Left Margin:6:4", "Top Margin:6:4",
                           "Height:6:4", "Width:6:4", "Across:6:4", "Down:6:4",
                           "Horizontal Gap:6:4", "Vertical Gap:6:4", "Paper Size:3:2"}));
}

TEST(CatalogTables, SkipsEngineTablesByExactPrefixAndCatalogueByExactName)
{
    // Case counts in both rules: "MSysObjects" is skipped but "msysObjects" is not. The bare
    // prefix "MSys" is enough, whereas a catalogue name must match to the end, so one trailing
    // space makes "Report - Index " an ordinary table.
    const struct {
        const char *name;
        bool skipped;
    } cases[] = {
        {"MSysObjects", true},      {"MSys", true},
        {"msysObjects", false},     {"MSYSThing", false},
        {"Report - Index", true},   {"Report - Relation", true},
        {"Report - Labels", true},  {"report - index", false},
        {"Report - Index ", false}, {"Stock", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(setup::isSkippedTable(QString::fromLatin1(c.name)), c.skipped) << c.name;
}

} // namespace
