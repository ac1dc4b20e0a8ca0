#pragma once
// A run host without any window: a fixed page width, a save dialog that
// answers with a chosen path (or cancels), messages and progress kept for
// the test to read, and a cancel pressed at a chosen yield.
#include "report/host/runhost.h"
#include "report/run/reportengine.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace reporttest {

class TestRunHost : public report::RunHost {
public:
    std::optional<QString> savePath; // nothing: the dialog is cancelled
    QStringList messages;
    QList<report::SaveDialogRequest> dialogs;
    long progressMax = -1;
    long progressValue = -1;
    int yields = 0;
    int cancelAtYield = 0; // press "Cancel Report" at this yield (from 1); 0 never
    report::ReportEngine *engine = nullptr;
    bool progressShown = false;

    double textWidth(const model::clssFields &, const QString &text) override
    {
        return 120.0 * text.size();
    }
    double pageWidthCells() override { return 80; }
    void showProgress(bool visible) override { progressShown = visible; }
    void setProgressMax(long max) override { progressMax = max; }
    void setProgressValue(long value) override { progressValue = value; }
    // Every record, so that a test can press Cancel after the record it means.
    int recordsPerYield() const override { return 1; }
    void yieldToEvents() override
    {
        ++yields;
        if (engine && yields == cancelAtYield)
            engine->CanRptCmd_Click();
    }
    std::optional<QString> saveFileName(const report::SaveDialogRequest &request) override
    {
        dialogs << request;
        return savePath;
    }
    void message(const QString &text) override { messages << text; }
    bool askYesNo(const QString &text, const QString &) override
    {
        questions << text;
        return answerYes;
    }
    QString applicationTitle() const override { return QStringLiteral("Marlowick"); }
    // A run that prints needs a printer of the test's own.
    report::PrintSurface &printer() override
    {
        if (!surface)
            throw std::logic_error("this test gave its run no printer");
        return *surface;
    }

    QStringList questions;
    bool answerYes = false;
    report::PrintSurface *surface = nullptr;
};

} // namespace reporttest
