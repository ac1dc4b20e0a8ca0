#pragma once
// The report run as the designer window starts it: a run host over the
// window's canvas, field boxes, progress panel and common dialog, and the
// engine with its Rich Text writer filled in from the window's boxes.
#include "core/collfields.h"
#include "report/reportengine.h"
#include "report/richtextprologue.h"
#include "report/runhost.h"

#include <QString>
#include <memory>
#include <optional>

namespace designer {

class frmCustomReport;

class DesignerRunHost : public report::RunHost {
public:
    explicit DesignerRunHost(frmCustomReport &window) : m_window(window) {}

    double textWidth(const core::clssFields &field, const QString &text) override;
    double pageWidthCells() override;
    void showProgress(bool visible) override;
    void setProgressMax(long max) override;
    void setProgressValue(long value) override;
    void yieldToEvents() override;
    std::optional<QString> saveFileName(const report::SaveDialogRequest &request) override;
    void message(const QString &text) override;

private:
    frmCustomReport &m_window;
};

class CustomReportRun {
public:
    explicit CustomReportRun(frmCustomReport &window);
    CustomReportRun(const CustomReportRun &) = delete;
    CustomReportRun &operator=(const CustomReportRun &) = delete;

    report::ReportEngine &engine() { return m_engine; }
    // One run on the output of the code, over the program-wide layout. The
    // window's cancel flag and report database go in and come back out, so
    // the window and the engine keep one of each.
    void ProcessReport(const QString &Flag);
    // "Cancel Report" and the Esc key.
    void requestCancel();

    const report::RichTextFonts &fonts() const { return m_fonts; }

private:
    void fillRichTextSeam();
    double textWidth(const core::clssFields &field, const QString &text);

    frmCustomReport &m_window;
    DesignerRunHost m_host;
    report::ReportEngine m_engine;
    // What the Rich Text writer needs beyond what the engine hands it.
    QString m_flag;
    std::shared_ptr<core::collFields> m_fields;
    report::RichTextFonts m_fonts;
};

} // namespace designer
