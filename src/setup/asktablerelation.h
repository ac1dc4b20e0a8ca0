#pragma once
// The wizard step for one pair of user tables: are they related, and by which
// column of each; the answer becomes one row of "Report - Relation".
#include "db/recordset.h"
#include "db/tabledef.h"
#include "setup/wizarddialog.h"

#include <QString>

namespace setup {

// Errors are shown here: a row that does not fit asks the columns again, any
// other error ends this pair's questions.
void AskTableRelation(const db::TableDef &firstTable, const db::TableDef &secondTable,
                      db::Recordset &relationRows, const QString &firstDatabase,
                      const QString &secondDatabase, WizardDialog &wizard);

} // namespace setup
