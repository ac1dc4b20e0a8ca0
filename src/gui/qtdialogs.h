#pragma once
// How the common dialog's properties meet Qt's file and font dialogs: what a
// dialog opens on and how its answer is taken back, apart from showing it so
// that both can be tried without a user.
#include "gui/commondialog.h"

#include <QFont>

class QFileDialog;

namespace gui {

// The file name box shows the proposal, a pattern such as "*.REP" included.
void presetFileDialog(QFileDialog &dialog, const CommonDialogProperties &p);
// A name that is a pattern ("*.REP" left in the box, or "*.TXT" typed) is
// no file: it narrows the list, as in the system's own dialogs, and the
// dialog stays open. True when the dialog was turned into that pattern.
bool narrowToPattern(QFileDialog &dialog, const QString &chosen);

// The font the dialog opens on. A family that is not installed under its own
// name ("Times New Roman" here) is shown as the face that stands in for it,
// which the dialog lists, instead of the dialog's first family.
QFont fontDialogPreset(const CommonDialogProperties &p);
// Takes the dialog's choice into the properties. shown is the preset as the
// dialog showed it (it rounds sizes to whole points): a choice equal to it
// leaves every property as it was, and a family left as shown keeps the name
// it was preset with, so a stand-in face never replaces the stored name.
void takeFontAnswer(CommonDialogProperties &p, const QFont &shown, const QFont &chosen);

} // namespace gui
