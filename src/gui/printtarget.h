#pragma once
// Where printed pages go. With a system printer chosen they go to it; with
// none (or "Print to File" chosen in Printer Setup) they go to a PDF file:
// the one chosen, or the default file when none was.
#include <QString>

namespace gui {

// Makes sure the program's printer has somewhere to print and answers the
// PDF file the pages will be written to, or an empty text when they go to a
// system printer.
QString preparePrintTarget(const QString &defaultPdfPath);

} // namespace gui
