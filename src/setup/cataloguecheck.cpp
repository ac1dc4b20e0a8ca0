/*
 * Decides for each of the three catalogue tables, in a fixed order, whether it has to be made,
 * going by the presence of its name and not by its contents. Index rows are gathered table by
 * table and relation rows pair by pair, each through one recordset opened on the new table. A
 * refusal, or a table that cannot be created or opened, ends the whole check, so the tables after
 * it are not offered. The helpers show their own messages and report failure by false or null, so
 * callers just stop.
 */
#include "setup/cataloguecheck.h"

#include "gui/messages.h"
#include "model/globals.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "setup/asktablefields.h"
#include "setup/asktablerelation.h"
#include "setup/catalogtables.h"
#include "setup/frmrptwizard.h"
#include "setup/wizardmessages.h"

#include <QStringList>

namespace setup {

namespace {

const QString AlterQuestion = QStringLiteral(
    "You have selected a database that has not been configured for the marlowick.  If you "
    "continue the marlowick will guide you through the configuration process.  You should be "
    "aware that this process will not change the structure of any of the existing tables in your "
    "database, however, it will add three tables to the database.  You can delete these tables "
    "via Microsoft Access later if you like.  Do you wish to continue?");

// Letter case counts, as it does in isCatalogueTable: a table named "report - index" is not taken
// for the index table.
bool hasTableExactly(db::Database &database, const QString &name)
{
    return database.tableNames().contains(name, Qt::CaseSensitive);
}

// Asked afresh before each missing table, so a database with none of the three can bring the same
// question up three times. Any answer but Yes is a refusal.
bool userAgrees()
{
    return gui::MsgBox(AlterQuestion, gui::vbYesNo | gui::vbQuestion,
                       QStringLiteral("ALTER DATABASE?")) == gui::vbYes;
}

// Creates the table, or tells the user why not; false ends the check.
bool created(db::Database &database, const QString &path, const QString &table,
             void (*create)(db::Database &))
{
    try {
        create(database);
        return true;
    } catch (const rt::RuntimeError &e) {
        showTableNotCreated(table, path, e);
        return false;
    }
}

std::unique_ptr<db::Recordset> openRows(db::Database &database, const QString &table)
{
    try {
        // The catalogue names hold spaces and a hyphen, so the SQL needs the brackets around them.
        return database.openRecordset(
            QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]"), db::dbOpenDynaset);
    } catch (const rt::RuntimeError &e) {
        showCatalogueNotOpened(table, e);
        return nullptr;
    }
}

// The table at a position of the collection; an error is told and skips that table.
bool tableAt(db::Database &database, const QStringList &names, int i, db::TableDef &def)
{
    // def is assigned only when the fetch succeeds; after false the caller must not use it.
    try {
        def = database.tableDef(names[i]);
        return true;
    } catch (const rt::RuntimeError &e) {
        showStepEnded(fieldPlace(names[i], QString()), errorDescription(e));
        return false;
    }
}

// False means the table could not be made or opened. What the user answers in the wizard has no
// say in the result.
bool fillIndex(db::Database &database, const QString &path, WizardDialog &wizard)
{
    if (!created(database, path, ReportIndexTable, createReportIndexTable))
        return false;
    std::unique_ptr<db::Recordset> rows = openRows(database, ReportIndexTable);
    if (!rows)
        return false;
    // The collection is read once, so it includes the table just made.
    const QStringList names = database.tableNames();
    for (int i = 0; i < names.size(); ++i) {
        db::TableDef table;
        // The name is tested first, so a skipped table is never fetched and can raise no message.
        if (isSkippedTable(names[i]) || !tableAt(database, names, i, table))
            continue;
        // Returns nothing: when the questions of one table end early, the loop still goes on to
        // the next table.
        AskTableFields(table, *rows, database, wizard, path);
    }
    return true;
}

bool fillRelation(db::Database &database, const QString &path, WizardDialog &wizard)
{
    if (!created(database, path, ReportRelationTable, createReportRelationTable))
        return false;
    std::unique_ptr<db::Recordset> rows = openRows(database, ReportRelationTable);
    if (!rows)
        return false;
    const QStringList names = database.tableNames();
    for (int i = 0; i < names.size(); ++i) {
        db::TableDef first;
        if (isSkippedTable(names[i]) || !tableAt(database, names, i, first))
            continue;
        // Starting after i gives each pair once and no table with itself: A, B and C are asked as
        // A-B, A-C and B-C. A single user table leaves the relation table empty.
        for (int j = i + 1; j < names.size(); ++j) {
            db::TableDef second;
            if (isSkippedTable(names[j]) || !tableAt(database, names, j, second))
                continue;
            AskTableRelation(first, second, *rows, path, path, wizard);
        }
    }
    return true;
}

} // namespace

void CheckDatabaseforReportData(const CatalogueCheckContext &context)
{
    const QString path = model::CurrentLayout.ReportOptions.DatabasePath[1];
    if (!rt::FileExists(path)) {
        showDatabaseMissing();
        return;
    }
    std::shared_ptr<db::Database> database;
    try {
        database = db::Database::open(path);
    } catch (const rt::RuntimeError &e) {
        // The window keeps what it had, and nothing is done to a database the user did not name.
        showDatabaseNotOpened(path, e);
        return;
    }
    *context.reportDb = database;
    // From here on the window already holds the new database, whatever the user answers below. The
    // caller must have set both reportDb and wizard; only showLabelStyles may be left empty.
    WizardDialog &wizard = *context.wizard;

    if (!hasTableExactly(*database, ReportIndexTable)) {
        if (!userAgrees() || !fillIndex(*database, path, wizard))
            return;
    }
    if (!hasTableExactly(*database, ReportRelationTable)) {
        if (!userAgrees() || !fillRelation(*database, path, wizard))
            return;
    }
    if (hasTableExactly(*database, ReportLabelsTable) || !userAgrees())
        return;
    if (!created(*database, path, ReportLabelsTable, createReportLabelsTable))
        return;
    if (context.showLabelStyles)
        context.showLabelStyles();
    else
        showLabelStylesDialog();
}

void CheckDatabaseforReportData(std::shared_ptr<db::Database> &reportDb)
{
    // showLabelStyles stays empty here, which selects the program's own dialog.
    CatalogueCheckContext context;
    context.reportDb = &reportDb;
    context.wizard = &RptWizard();
    CheckDatabaseforReportData(context);
}

} // namespace setup
