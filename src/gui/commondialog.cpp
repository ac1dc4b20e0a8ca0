/*
 * Shows file, font and printer dialogs that share one property set. CommonDialog::showDialog gives
 * the back end held in slot() a copy of the properties and keeps the copy only on OK; a cancel
 * becomes a runtime error if CancelError is set. The UnlessCancelled methods turn that one error
 * into false. The default back end, QtCommonDialogs, runs Qt's modal dialogs.
 */
#include "gui/commondialog.h"

#include "gui/printer.h"
#include "gui/qtdialogs.h"
#include "runtime/error.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>

namespace gui {
namespace {

bool showFileDialog(DialogKind kind, CommonDialogProperties &p)
{
    QFileDialog dialog(QApplication::activeWindow(), p.DialogTitle, p.InitDir);
    dialog.setAcceptMode(kind == DialogKind::Save ? QFileDialog::AcceptSave
                                                  : QFileDialog::AcceptOpen);
    // The reader, not the dialog, reports a file that is not there.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters(p.Filter));
    dialog.setDefaultSuffix(p.DefaultExt);
    // Qt asks before overwriting unless told not to, so a missing flag has to switch the question
    // off. The bit value 2 is also cdlCFPrinterFonts, so Flags must be set for the kind of dialog
    // about to be shown.
    if (!(p.Flags & cdlOFNOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    presetFileDialog(dialog, p);
    // When narrowToPattern returns true, the accepted name is not taken as the answer and the same
    // dialog runs again. The properties are written only once a name is final.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().constFirst();
        if (narrowToPattern(dialog, chosen))
            continue;
        p.FileName = chosen;
        p.InitDir = dialog.directory().absolutePath();
        return true;
    }
    return false;
}

bool showFontDialog(CommonDialogProperties &p)
{
    QFontDialog dialog(QApplication::activeWindow());
    dialog.setCurrentFont(fontDialogPreset(p));
    // Taken before exec, because the user's choices change currentFont; takeFontAnswer receives
    // both the font first shown and the one selected.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    takeFontAnswer(p, shown, dialog.selectedFont());
    return true;
}

// The set-up form chooses the printer too: the system's printers, or a PDF
// file through "Print to File". The printer keeps what is chosen.
bool showPrinterDialog(CommonDialogProperties &p)
{
    // The dialog edits the shared printer's device directly, so no property in p carries the
    // answer.
    QPrinter &device = printer().device();
    QPrintDialog dialog(&device, QApplication::activeWindow());
    if (p.Flags & cdlPDPrintSetup)
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    return dialog.exec() == QDialog::Accepted;
}

class QtCommonDialogs : public CommonDialogBackend {
public:
    bool show(DialogKind kind, CommonDialogProperties &p) override
    {
        switch (kind) {
        case DialogKind::Open:
        case DialogKind::Save:
            return showFileDialog(kind, p);
        case DialogKind::Font:
            return showFontDialog(p);
        case DialogKind::Printer:
            return showPrinterDialog(p);
        }
        return false;
    }
};

std::unique_ptr<CommonDialogBackend> &slot()
{
    // Built on first use and filled from the start; commonDialogBackend relies on the slot never
    // being left null.
    static std::unique_ptr<CommonDialogBackend> backend = std::make_unique<QtCommonDialogs>();
    return backend;
}

} // namespace

CommonDialogBackend &commonDialogBackend()
{
    return *slot();
}

std::unique_ptr<CommonDialogBackend>
setCommonDialogBackend(std::unique_ptr<CommonDialogBackend> replacement)
{
    // The slot is null from here until the next line refills it. A reference obtained earlier from
    // commonDialogBackend now lives only as long as the caller keeps the returned pointer.
    std::unique_ptr<CommonDialogBackend> previous = std::move(slot());
    slot() = replacement ? std::move(replacement) : std::make_unique<QtCommonDialogs>();
    return previous;
}

QStringList qtNameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // Takes the parts two at a time: "Reports|*.rep;*.txt" gives "Reports (*.rep *.txt)", while
    // "Text (*.txt)|*.txt" keeps its description alone. A last description without a pattern is
    // kept as it stands.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        // An empty filter splits into one empty part, and a trailing bar adds one; neither should
        // become a filter entry.
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        if (pattern.isEmpty() || description.contains(u'('))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + QString(pattern).replace(u';', u' ') +
                           u')';
    }
    return filters;
}

void CommonDialog::ShowOpen()
{
    showDialog(DialogKind::Open);
}

void CommonDialog::ShowSave()
{
    showDialog(DialogKind::Save);
}

void CommonDialog::ShowFont()
{
    showDialog(DialogKind::Font);
}

void CommonDialog::ShowPrinter()
{
    showDialog(DialogKind::Printer);
}

void CommonDialog::showDialog(DialogKind kind)
{
    // The back end works on a copy, so a cancel leaves every property as it was.
    CommonDialogProperties answer = m_p;
    if (commonDialogBackend().show(kind, answer)) {
        m_p = answer;
        return;
    }
    if (m_cancelError)
        rt::raise(rt::ErrCommonDialogCancel, QStringLiteral("Cancel was selected."));
}

bool CommonDialog::ShowOpenUnlessCancelled()
{
    return showUnlessCancelled(DialogKind::Open);
}

bool CommonDialog::ShowSaveUnlessCancelled()
{
    return showUnlessCancelled(DialogKind::Save);
}

bool CommonDialog::ShowFontUnlessCancelled()
{
    return showUnlessCancelled(DialogKind::Font);
}

bool CommonDialog::ShowPrinterUnlessCancelled()
{
    return showUnlessCancelled(DialogKind::Printer);
}

bool CommonDialog::showUnlessCancelled(DialogKind kind)
{
    try {
        showDialog(kind);
    } catch (const std::exception &error) {
        if (isDialogCancel(error))
            return false;
        throw;
    }
    return true;
}

bool isDialogCancel(const std::exception &error)
{
    // The cast yields null for exceptions of other types, which therefore count as real errors and
    // are rethrown by showUnlessCancelled.
    const auto *runtime = dynamic_cast<const rt::RuntimeError *>(&error);
    return runtime && runtime->number() == rt::ErrCommonDialogCancel;
}

} // namespace gui
