#include "designer/preview/frmprintwindow.h"

#include "core/formplacement.h"
#include "gui/messages.h"
#include "gui/printerpage.h"
#include "gui/printtarget.h"
#include "gui/richtext/richtextloader.h"
#include "gui/richtext/richtextreader.h"
#include "gui/twips.h"
#include "model/globals.h"
#include "report/host/printsurface.h"
#include "runtime/error.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace designer {

namespace {

constexpr int DesignWidth = 10800; // twips: room for a report line of 7 inches
constexpr int DesignHeight = 8100;
using gui::RichTextLoader;

// A printer seen from the front: the sheet going in at the top, the body
// with its light, the printed sheet coming out below.
QPixmap printerImage()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(5, 12, 9, 12);
    p.fillRect(12, 8, 1, 1, QColor(0, 255, 0));
    return image;
}

QString reasonOf(const rt::RuntimeError &error)
{
    return error.text().isEmpty() ? rt::errorText(error.number()) : error.text();
}

// The document of a long report takes a hundred megabytes in small blocks;
// once they are freed the allocator keeps them for this process unless told
// to hand them back.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

frmPrintWindow::frmPrintWindow(QWidget *parent, const QString &fileName)
    : QDialog(parent), m_fileName(fileName)
{
    setObjectName(QStringLiteral("frmPrintWindow"));
    setWindowTitle(QStringLiteral("Form2"));
    setModal(true);
    buildControls();
    Form_Load();
}

frmPrintWindow::~frmPrintWindow() = default;

void frmPrintWindow::buildControls()
{
    ImageList1 << printerImage();

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_print = Toolbar1->addAction(QIcon(ImageList1.at(0)), QStringLiteral("Print"));
    m_print->setObjectName(QStringLiteral("Print"));
    m_print->setToolTip(QStringLiteral("Print to Printer"));
    connect(m_print, &QAction::triggered, this, &frmPrintWindow::Toolbar1_ButtonClick);

    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setUndoRedoEnabled(false);
    // A report line is laid out on its page's tab stops; wrapping it at the
    // window's edge would break its columns apart.
    Text1->setLineWrapMode(QTextEdit::NoWrap);

    m_reading = new QTimer(this);
    m_reading->setInterval(0);
    connect(m_reading, &QTimer::timeout, this, &frmPrintWindow::readMore);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(Text1, 1);
}

QString frmPrintWindow::fileName() const
{
    return m_fileName.isEmpty() ? previewFileName() : m_fileName;
}

void frmPrintWindow::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_shown = false;
}

QString frmPrintWindow::previewFileName()
{
    return model::AppPath + QStringLiteral("DISPLY") + QString::number(model::DisplayFileNumber) +
           QStringLiteral(".RTF");
}

void frmPrintWindow::Form_Load()
{
    resize(gui::twipsToPixels(DesignWidth), gui::twipsToPixels(DesignHeight));
    core::PositionForm(*this, -1, -1, -1, -1, true, true);
}

bool frmPrintWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmPrintWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Not every platform activates a window that is shown.
    Form_Activate();
}

void frmPrintWindow::Form_Activate()
{
    // A message box shown from here activates the window again when it closes.
    if (m_activating)
        return;
    const QScopedValueRollback<bool> activating(m_activating, true);
    const QString path = fileName();
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    const bool readable = opened && file.error() == QFileDevice::NoError;
    // Each activation shows the file as it now stands; one already shown (or
    // being read) is not read again, so the place the user scrolled to stays.
    if (readable && m_shown && bytes == m_shownBytes)
        return;
    if (!readable) {
        stopReading();
        Text1->document()->clear();
        tellFailure(gui::unreadableFileMessage(path, file.errorString(), opened));
        return;
    }
    startReading(bytes);
}

// The first pages are shown at once; the rest are read a piece at a time
// between the window's events, so a long report opens without a wait and
// scrolls while it is still being read.
void frmPrintWindow::startReading(const QByteArray &bytes)
{
    stopReading();
    m_loader = std::make_unique<gui::RichTextLoader>(bytes, *Text1->document());
    if (!m_loader->isRichText()) {
        m_loader.reset();
        tellFailure(gui::notRichTextFileMessage(fileName()));
        return;
    }
    m_shown = true;
    m_shownBytes = bytes;
    m_loader->readSome(RichTextLoader::FirstPieceBytes);
    // A new report is shown from its start.
    Text1->moveCursor(QTextCursor::Start);
    if (m_loader->finished())
        finishReading();
    else
        m_reading->start();
}

void frmPrintWindow::readMore()
{
    if (m_loader && m_loader->readSome(RichTextLoader::PieceBytes))
        finishReading();
}

void frmPrintWindow::readToEnd()
{
    while (m_loader && !m_loader->finished())
        m_loader->readSome(m_loader->bytes().size());
    if (m_loader)
        finishReading();
}

void frmPrintWindow::finishReading()
{
    m_reading->stop();
    const std::unique_ptr<gui::RichTextLoader> loader = std::move(m_loader);
    QString detail;
    if (loader->wasWhole(&detail)) {
        m_lastFailure.clear();
        return;
    }
    // A damaged file is read again at the next activation, and shows all
    // that could be read until then.
    m_shown = false;
    m_shownBytes.clear();
    tellFailure(gui::damagedFileMessage(fileName(), detail));
}

void frmPrintWindow::stopReading()
{
    m_reading->stop();
    m_loader.reset();
    m_shown = false;
    m_shownBytes.clear();
}

void frmPrintWindow::tellFailure(const QString &error)
{
    if (error == m_lastFailure)
        return;
    m_lastFailure = error;
    gui::MsgBox(error, gui::vbOKOnly + gui::vbExclamation);
}

void frmPrintWindow::Toolbar1_ButtonClick()
{
    // The whole report is printed, also the pages not read yet.
    readToEnd();
    const QString pdf = gui::preparePrintTarget(model::AppPath + QStringLiteral("REPORT.PDF"));
    gui::PrinterPage &page = gui::printerPage();
    bool printed = false;
    try {
        page.Print(Text1->toPlainText());
        // An empty box starts no document, and ending it writes nothing.
        printed = page.documentOpen();
        page.EndDoc();
    } catch (const rt::RuntimeError &error) {
        // A document the failure left open is ended, so that the next click
        // starts one of its own.
        if (page.documentOpen()) {
            try {
                page.EndDoc();
            } catch (const rt::RuntimeError &) {
                // The first failure is the one the user is told.
            }
        }
        gui::MsgBox(QStringLiteral("The report could not be printed: %1 (error %2)")
                        .arg(reasonOf(error))
                        .arg(error.number()),
                    gui::vbOKOnly + gui::vbCritical);
        return;
    }
    if (printed && !pdf.isEmpty())
        gui::MsgBox(report::printedToMessage(pdf), gui::vbOKOnly + gui::vbInformation);
}

void frmPrintWindow::ShowPrintWindow(QWidget *owner, const QString &fileName)
{
    auto *window = new frmPrintWindow(owner, fileName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec(); // and deletes it
    releaseFreedMemory();
}

} // namespace designer
