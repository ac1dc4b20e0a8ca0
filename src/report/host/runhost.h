#pragma once
// What a report run needs of the window that starts it. The designer
// implements it over its canvas, progress panel and common dialog; tests
// implement it without any window.
#include "model/calcfieldtwips.h"
#include "model/clssfields.h"
#include "report/host/printsurface.h"
#include "report/host/yieldpace.h"

#include <QString>
#include <optional>

namespace report {

// The save dialog's settings, in the order the run sets them.
struct SaveDialogRequest {
    QString Filter; // filters separated by "|"
    QString DialogTitle;
    QString FileName;
    QString DefaultExt;
};

class RunHost {
public:
    virtual ~RunHost() = default;

    // Width in twips of `text` in the field's font as the text prints and as a
    // word processor lays it out: the face's own advance widths, unhinted,
    // never the hinted whole pixels of a screen font.
    virtual double textWidth(const model::clssFields &field, const QString &text) = 0;
    // The canvas's visible width plus its horizontal scroll range, in cells:
    // the page width that caps a text file's column gap.
    virtual double pageWidthCells() = 0;
    // The drawn sizes of the fields' boxes, from which their twip extents
    // are worked out; nothing when there are no boxes, and a box is then as
    // wide as its field's Length and one line high.
    virtual const model::FieldBoxSizes *boxSizes() { return nullptr; }

    // The progress panel: shown during the passes, bar from 0 to its maximum.
    virtual void showProgress(bool visible) = 0;
    virtual void setProgressMax(long max) = 0;
    virtual void setProgressValue(long value) = 0;

    // Lets pending window events run; the "Cancel Report" button and the Esc
    // key reach the run from here through ReportEngine::CanRptCmd_Click.
    virtual void yieldToEvents() = 0;
    // After how many records the run yields (and moves the progress bar) at
    // the most; it also yields whenever 50 ms have passed. A window's yield
    // costs far more than a record.
    virtual int recordsPerYield() const { return YieldPace::Records; }

    // The save dialog; nothing when the user cancels it.
    virtual std::optional<QString> saveFileName(const SaveDialogRequest &request) = 0;
    // A message box with the application title and an OK button.
    virtual void message(const QString &text) = 0;
    // A Yes/No question with the question icon under its own title; true for Yes.
    virtual bool askYesNo(const QString &text, const QString &title) = 0;
    // The application's title, which names a new database's table and the
    // author of a Rich Text file.
    virtual QString applicationTitle() const = 0;

    // The printer a "P" run prints on.
    virtual PrintSurface &printer() = 0;
    // Shows the screen preview of a "D" run over its file; a host without a
    // window shows nothing.
    virtual void showPreview(const QString &fileName) { (void)fileName; }
};

} // namespace report
