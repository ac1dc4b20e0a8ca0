#include "designer/layoutdialogs.h"

#include "runtime/error.h"

#include <functional>

namespace designer {

namespace {

// Only a cancel stops a command; any other failure of the dialog leaves the
// choice to what the dialog holds.
bool showUnlessCancelled(const std::function<void()> &show)
{
    try {
        show();
    } catch (const rt::RuntimeError &error) {
        if (error.number() == rt::ErrCommonDialogCancel)
            return false;
    }
    return true;
}

std::optional<QString> chooseLayoutFile(gui::CommonDialog &dialog, const QString &title,
                                        void (gui::CommonDialog::*show)())
{
    // The filter is one text on its own: the dialog reads the pattern from
    // the brackets of its description.
    dialog.setFilter(QStringLiteral("Text (*.REP)"));
    dialog.setDialogTitle(title);
    dialog.setFileName(QStringLiteral("*.REP"));
    dialog.setDefaultExt(QStringLiteral("REP"));
    if (!showUnlessCancelled([&] { (dialog.*show)(); }))
        return std::nullopt;
    return dialog.FileName();
}

} // namespace

std::optional<QString> chooseLayoutToOpen(gui::CommonDialog &dialog)
{
    return chooseLayoutFile(dialog, QStringLiteral("Open Report Layout..."),
                            &gui::CommonDialog::ShowOpen);
}

std::optional<QString> chooseLayoutToSave(gui::CommonDialog &dialog)
{
    return chooseLayoutFile(dialog, QStringLiteral("Save Report Layout as..."),
                            &gui::CommonDialog::ShowSave);
}

bool setUpPrinter(gui::CommonDialog &dialog)
{
    dialog.setFlags(gui::cdlPDPrintSetup);
    return showUnlessCancelled([&] { dialog.ShowPrinter(); });
}

} // namespace designer
