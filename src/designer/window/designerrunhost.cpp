#include "designer/window/designerrunhost.h"

#include "designer/printing/programprinter.h"

#include "designer/canvas/canvas.h"
#include "designer/preview/frmprintwindow.h"
#include "designer/window/frmcustomreport.h"
#include "designer/window/progresspanel.h"
#include "gui/doevents.h"
#include "gui/messages.h"
#include "gui/textwidths.h"
#include "model/globals.h"

#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace designer {

namespace {

// The bar counts in int; a longer run is shown full rather than wrapped.
int barValue(long value)
{
    return int(std::clamp<long>(value, 0, INT_MAX));
}

} // namespace

// In the field's font as the printer and a word processor lay it out, not in
// the box's screen font: the box is only drawn with that.
double fieldTextWidth(const model::clssFields &field, const QString &text)
{
    return gui::textWidthTwips({field.FontName, field.FontSize, field.FontBold, field.FontItalic},
                               text);
}

double DesignerRunHost::textWidth(const model::clssFields &field, const QString &text)
{
    return fieldTextWidth(field, text);
}

double DesignerRunHost::pageWidthCells()
{
    return double(m_window.Picture2->ScaleWidth()) + m_window.HScroll1->maximum();
}

void DesignerRunHost::showProgress(bool visible)
{
    m_window.Picture1->setVisible(visible);
}

void DesignerRunHost::setProgressMax(long max)
{
    m_window.Gauge1->setMaximum(barValue(max));
}

void DesignerRunHost::setProgressValue(long value)
{
    m_window.Gauge1->setValue(barValue(value));
}

void DesignerRunHost::yieldToEvents()
{
    gui::DoEvents();
}

std::optional<QString> DesignerRunHost::saveFileName(const report::SaveDialogRequest &request)
{
    gui::CommonDialog &dialog = m_window.CM1;
    dialog.setFilter(request.Filter);
    dialog.setDialogTitle(request.DialogTitle);
    dialog.setFileName(request.FileName);
    dialog.setDefaultExt(request.DefaultExt);
    try {
        if (!dialog.ShowSaveUnlessCancelled())
            return std::nullopt;
    } catch (const std::exception &error) {
        // Only a cancel is expected; any other failure of the dialog is
        // shown and, like a cancel, starts no run.
        message(QString::fromLocal8Bit(error.what()));
        return std::nullopt;
    }
    // Kept as chosen: letter case tells files and folders apart here, so an
    // upper-cased path could name a folder that does not exist.
    return dialog.FileName();
}

void DesignerRunHost::message(const QString &text)
{
    gui::MsgBox(text);
}

const model::FieldBoxSizes *DesignerRunHost::boxSizes()
{
    return &m_window.boxSizes();
}

bool DesignerRunHost::askYesNo(const QString &text, const QString &title)
{
    return gui::MsgBox(text, gui::vbYesNo + gui::vbQuestion, title) == gui::vbYes;
}

QString DesignerRunHost::applicationTitle() const
{
    return gui::applicationTitle();
}

report::PrintSurface &DesignerRunHost::printer()
{
    return programPrinter();
}

void DesignerRunHost::showPreview(const QString &fileName)
{
    // The window closes as soon as the run ends: a cancelled report is not
    // shown on the way out.
    if (m_window.closingAfterRun())
        return;
    frmPrintWindow::ShowPrintWindow(&m_window, fileName);
}

CustomReportRun::CustomReportRun(frmCustomReport &window)
    : m_window(window), m_host(window), m_engine(m_host, window.layout())
{
}

void CustomReportRun::ProcessReport(const QString &Flag)
{
    CustomReportState &state = m_window.state();
    m_engine.CancelRequested = state.CancelRequested;
    if (state.ReportDb)
        m_engine.ReportDb = state.ReportDb;
    m_engine.LayoutFileName = state.LayoutFileName;
    const QScopedValueRollback<bool> running(m_running, true);
    m_engine.ProcessReport(Flag);
    state.CancelRequested = m_engine.CancelRequested;
    state.ReportDb = m_engine.ReportDb;
    state.FontNames = m_engine.Fonts.FontNames;
    state.FontCount = m_engine.Fonts.FontCount;
    state.LabelRow = m_engine.Labels.LabelRow;
    state.LabelColumn = m_engine.Labels.LabelColumn;
    state.ReportRecordCount = m_engine.ReportRecordCount;
}

void CustomReportRun::requestCancel()
{
    m_engine.CanRptCmd_Click();
    m_window.state().CancelRequested = true;
}

} // namespace designer
