#pragma once
// The benchmark's report over a stock database: its layout, query and
// options, and a run host that needs no window.
#include "model/layout.h"
#include "report/host/runhost.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace bench {

// A page heading line (a text and the page number) and one detail line:
// account number (primary sort), stock code (secondary sort), description,
// quantity and total cost, the cost with sub-totals at both levels and a
// grand total.
struct StockReport {
    model::Layout layout;
    model::collFields &fields = layout.ReportFields;
    model::collQuery &query = layout.CurrentQuery;
    model::ReportOptionsRecord &options = layout.ReportOptions;

    explicit StockReport(const QString &databasePath);
    StockReport(const StockReport &) = delete;
    StockReport &operator=(const StockReport &) = delete;
};

// The canvas grid the designer sets when it loads, and the program folder
// (where the error log goes).
void setUpReportGlobals(const QString &programFolder);

// Texts measured as the designer measures them, a fixed page width, a save
// dialog answering one path, messages kept for the caller to show: a run that
// says anything has gone wrong here. It needs a QGuiApplication.
class HeadlessHost : public report::RunHost {
public:
    explicit HeadlessHost(QString savePath) : m_savePath(std::move(savePath)) {}

    QStringList messages;

    double textWidth(const model::clssFields &field, const QString &text) override;
    double pageWidthCells() override { return 80; }
    void showProgress(bool) override {}
    void setProgressMax(long) override {}
    void setProgressValue(long) override {}
    void yieldToEvents() override {}
    std::optional<QString> saveFileName(const report::SaveDialogRequest &) override
    {
        return m_savePath;
    }
    void message(const QString &text) override { messages << text; }
    bool askYesNo(const QString &text, const QString &) override
    {
        messages << text; // the runner always answers with a path that does not exist
        return false;
    }
    QString applicationTitle() const override { return QStringLiteral("Marlowick"); }
    // The benchmark prints nothing.
    report::PrintSurface &printer() override { throw std::logic_error("no printer here"); }

private:
    QString m_savePath;
};

} // namespace bench
