#pragma once
// The font names the printer can print with, as a list indexed from 0.
#include <QString>

namespace gui {

int printerFontCount();
// Error 381 for an index outside 0 to printerFontCount() - 1.
QString printerFonts(int index);
// Whether a name, trimmed and compared without regard to case, is one of
// the printer's fonts.
bool printerHasFont(const QString &name);

} // namespace gui
