/*
 * Supplies the entries of the wizard's lists: two fixed sets of formulas, and column names read
 * from a database.
 */
#include "setup/wizardlists.h"

#include "db/database.h"

namespace setup {

QStringList textFormulaTypes()
{
    // The positions serve as function codes in functionCodeOf, so reordering entries changes what
    // is stored for a formula.
    return {NoFormula, QStringLiteral("Mid$(Field, Position, Length)"),
            QStringLiteral("Right$(Field, Position)"), QStringLiteral("Left$(Field, Position)")};
}

QStringList aggregateFormulaTypes()
{
    return {NoFormula,
            QStringLiteral("Sum(Field)"),
            QStringLiteral("Count(Field)"),
            QStringLiteral("Avg(Field)"),
            QStringLiteral("StDev(Field)"),
            QStringLiteral("stDevP(Field)")};
}

QStringList tableColumnNames(const QString &databasePath, const QString &table)
{
    // Opened for this one reading; a failure goes to the caller.
    const db::DatabasePtr database = db::Database::open(databasePath);
    QStringList names;
    for (const db::FieldDef &field : database->tableDef(table).fields)
        names.append(field.name);
    database->close();
    return names;
}

} // namespace setup
