#pragma once
// The wizard step that describes one user table in "Report - Index": the
// table question, then field by field whether and how it is reported, with
// its display masks and formulas, and "<< Back" at every question.
#include "db/database.h"
#include "db/recordset.h"
#include "db/tabledef.h"
#include "setup/wizarddialog.h"

#include <QString>

namespace setup {

// indexRows is the updatable recordset over "Report - Index"; numbering and
// deletions go through reportDb. databasePath is written into "Database".
// Errors are shown to the user here: an answer that does not fit is asked
// again, any other error ends the questions of this table.
void AskTableFields(const db::TableDef &table, db::Recordset &indexRows, db::Database &reportDb,
                    WizardDialog &wizard, const QString &databasePath);

} // namespace setup
