#pragma once
// The three tables the catalogue adds to a report database, with their exact
// columns, and the names that mark them apart from the user's tables.
#include "db/database.h"
#include "db/tabledef.h"

#include <QString>

namespace setup {

inline const QString ReportIndexTable = QStringLiteral("Report - Index");
inline const QString ReportRelationTable = QStringLiteral("Report - Relation");
inline const QString ReportLabelsTable = QStringLiteral("Report - Labels");

db::TableDef reportIndexTableDef();
db::TableDef reportRelationTableDef();
db::TableDef reportLabelsTableDef();

// Builds the definition and appends it to the database (errors as the db layer raises them).
void createReportIndexTable(db::Database &database);
void createReportRelationTable(db::Database &database);
void createReportLabelsTable(db::Database &database);

// One of the three catalogue names, letter case included.
bool isCatalogueTable(const QString &name);
// Tables the wizard never asks about: the engine's own ("MSys", exact case) and the catalogue.
bool isSkippedTable(const QString &name);

} // namespace setup
