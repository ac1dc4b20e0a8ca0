#pragma once
// The file dialogs of layout files and the printer set-up, over the window's
// common dialog. Each answers the user's choice, or nothing when the user
// cancelled; any other failure of a dialog counts as a choice, so the command
// goes on with whatever the dialog holds.
#include "gui/commondialog.h"

#include <QString>
#include <optional>

namespace designer {

// The file name chosen in the open dialog of a layout.
std::optional<QString> chooseLayoutToOpen(gui::CommonDialog &dialog);
// The file name chosen in the save dialog of a layout.
std::optional<QString> chooseLayoutToSave(gui::CommonDialog &dialog);
// The printer set-up form of the printer dialog; false when cancelled.
bool setUpPrinter(gui::CommonDialog &dialog);

} // namespace designer
