#include "gui/printerpage.h"

#include "gui/printer.h"
#include "gui/printerfonts.h"
#include "gui/textwidths.h"
#include "gui/wholepdf.h"
#include "runtime/error.h"
#include "runtime/files.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace gui {
namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPoint = 20.0;
constexpr double MaxFontPoints = 2160.0;

// Red sits in the low byte: 255 is pure red, 16711680 (0xFF0000) pure blue. Bits above the third
// byte are ignored.
QColor colorOf(long color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Qt's PDF writer keeps the failure of a write in its stream, so that every
// later document would come out empty; a new writer, which the printer makes
// with its own settings whenever the PDF version changes, starts clean.
void renewPdfWriter(QPrinter &device)
{
    const QPrinter::PdfVersion version = device.pdfVersion();
    device.setPdfVersion(version == QPrinter::PdfVersion_1_6 ? QPrinter::PdfVersion_1_4
                                                             : QPrinter::PdfVersion_1_6);
    device.setPdfVersion(version);
}

QStringList linesOf(const QString &text)
{
    QString unified = text;
    // The pair must go first, or each CR LF would count as two breaks. An empty text still yields
    // one empty line.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

} // namespace

PrinterPage::PrinterPage(Printer &printer)
    : m_printer(printer), m_fontName(QStringLiteral("Times New Roman")), m_fontSize(10)
{
}

PrinterPage::~PrinterPage()
{
    // A document left open is abandoned, not printed.
    if (m_painter && m_painter->isActive())
        m_printer.device().abort();
    if (!m_pdfWorkFile.isEmpty())
        QFile::remove(m_pdfWorkFile);
}

void PrinterPage::setOutputFileName(const QString &fileName)
{
    QPrinter &device = m_printer.device();
    if (fileName.isEmpty() && Printer::exists()) {
        device.setOutputFormat(QPrinter::NativeFormat);
        return;
    }
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(fileName);
}

QString PrinterPage::outputFileName() const
{
    return m_pdfWorkFile.isEmpty() ? m_printer.device().outputFileName() : m_pdfTarget;
}

void PrinterPage::setFontName(const QString &name)
{
    m_fontName = name;
}

void PrinterPage::setFontSize(double points)
{
    // Written as a negation so that NaN is refused too; points <= 0 would let it through.
    if (!(points > 0) || points > MaxFontPoints)
        rt::raise(rt::ErrInvalidPropertyValue);
    m_fontSize = points;
}

// Built afresh from the current settings on each call. 10 points give 10 * 20 = 200 pixels; the
// 0.5 rounds to the nearest twip, and the minimum of 1 is there because Qt accepts no pixel size
// of 0.
QFont PrinterPage::font() const
{
    QFont f(m_fontName.trimmed());
    // A size in pixels of one twip keeps the metrics and the drawing in twips
    // whatever the device resolution; twentieths of a point are exact.
    f.setPixelSize(std::max(1, int(m_fontSize * TwipsPerPoint + 0.5)));
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double PrinterPage::ScaleWidth() const
{
    return m_printer.device().pageRect(QPrinter::Inch).width() * TwipsPerInch;
}

double PrinterPage::ScaleHeight() const
{
    return m_printer.device().pageRect(QPrinter::Inch).height() * TwipsPerInch;
}

// Ascent plus descent, without the font's extra leading.
double PrinterPage::lineHeight() const
{
    return QFontMetricsF(font()).height();
}

double PrinterPage::lineWidth(const QString &line) const
{
    return textWidthTwips({m_fontName, m_fontSize, m_bold, m_italic}, line);
}

double PrinterPage::TextWidth(const QString &text) const
{
    double widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, lineWidth(line));
    return widest;
}

double PrinterPage::TextHeight(const QString &text) const
{
    return lineHeight() * double(linesOf(text).size());
}

int PrinterPage::FontCount() const
{
    return printerFontCount();
}

QString PrinterPage::Fonts(int index) const
{
    return printerFonts(index);
}

bool PrinterPage::documentOpen() const
{
    return m_painter && m_painter->isActive();
}

void PrinterPage::beginDocument()
{
    if (documentOpen())
        return;
    QPrinter &device = m_printer.device();
    if (device.outputFormat() != QPrinter::PdfFormat) {
        beginPainting();
    } else {
        const QString target = device.outputFileName();
        const QFileInfo file(target);
        if (target.isEmpty())
            rt::raise(rt::ErrPrinterError,
                      QStringLiteral("Printer error: no printer is installed"));
        // A rename would replace even these; writing them in place would not.
        if (file.isDir() || (file.exists() && !file.isWritable()))
            rt::raise(rt::ErrPrinterError);
        m_pdfTarget = target;
        m_pdfWorkFile = rt::WorkFileBeside(target);
        device.setOutputFileName(m_pdfWorkFile);
        try {
            beginPainting();
        } catch (...) {
            releasePdf(false);
            throw;
        }
    }
    applyTwips();
    // The printer's drawing engine keeps the pen of its last document, while
    // a new painter starts from the default pen and so sends no change for
    // it: a change away and back reaches the engine.
    m_painter->setPen(Qt::NoPen);
    m_painter->setPen(QPen());
    m_page = 1;
    m_pageUsed = false;
}

void PrinterPage::beginPainting()
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer.device())) {
        m_painter.reset();
        rt::raise(rt::ErrPrinterError);
    }
}

// The printer's PDF writer does not report a failed write, and a full disk
// leaves its file cut short, so the PDF replaces the earlier file only once
// it is seen to be whole.
void PrinterPage::releasePdf(bool painted)
{
    if (m_pdfWorkFile.isEmpty())
        return;
    const QString work = std::exchange(m_pdfWorkFile, QString());
    m_printer.device().setOutputFileName(m_pdfTarget);
    if (!painted) {
        QFile::remove(work);
        return;
    }
    if (!isWholePdf(work)) {
        QFile::remove(work);
        renewPdfWriter(m_printer.device());
        rt::raise(rt::ErrDiskFull);
    }
    if (!rt::ReplaceFile(work, m_pdfTarget)) {
        QFile::remove(work);
        rt::raise(rt::ErrPrinterError);
    }
}

void PrinterPage::applyTwips()
{
    // Every position the caller gives is in twips; the device has its own
    // resolution, so the painter scales twips to it.
    const QPrinter &device = m_printer.device();
    // Starting from the identity keeps repeated calls from multiplying the scale. At 1200 dpi one
    // twip becomes 1200 / 1440, about 0.83 device units.
    m_painter->resetTransform();
    m_painter->scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
}

void PrinterPage::drawLine(const QString &line)
{
    const double height = lineHeight();
    if (m_pageUsed && m_y > 0 && m_y + height > ScaleHeight())
        NewPage();
    beginDocument();
    const QFont f = font();
    const QFontMetricsF metrics(f);
    const QRectF box(m_x, m_y, lineWidth(line), height);
    if (!m_transparent)
        m_painter->fillRect(box, Qt::white);
    m_painter->setFont(f);
    m_painter->setPen(colorOf(m_foreColor));
    m_painter->drawText(QPointF(m_x, m_y + metrics.ascent()), line);
    m_pageUsed = true;
}

void PrinterPage::Print(const QString &text)
{
    for (const QString &line : linesOf(text)) {
        // An empty line moves the position down without opening a document.
        if (!line.isEmpty())
            drawLine(line);
        m_x = 0;
        m_y += lineHeight();
    }
}

void PrinterPage::Line(double x1, double y1, double x2, double y2, long color, LineForm form)
{
    beginDocument();
    const QColor c = colorOf(color);
    // A pen one twip wide: a hairline on paper, visible at any resolution.
    m_painter->setPen(QPen(c, 1.0));
    // Corners may come in any order; normalizing avoids a negative width or height.
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    switch (form) {
    case LineForm::Line:
        m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
        break;
    case LineForm::Box:
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(box);
        break;
    case LineForm::FilledBox:
        m_painter->fillRect(box, c);
        break;
    }
    m_pageUsed = true;
    m_x = x2;
    m_y = y2;
}

void PrinterPage::NewPage()
{
    beginDocument();
    // The page number and position change only after this succeeds, so a failure leaves them as
    // they were.
    if (!m_printer.device().newPage())
        rt::raise(rt::ErrPrinterError);
    applyTwips();
    ++m_page;
    m_x = 0;
    m_y = 0;
    m_pageUsed = false;
}

void PrinterPage::EndDoc()
{
    m_x = 0;
    m_y = 0;
    m_page = 1;
    if (!documentOpen())
        return;
    const bool ok = m_painter->end();
    m_painter.reset();
    releasePdf(ok);
    if (!ok)
        rt::raise(rt::ErrPrinterError);
}

PrinterPage &printerPage()
{
    // The call to printer() completes first, so the Printer is destroyed after this object, whose
    // destructor may still use the device.
    static PrinterPage instance(printer());
    return instance;
}

} // namespace gui
