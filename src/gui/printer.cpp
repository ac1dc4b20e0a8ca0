/*
 * Wraps one QPrinter and translates orientation and paper size between the runtime's codes and
 * Qt's page layout. The settings live in that device alone, so getters read them back from it, and
 * a refused value raises its error before the device is changed.
 */
#include "gui/printer.h"

#include "runtime/error.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace gui {
namespace {

[[noreturn]] void invalidValue()
{
    rt::raise(rt::ErrInvalidPropertyValue);
}

} // namespace

Printer::Printer() : m_device(std::make_unique<QPrinter>())
{
    // Checked only at construction; PrinterPage::setOutputFileName can switch the format later.
    if (!exists())
        m_device->setOutputFormat(QPrinter::PdfFormat);
    m_device->setPageOrientation(QPageLayout::Portrait);
}

// Defined here because deleting a QPrinter needs its complete type, which the header only
// declares.
Printer::~Printer() = default;

bool Printer::exists()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString Printer::DeviceName() const
{
    return m_device->printerName();
}

int Printer::Orientation() const
{
    return m_device->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape
                                                                          : vbPRORPortrait;
}

void Printer::setOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        invalidValue();
    m_device->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

int Printer::PaperSize() const
{
    return m_device->pageLayout().pageSize().windowsId();
}

void Printer::setPaperSize(int code)
{
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt answers Custom for a code it does not know.
    if (code <= 0 || id == QPageSize::Custom)
        invalidValue();
    m_device->setPageSize(QPageSize(id));
}

QPrinter &Printer::device()
{
    return *m_device;
}

Printer &printer()
{
    // The first call creates the QPrinter, so the application object must exist by then.
    static Printer instance;
    return instance;
}

} // namespace gui
