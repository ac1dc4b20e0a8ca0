// The designer window's own events: loading, the first activation, keys,
// plain mouse moves, closing, and the File menu's way out.
#include "designer/window/frmcustomreport.h"

#include "core/formplacement.h"
#include "core/frmstockcodetable.h"
#include "designer/canvas/inputcodes.h"
#include "designer/window/toolbar.h"
#include "gui/mousepointer.h"
#include "gui/printer.h"
#include "model/globals.h"
#include "report/writers/runvalues.h"
#include "runtime/error.h"
#include "runtime/palette.h"
#include "setup/frmrptwizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QFrame>
#include <QKeyEvent>

namespace designer {

namespace {

constexpr std::int16_t KeyEscape = 27;

void showStartForm()
{
    const QString path = customReportServices().startFormDatabase;
    auto *form = new core::frmStockCodeTable(
        path.isEmpty() ? core::frmStockCodeTable::defaultDatabasePath() : path);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

} // namespace

void frmCustomReport::Form_Load()
{
    core::PositionForm(*this);
    model::TwipsPerRow = 240;
    model::GridScaleX = 1;
    model::GridScaleY = 1;
    model::TwipsPerColumn = 120;
    m_state.Activated = 0;
    for (int i = 0; i < 16; ++i) {
        const rt::Rgb rgb = rt::qbColorRgb(i);
        QPalette colour = ColorPic[i]->palette();
        colour.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
        ColorPic[i]->setPalette(colour);
    }
    // The canvas draws its grid whenever it is painted.
    pressOrientationFromPrinter();
}

void frmCustomReport::pressOrientationFromPrinter()
{
    // The printer keeps an orientation even when none is installed, so this
    // always presses one of the two buttons.
    try {
        if (gui::printer().Orientation() == gui::vbPRORLandscape)
            Toolbar4->setPressed(QStringLiteral("Landscape"), true);
        if (gui::printer().Orientation() == gui::vbPRORPortrait)
            Toolbar4->setPressed(QStringLiteral("Portrait"), true);
    } catch (const rt::RuntimeError &) {
        Toolbar4->setPressed(QStringLiteral("Portrait"), true);
    }
}

model::Layout &frmCustomReport::layout() const
{
    return model::CurrentLayout;
}

void frmCustomReport::Form_Activate()
{
    if (m_state.Activated != 0)
        return;
    // First, so the activations the later dialogs cause do nothing.
    m_state.Activated = 1;
    const QString folder = customReportServices().programFolder;
    if (folder.isEmpty())
        model::InitGlobals();
    else
        model::InitGlobals(folder);
    layout().ReportFields.ClearAll();
    layout().CurrentQuery.ClearAll();
    NewReportLayout();
    CheckDatabaseforReportData();
}

void frmCustomReport::CheckDatabaseforReportData()
{
    CustomReportServices &services = customReportServices();
    setup::CatalogueCheckContext context;
    context.reportDb = &m_state.ReportDb;
    context.wizard = services.wizard ? services.wizard : &setup::RptWizard();
    context.showLabelStyles = services.showLabelStyles;
    if (services.catalogueCheck)
        services.catalogueCheck(context);
    else
        setup::CheckDatabaseforReportData(context);
}

void frmCustomReport::Form_KeyPress(std::int16_t &KeyAscii)
{
    if (KeyAscii == KeyEscape)
        requestReportCancel();
}

void frmCustomReport::Form_MouseMove()
{
    gui::setMousePointer(gui::vbDefault);
}

void frmCustomReport::Picture2_MouseMove()
{
    gui::setMousePointer(gui::vbDefault);
}

void frmCustomReport::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The window closes in every case; nothing is asked and nothing saved.
    (void)Cancel;
    (void)UnloadMode;
}

void frmCustomReport::CanRptCmd_Click()
{
    requestReportCancel();
}

void frmCustomReport::File_Click(int Index)
{
    if (reportRunning()) {
        // During a run Exit waits for it; every other item is refused.
        if (Index == FileExit)
            closeAfterRun(AfterRun::Exit);
        return;
    }
    if (Index == FileProcessReport) {
        if (const QString code = report::outputCodeForKind(layout().ReportOptions.OutputKind);
            !code.isEmpty())
            ProcessReport(code);
        return;
    }
    if (Index != FileExit) {
        layoutFileCommand(Index);
        return;
    }
    exitToStartForm();
}

void frmCustomReport::exitToStartForm()
{
    // Between this window going and the start-up form appearing no window is
    // open; the lock keeps the program from ending in that gap.
    QEventLoopLocker keepRunning;
    unloadByProgram();
    showStartForm();
}

void frmCustomReport::unloadByProgram()
{
    m_unloadingByProgram = true;
    close();
    m_unloadingByProgram = false;
}

bool frmCustomReport::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void frmCustomReport::closeEvent(QCloseEvent *event)
{
    if (reportRunning()) {
        closeAfterRun(AfterRun::Close);
        event->ignore();
        return;
    }
    int cancel = 0;
    Form_QueryUnload(cancel, m_unloadingByProgram ? vbFormCode : vbFormControlMenu);
    event->accept();
}

bool frmCustomReport::isFirstKeyReceiver(QObject *watched) const
{
    // A key the focus widget leaves unhandled travels up to its parents; the
    // window looks at it once, where it first arrives.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == this)
        return widget == focus;
    return widget == this;
}

bool frmCustomReport::eventFilter(QObject *watched, QEvent *event)
{
    if (reportRunning() && refusedDuringRun(watched, *event))
        return true;
    if (event->type() == QEvent::MouseMove && watched == client)
        Form_MouseMove();
    if (event->type() == QEvent::KeyPress && isFirstKeyReceiver(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (std::int16_t keyCode = keyDownCode(key->key()); keyCode != 0)
            Form_KeyDown(keyCode, shiftCode(key->modifiers()));
        std::int16_t keyAscii = key->key() == Qt::Key_Escape ? KeyEscape
                                : key->text().isEmpty()      ? 0
                                                        : std::int16_t(key->text()[0].unicode());
        if (keyAscii != 0)
            Form_KeyPress(keyAscii);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace designer
