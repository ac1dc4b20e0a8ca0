/*
 * Answers empty only when the device is in native format and a printer exists; otherwise a file
 * already set wins over the default path.
 */
#include "gui/printtarget.h"

#include "gui/printer.h"
#include "gui/printerpage.h"

#include <QDir>
#include <QPrinter>

namespace gui {

QString preparePrintTarget(const QString &defaultPdfPath)
{
    QPrinter &device = printer().device();
    if (device.outputFormat() == QPrinter::NativeFormat && Printer::exists())
        return {};
    if (device.outputFileName().isEmpty())
        printerPage().setOutputFileName(defaultPdfPath);
    return device.outputFileName();
}

} // namespace gui
