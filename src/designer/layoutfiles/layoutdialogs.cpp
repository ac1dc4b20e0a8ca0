#include "designer/layoutfiles/layoutdialogs.h"

#include "runtime/error.h"

namespace designer {

namespace {

// Only a cancel stops a command; any other failure of the dialog leaves the
// choice to what the dialog holds.
bool showUnlessCancelled(gui::CommonDialog &dialog, bool (gui::CommonDialog::*show)())
{
    try {
        return (dialog.*show)();
    } catch (const rt::RuntimeError &) {
        return true;
    }
}

std::optional<QString> chooseLayoutFile(gui::CommonDialog &dialog, const QString &title,
                                        bool (gui::CommonDialog::*show)())
{
    // The filter is one text on its own: the dialog reads the pattern from
    // the brackets of its description.
    dialog.setFilter(QStringLiteral("Text (*.REP)"));
    dialog.setDialogTitle(title);
    dialog.setFileName(QStringLiteral("*.REP"));
    dialog.setDefaultExt(QStringLiteral("REP"));
    if (!showUnlessCancelled(dialog, show))
        return std::nullopt;
    return dialog.FileName();
}

} // namespace

std::optional<QString> chooseLayoutToOpen(gui::CommonDialog &dialog)
{
    return chooseLayoutFile(dialog, QStringLiteral("Open Report Layout..."),
                            &gui::CommonDialog::ShowOpenUnlessCancelled);
}

std::optional<QString> chooseLayoutToSave(gui::CommonDialog &dialog)
{
    return chooseLayoutFile(dialog, QStringLiteral("Save Report Layout as..."),
                            &gui::CommonDialog::ShowSaveUnlessCancelled);
}

bool setUpPrinter(gui::CommonDialog &dialog)
{
    dialog.setFlags(gui::cdlPDPrintSetup);
    return showUnlessCancelled(dialog, &gui::CommonDialog::ShowPrinterUnlessCancelled);
}

} // namespace designer
