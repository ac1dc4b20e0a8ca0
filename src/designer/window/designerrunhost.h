#pragma once
// The report run as the designer window starts it: a run host over the
// window's canvas, field boxes, progress panel, common dialog and the
// preview window, and the engine over the window's layout.
#include "report/host/runhost.h"
#include "report/run/reportengine.h"

#include <QString>
#include <optional>

namespace designer {

class frmCustomReport;

// The width in twips the designer's runs give a field's text; a host without
// the window measures with it too, so that its runs lay out as the designer's.
double fieldTextWidth(const model::clssFields &field, const QString &text);

class DesignerRunHost : public report::RunHost {
public:
    explicit DesignerRunHost(frmCustomReport &window) : m_window(window) {}

    double textWidth(const model::clssFields &field, const QString &text) override;
    double pageWidthCells() override;
    const model::FieldBoxSizes *boxSizes() override;
    void showProgress(bool visible) override;
    void setProgressMax(long max) override;
    void setProgressValue(long value) override;
    void yieldToEvents() override;
    std::optional<QString> saveFileName(const report::SaveDialogRequest &request) override;
    void message(const QString &text) override;
    bool askYesNo(const QString &text, const QString &title) override;
    QString applicationTitle() const override;
    report::PrintSurface &printer() override;
    void showPreview(const QString &fileName) override;

private:
    frmCustomReport &m_window;
};

class CustomReportRun {
public:
    explicit CustomReportRun(frmCustomReport &window);
    CustomReportRun(const CustomReportRun &) = delete;
    CustomReportRun &operator=(const CustomReportRun &) = delete;

    report::ReportEngine &engine() { return m_engine; }
    bool running() const { return m_running; }
    // One run on the output of the code, over the window's layout. The
    // window's run state goes in and comes back out, so the window and the
    // engine keep one of each.
    void ProcessReport(const QString &Flag);
    // "Cancel Report" and the Esc key.
    void requestCancel();

private:
    frmCustomReport &m_window;
    DesignerRunHost m_host;
    report::ReportEngine m_engine;
    bool m_running = false;
};

} // namespace designer
