/*
 * Builds the texts of the set-up's failure messages and shows each one through gui::MsgBox with an
 * OK button alone, so no function hands a choice back to its caller. The place named in a message
 * comes in as ready text, in the form fieldPlace gives it. Errors arrive as rt::RuntimeError and
 * go through errorDescription here, save in showStepEnded, which takes text already made. Nothing
 * is kept between calls.
 */
#include "setup/wizardmessages.h"

#include "gui/messages.h"
#include "runtime/error.h"
#include "setup/indexrows.h"

namespace setup {

namespace {

const QString Warning = QStringLiteral("WARNING");

} // namespace

QString errorDescription(const rt::RuntimeError &error)
{
    // Number 11 with the text "Division by zero" gives "11: Division by zero".
    return QString::number(error.number()) + QStringLiteral(": ") + error.text();
}

QString fieldPlace(const QString &table, const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("the table '%1'").arg(table);
    // Both names go in with one arg call, so a "%2" inside a field name is not taken for the
    // second placeholder.
    return QStringLiteral("the field '%1' of the table '%2'").arg(field, table);
}

void showAnswerRejected(const QString &place, const QString &column, const rt::RuntimeError &error)
{
    QString text = QStringLiteral("The answer for %1 could not be stored (%2).")
                       .arg(place, errorDescription(error));
    // An empty column means that no single column is to blame, and the sentence about it is left
    // out.
    if (!column.isEmpty())
        text += QStringLiteral("  It does not fit into the column '%1'.").arg(column);
    text += QStringLiteral(
        "  Please answer the question again, or go back to change an earlier answer.");
    gui::MsgBox(text, gui::vbOKOnly | gui::vbExclamation, Warning);
}

void showStepEnded(const QString &place, const QString &error)
{
    gui::MsgBox(
        QStringLiteral("The questions about %1 were ended by an error (%2).  The answers given "
                       "before it are kept.")
            .arg(place, error),
        gui::vbOKOnly | gui::vbExclamation, Warning);
}

void showReservedId(const QString &place, int id)
{
    // The limit quoted comes from FirstReservedId and is itself a reserved number, so the text
    // follows that constant if it changes.
    gui::MsgBox(
        QStringLiteral("No more items can be added to the catalogue for %1: it would get the "
                       "number %2, and numbers from %3 up are not data fields.  The questions "
                       "about this table end here.")
            .arg(place)
            .arg(id)
            .arg(FirstReservedId),
        gui::vbOKOnly | gui::vbExclamation, Warning);
}

void showDatabaseMissing()
{
    // Passes neither the exclamation style nor the Warning title that the other messages here use.
    gui::MsgBox(QStringLiteral("The Database you've selected does not exist.  Use [Edit]-[Report "
                               "Options] to locate the database."),
                gui::vbOKOnly, QString());
}

void showDatabaseNotOpened(const QString &path, const rt::RuntimeError &error)
{
    gui::MsgBox(QStringLiteral("The Database '%1' could not be opened (%2).  Use [Edit]-[Report "
                               "Options] to locate the database.")
                    .arg(path, errorDescription(error)),
                gui::vbOKOnly | gui::vbExclamation, Warning);
}

void showTableNotCreated(const QString &table, const QString &path, const rt::RuntimeError &error)
{
    gui::MsgBox(QStringLiteral("The table '%1' could not be added to the Database '%2' (%3).  The "
                               "configuration ends here.")
                    .arg(table, path, errorDescription(error)),
                gui::vbOKOnly | gui::vbExclamation, Warning);
}

void showCatalogueNotOpened(const QString &table, const rt::RuntimeError &error)
{
    gui::MsgBox(QStringLiteral("The table '%1' could not be opened for writing (%2).  The "
                               "configuration ends here.")
                    .arg(table, errorDescription(error)),
                gui::vbOKOnly | gui::vbExclamation, Warning);
}

} // namespace setup
