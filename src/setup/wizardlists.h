#pragma once
// What the wizard dialog's lists hold: the formula types of the two formula
// layouts, and the columns of a report database table.
#include <QString>
#include <QStringList>

namespace setup {

inline const QString NoFormula = QStringLiteral("(None)");
inline const QString FormulaTypeCaption = QStringLiteral("Select Formula Type:");

QStringList textFormulaTypes();      // "(None)", Mid$, Right$, Left$
QStringList aggregateFormulaTypes(); // "(None)", Sum ... stDevP

// The column names of a table of the database at the path, opened anew and
// released again; errors of the database (no file, no table) are raised.
QStringList tableColumnNames(const QString &databasePath, const QString &table);

} // namespace setup
