#pragma once
// The catalogue check of the designer window: opens the report database named
// by the report options and, with the user's leave, gives it each missing
// catalogue table, filling it at once through the wizard (or the label styles
// dialog for "Report - Labels").
#include "db/database.h"
#include "setup/wizarddialog.h"

#include <functional>
#include <memory>

namespace setup {

struct CatalogueCheckContext {
    // The window's open report database; replaced by the one the check opens.
    std::shared_ptr<db::Database> *reportDb = nullptr;
    WizardDialog *wizard = nullptr;
    // Shows the label styles dialog modally; empty: the program's own dialog.
    std::function<void()> showLabelStyles;
};

// The program's label styles dialog, shown modally.
void showLabelStylesDialog();

// Reads the path from ReportOptions.DatabasePath(1). Messages go through gui::MsgBox.
void CheckDatabaseforReportData(const CatalogueCheckContext &context);
// The same with the program's wizard dialog and label styles dialog.
void CheckDatabaseforReportData(std::shared_ptr<db::Database> &reportDb);

} // namespace setup
