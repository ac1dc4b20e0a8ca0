/*
 * Asks whether two tables are related and by which columns, and stores the answer as one row of
 * "Report - Relation". A small state variable drives the loop: the yes/no question leads to the
 * column question, and "<< Back" there returns to the first. The row's values are matched to the
 * table definition by position, both when writing and when looking for a column that is too long.
 * A column name that does not fit asks again; any other runtime error is shown and ends the step
 * without reaching the caller.
 */
#include "setup/asktablerelation.h"

#include "runtime/error.h"
#include "setup/catalogtables.h"
#include "setup/wizardmessages.h"

namespace setup {

namespace {

enum class RelationQuestion { Related, Columns, Done };

// The first column of the row longer than its column of "Report - Relation".
QString overlongRelationColumn(const QStringList &values)
{
    // Reports the first overlong value in definition order, so a table name that is too long is
    // found before a field name. An empty result means that every value given fits.
    const db::TableDef def = reportRelationTableDef();
    for (int i = 0; i < def.fields.size() && i < values.size(); ++i)
        if (values[i].size() > def.fields[i].size)
            return def.fields[i].name;
    return QString();
}

// Expects one value for each defined field, in the definition's order, as the list is indexed
// without a length check.
void writeRelationRow(db::Recordset &rows, const QStringList &values)
{
    const db::TableDef def = reportRelationTableDef();
    rows.AddNew();
    try {
        for (int i = 0; i < def.fields.size(); ++i)
            rows.setField(def.fields[i].name, rt::Value::string(values[i]));
        rows.Update();
    } catch (...) {
        // A row left half added would still be pending when the columns are asked again, so it is
        // cancelled first. The rethrow hands the same error to the caller, which decides whether
        // to retry.
        if (rows.editMode() != 0)
            rows.CancelUpdate();
        throw;
    }
}

RelationQuestion askRelated(WizardDialog &wizard, const QString &a, const QString &b)
{
    wizard.hideDialog();
    // The layout and the preset answer are set on each visit, since coming back from the column
    // question finds the dialog in its two-table layout.
    wizard.setButtonType(LayoutYesNo);
    wizard.setButtonResponse(AnswerYes);
    wizard.setExplaination(QStringLiteral("Is there a relationship between '") + a +
                           QStringLiteral("' and '") + b + QStringLiteral("'?"));
    wizard.setTextLabel(QString());
    // A close goes on with the preset Yes; so does "<< Back", which has nowhere to go.
    if (wizard.showModal() == ShowResult::Answered && wizard.ButtonResponse() == AnswerNo)
        return RelationQuestion::Done;
    return RelationQuestion::Columns;
}

} // namespace

void AskTableRelation(const db::TableDef &firstTable, const db::TableDef &secondTable,
                      db::Recordset &relationRows, const QString &firstDatabase,
                      const QString &secondDatabase, WizardDialog &wizard)
{
    const QString a = firstTable.name;
    const QString b = secondTable.name;
    const QString place = QStringLiteral("the tables '%1' and '%2'").arg(a, b);
    RelationQuestion question = RelationQuestion::Related;
    try {
        while (question != RelationQuestion::Done) {
            if (question == RelationQuestion::Related) {
                question = askRelated(wizard, a, b);
                continue;
            }
            wizard.setButtonType(LayoutTwoTables);
            wizard.setTable1(a);
            wizard.setTable2(b);
            wizard.setExplaination(QStringLiteral("Select the fields from Table '") + a +
                                   QStringLiteral("' and the field from Table '") + b +
                                   QStringLiteral("' That links the two tables together."));
            wizard.setTextLabel(QString());
            // A close chose nothing for this pair: the entries of an earlier question are not
            // taken.
            if (wizard.showModal() == ShowResult::Closed)
                return;
            if (wizard.ButtonResponse() == AnswerBack) {
                question = RelationQuestion::Related;
                continue;
            }
            const QString field1 = wizard.Field1();
            const QString field2 = wizard.Field2();
            // Confirming with either column unchosen ends the step, and no row is written.
            if (field1.isEmpty() || field2.isEmpty())
                return;
            // The order must follow reportRelationTableDef: both databases, both tables, both
            // fields.
            const QStringList values{firstDatabase, secondDatabase, a, b, field1, field2};
            try {
                writeRelationRow(relationRows, values);
                return;
            } catch (const rt::RuntimeError &e) {
                // With a 60-character name for the first column, the limit of 50 gives "Field1"
                // and the question is repeated. The throw below leaves this handler for the outer
                // catch, which shows the error and ends the step.
                const QString column = overlongRelationColumn(values);
                // Only the two columns are answers; a path or table name too long cannot be mended
                // here.
                if (e.number() != rt::ErrFieldTooSmall ||
                    (column != QStringLiteral("Field1") && column != QStringLiteral("Field2")))
                    throw;
                // The state is still Columns here, so the loop shows the column question again.
                showAnswerRejected(place, column, e);
            }
        }
    } catch (const rt::RuntimeError &e) {
        showStepEnded(place, errorDescription(e));
    }
}

} // namespace setup
