// The Edit menu's "Report Options": the dialog edits the layout's
// options; a changed report database is checked for its catalogue, and the
// canvas follows the page or label size in every case.
#include "designer/window/frmcustomreport.h"

#include "model/globals.h"
#include "settings/frmreportoptions.h"
#include "settings/frmreportquery.h"

#include <QAction>

namespace designer {

namespace {
constexpr int EdtReportOptions = 0;
constexpr int EdtRecordQuery = 1;
} // namespace

void frmCustomReport::wireOptionsCommand()
{
    Edt[EdtReportOptions]->setEnabled(true);
    connect(Edt[EdtReportOptions], &QAction::triggered, this,
            [this] { Edt_Click(EdtReportOptions); });
    Edt[EdtRecordQuery]->setEnabled(true);
    connect(Edt[EdtRecordQuery], &QAction::triggered, this, [this] { Edt_Click(EdtRecordQuery); });
}

void frmCustomReport::Edt_Click(int Index)
{
    if (Index == EdtRecordQuery) {
        settings::ShowReportQuery(layout(), this);
        return;
    }
    if (Index != EdtReportOptions)
        return;
    const QString before = layout().ReportOptions.DatabasePath[1];
    if (const auto &show = customReportServices().showReportOptions)
        show();
    else
        settings::ShowReportOptions(layout().ReportOptions);
    // Exact comparison: a path that differs only in letter case names another file here.
    if (layout().ReportOptions.DatabasePath[1] != before)
        CheckDatabaseforReportData();
    SizeCanvasToPage();
}

} // namespace designer
