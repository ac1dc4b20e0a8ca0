/*
 * Defines the three catalogue tables in code, adds them to a database and recognises them by name.
 * Each definition is built afresh on request, and the create functions append exactly that
 * definition. The relation step uses its definition a second time, for column order and length
 * limits, so a change here also changes what that step accepts.
 */
#include "setup/catalogtables.h"

namespace setup {

// For the text columns the last argument is the longest text allowed; for the Integer and Boolean
// columns it is the storage size in bytes.
db::TableDef reportIndexTableDef()
{
    db::TableDef def;
    def.name = ReportIndexTable;
    def.createField(QStringLiteral("ID"), db::dbInteger, 2);
    def.createField(QStringLiteral("Database"), db::dbText, 255);
    def.createField(QStringLiteral("Field"), db::dbText, 50);
    def.createField(QStringLiteral("Table"), db::dbText, 50);
    def.createField(QStringLiteral("Text"), db::dbText, 50);
    def.createField(QStringLiteral("Default Length"), db::dbInteger, 2);
    def.createField(QStringLiteral("Mask"), db::dbText, 50);
    def.createField(QStringLiteral("Numeric"), db::dbBoolean, 1);
    def.createField(QStringLiteral("Is Text Date"), db::dbBoolean, 1);
    def.createField(QStringLiteral("Formula Flag"), db::dbBoolean, 1);
    def.createField(QStringLiteral("Alias Name"), db::dbText, 50);
    def.createField(QStringLiteral("Function Code"), db::dbInteger, 2);
    def.createField(QStringLiteral("Parameter 1"), db::dbText, 50);
    def.createField(QStringLiteral("Parameter 2"), db::dbText, 50);
    def.createField(QStringLiteral("Parameter 3"), db::dbText, 50);
    return def;
}

// Field order matters beyond the layout: writeRelationRow and overlongRelationColumn pair values
// with these fields by position, so a reordering must be repeated in the list AskTableRelation
// builds. Database paths are limited to 120 characters here, against 255 in "Report - Index".
db::TableDef reportRelationTableDef()
{
    db::TableDef def;
    def.name = ReportRelationTable;
    def.createField(QStringLiteral("Database1"), db::dbText, 120);
    def.createField(QStringLiteral("Database2"), db::dbText, 120);
    def.createField(QStringLiteral("Table1"), db::dbText, 50);
    def.createField(QStringLiteral("Table2"), db::dbText, 50);
    def.createField(QStringLiteral("Field1"), db::dbText, 50);
    def.createField(QStringLiteral("Field2"), db::dbText, 50);
    return def;
}

db::TableDef reportLabelsTableDef()
{
    db::TableDef def;
    def.name = ReportLabelsTable;
    def.createField(QStringLiteral("Label Description"), db::dbText, 50);
    // These eight measurements share the type Single, so they are created in a loop, in the order
    // listed; no size is passed for them or for "Paper Size".
    for (const char *name : {"Left Margin", "Top Margin", "Height", "Width", "Across", "Down",
                             "Horizontal Gap", "Vertical Gap"})
        def.createField(QString::fromLatin1(name), db::dbSingle);
    def.createField(QStringLiteral("Paper Size"), db::dbInteger);
    return def;
}

void createReportIndexTable(db::Database &database)
{
    database.appendTableDef(reportIndexTableDef());
}

void createReportRelationTable(db::Database &database)
{
    database.appendTableDef(reportRelationTableDef());
}

void createReportLabelsTable(db::Database &database)
{
    database.appendTableDef(reportLabelsTableDef());
}

// The names are compared exactly, so a table whose name differs only in case is not taken for a
// catalogue table.
bool isCatalogueTable(const QString &name)
{
    return name == ReportIndexTable || name == ReportRelationTable || name == ReportLabelsTable;
}

// "MSys" is the prefix of the Jet engine's own system tables, such as MSysObjects. The match is
// case-sensitive, so a table named "msysNotes" is not skipped.
bool isSkippedTable(const QString &name)
{
    return name.startsWith(QStringLiteral("MSys"), Qt::CaseSensitive) || isCatalogueTable(name);
}

} // namespace setup
