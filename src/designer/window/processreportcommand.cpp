// The File menu's "Process Report" and the cancel of a running report.
#include "designer/window/designerrunhost.h"
#include "designer/window/frmcustomreport.h"

#include <QAction>

namespace designer {

void frmCustomReport::wireReportRun()
{
    m_run = std::make_shared<CustomReportRun>(*this);
    File[FileProcessReport]->setEnabled(true);
}

void frmCustomReport::ProcessReport(const QString &Flag)
{
    m_run->ProcessReport(Flag);
}

report::ReportEngine &frmCustomReport::reportEngine()
{
    return m_run->engine();
}

void frmCustomReport::requestReportCancel()
{
    m_run->requestCancel();
}

} // namespace designer
