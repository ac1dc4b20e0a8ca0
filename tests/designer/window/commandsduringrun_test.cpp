// What the designer window does with the user's commands while a report is
// being produced: the run finishes as if nothing had been pressed, and a
// close of the window or Exit first cancels the run and closes its output.
#include "core/frmstockcodetable.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/openedfieldbox.h"
#include "designer/fieldoptions/fieldoptionsopener.h"
#include "designer/preview/frmprintwindow.h"
#include "designer/window/designerfixture.h"
#include "designer/window/progresspanel.h"
#include "designer/window/showcustomreport.h"
#include "designer/window/toolbar.h"
#include "gui/printerpage.h"
#include "support/pdftext.h"
#include "support/placedfield.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using designertest::visibleStartForms;

using designer::frmCustomReport;

constexpr int ExtraAccounts = 6000;
constexpr int AllAccounts = ExtraAccounts + 7;

// Box numbers of the layout's three fields.
constexpr std::int16_t NumberBox = 1;
constexpr std::int16_t DescriptionBox = 2;
constexpr std::int16_t HeadingBox = 3;

enum FileItem : int { FileOpen = 0, FileSave = 1, FileSaveAs = 2, FileNew = 3, FileDelete = 4 };
constexpr int FilePrinterSetup = 7;

model::clssFields layoutField(int code, const QString &text, float top, float left, int length,
                              std::int16_t box)
{
    model::clssFields f = testsupport::styledField(code, text, top, left, length);
    f.Index = box;
    return f;
}

// Everything of the layout a command could change.
std::string layoutText(const model::Layout &layout)
{
    QStringList parts;
    for (const model::clssFields &f : layout.ReportFields)
        parts << QStringLiteral("%1 %2 %3,%4 %5 %6%7%8 %9 %10 %11")
                     .arg(f.Index)
                     .arg(f.Code)
                     .arg(f.Top)
                     .arg(f.Left)
                     .arg(f.Length)
                     .arg(int(f.FontBold))
                     .arg(int(f.FontItalic))
                     .arg(int(f.FontUnderline))
                     .arg(f.FontAllignment)
                     .arg(f.FontForeColor)
                     .arg(f.FontBackColor);
    // In box order: the run sorts the fields by position.
    parts.sort();
    parts << QString::number(layout.ReportOptions.PageOrientation)
          << QString::number(layout.CurrentQuery.Count());
    return parts.join(u'|').toStdString();
}

// The sample's accounts and six thousand more, listed by account number
// under a heading: a run long enough to press something during it.
class CommandsDuringRun : public designertest::DesignerFixture {
protected:
    CommandsDuringRun()
    {
        addAccounts();
        window = designer::showCustomReport();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 2000));
        window->Form_Activate();
        model::CurrentLayout.ReportOptions.DatabasePath[1] = folder.samplePath();
        model::clssFields number =
            layoutField(1, QStringLiteral("Account Number"), 2, 0, 7, NumberBox);
        number.PrimarySort = true;
        for (const model::clssFields &f :
             {number,
              layoutField(2, QStringLiteral("Account Description"), 2, 10, 30, DescriptionBox),
              layoutField(-1, QStringLiteral(" Accounts "), 0, 0, 10, HeadingBox)}) {
            model::CurrentLayout.ReportFields.Add(f);
            designer::makeOpenedFieldBox(window->Pic(), f);
        }
        window->state().SelectedBox = DescriptionBox;
        designer::fieldOptionsOpener() = [this](QWidget *, model::collFields &, int) {
            ++optionsOpened;
        };
        designer::customReportServices().showReportOptions = [this] { ++optionsOpened; };
        before = layoutText(model::CurrentLayout);
        title = window->windowTitle();
        messages->clearCalls();
    }
    ~CommandsDuringRun() override
    {
        designer::fieldOptionsOpener() = nullptr;
        gui::printerPage().setOutputFileName(QString());
        if (window)
            window->close();
        for (core::frmStockCodeTable *form : visibleStartForms())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void addAccounts()
    {
        sqlite3 *handle = nullptr;
        ASSERT_EQ(sqlite3_open(folder.samplePath().toUtf8().constData(), &handle), SQLITE_OK);
        const QByteArray sql =
            QStringLiteral("INSERT INTO [Account Table] WITH RECURSIVE n(k) AS (SELECT 1 "
                           "UNION ALL SELECT k + 1 FROM n WHERE k < %1) SELECT "
                           "printf('9%06d', k), 'Filler account ' || k, 'Stores', "
                           "100, '2020-01-01 00:00:00', 1 FROM n")
                .arg(ExtraAccounts)
                .toUtf8();
        EXPECT_EQ(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    }

    QString path(const QString &name) const { return folder.path() + name; }

    // Does `act` once, as the run goes through its records: the bar has
    // moved, and thousands of records are still to come.
    void duringRun(std::function<void()> act)
    {
        auto *watch = new QTimer(window);
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch, act] {
            if (!window || window->Picture1->isHidden() || window->Gauge1->value() == 0)
                return;
            watch->stop();
            acted = true;
            act();
        });
        watch->start();
    }

    void runTo(int outputKind, const QString &name)
    {
        dialogs->queueFile(path(name));
        run(outputKind);
    }
    void run(int outputKind)
    {
        model::CurrentLayout.ReportOptions.OutputKind = std::int16_t(outputKind);
        window->File[designer::FileProcessReport]->trigger();
    }

    // The report lines that show an account, by their number.
    static int accountLines(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        static const QRegularExpression account(QStringLiteral("^(1[0-9]00-[0-9]0|9[0-9]{6}) "));
        int n = 0;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (account.match(QString::fromLatin1(line)).hasMatch())
                ++n;
        return n;
    }

    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    QPointer<frmCustomReport> window;
    bool acted = false;
    int optionsOpened = 0;
    std::string before;
    QString title;
};

// A key as the user presses it: to the control that has the focus.
void pressKey(frmCustomReport &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &w ? focus : &w, key, modifiers);
}

void dragBoxAway(frmCustomReport &w)
{
    designer::FieldBox &box = w.Pic()(NumberBox);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(4, 4));
    // Lines down and to the left of the progress panel, which a drop over
    // it would miss.
    const QPoint away = box.mapFromGlobal(w.Picture2->client()->mapToGlobal(QPoint(60, 220)));
    QTest::mouseMove(&box, away);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, away);
}

void scrollToTheEnd(frmCustomReport &w)
{
    w.HScroll1->setFocus();
    QTest::keyClick(w.HScroll1, Qt::Key_End);
}

struct Command {
    const char *name;
    std::function<void(frmCustomReport &)> act;
};

void PrintTo(const Command &command, std::ostream *os)
{
    *os << command.name;
}

class RefusedCommand : public CommandsDuringRun, public ::testing::WithParamInterface<Command> {};

Command menuItem(const char *name, QAction *(*item)(frmCustomReport &))
{
    return {name, [item](frmCustomReport &w) { item(w)->trigger(); }};
}

Command fileItem(const char *name, int item)
{
    return {name, [item](frmCustomReport &w) { w.File[item]->trigger(); }};
}

Command shortcut(const char *name, Qt::Key key)
{
    return {name, [key](frmCustomReport &w) { pressKey(w, key, Qt::ControlModifier); }};
}

Command procedure(const char *name, int item)
{
    return {name, [item](frmCustomReport &w) { w.File_Click(item); }};
}

Command buttonClick(const char *name, QWidget *(*button)(frmCustomReport &),
                    Qt::MouseButton mouseButton = Qt::LeftButton)
{
    return {name, [button, mouseButton](frmCustomReport &w) {
                QTest::mouseClick(button(w), mouseButton, {}, QPoint(4, 4));
            }};
}

// Every command that would start a second run, or change, replace or close
// the layout, pressed in the middle of the run: the run writes every record
// to its file, no dialog or message appears, and the layout is as it was.
TEST_P(RefusedCommand, LeavesTheRunAndTheLayoutAlone)
{
    const Command command = GetParam();
    duringRun([this, command] { command.act(*window); });
    dialogs->queueFile(path(QStringLiteral("accounts.txt")));
    // A second run's file, should one start.
    dialogs->queueFile(path(QStringLiteral("second.txt")));
    run(model::OutputTextFile);
    ASSERT_TRUE(window);
    EXPECT_TRUE(acted);

    EXPECT_TRUE(messages->texts().empty()) << messages->texts().front().toStdString();
    EXPECT_EQ(dialogs->calls().size(), 1u);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("second.txt"))));
    EXPECT_EQ(accountLines(path(QStringLiteral("accounts.txt"))), AllAccounts);
    EXPECT_EQ(optionsOpened, 0);
    EXPECT_EQ(layoutText(model::CurrentLayout), before);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->HScroll1->value(), 0);
    EXPECT_TRUE(window->Picture1->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheProgressPanelShows, RefusedCommand,
    ::testing::Values(
        fileItem("ProcessReport", designer::FileProcessReport), shortcut("CtrlR", Qt::Key_R),
        procedure("ProcessReportProcedure", designer::FileProcessReport),
        fileItem("NewLayout", FileNew), shortcut("CtrlN", Qt::Key_N),
        procedure("NewLayoutProcedure", FileNew), fileItem("OpenLayout", FileOpen),
        shortcut("CtrlO", Qt::Key_O), fileItem("SaveLayout", FileSave),
        fileItem("SaveAs", FileSaveAs), fileItem("DeleteLayout", FileDelete),
        shortcut("CtrlD", Qt::Key_D), fileItem("PrinterSetup", FilePrinterSetup),
        menuItem("ReportOptions", [](frmCustomReport &w) { return w.Edt[0]; }),
        menuItem("EditFont", [](frmCustomReport &w) { return w.Edt[2]; }),
        buttonClick("Bold",
                    [](frmCustomReport &w) -> QWidget * {
                        return w.Toolbar3[0]->button(QStringLiteral("Bold"));
                    }),
        buttonClick("RightJustify",
                    [](frmCustomReport &w) -> QWidget * {
                        return w.Toolbar2->button(QStringLiteral("Right"));
                    }),
        buttonClick("Landscape",
                    [](frmCustomReport &w) -> QWidget * {
                        return w.Toolbar4->button(QStringLiteral("Landscape"));
                    }),
        buttonClick("Swatch", [](frmCustomReport &w) -> QWidget * { return w.ColorPic[12]; }),
        buttonClick(
            "RightClickABox", [](frmCustomReport &w) -> QWidget * { return &w.Pic()(NumberBox); },
            Qt::RightButton),
        Command{"DeleteKey", [](frmCustomReport &w) { pressKey(w, Qt::Key_Delete); }},
        Command{"DragABox", dragBoxAway}, Command{"ScrollAcross", scrollToTheEnd}),
    [](const ::testing::TestParamInfo<Command> &info) { return std::string(info.param.name); });

// The menu shows what is refused: every command but Exit is off for the
// length of the run, and each comes back as it was.
TEST_F(CommandsDuringRun, TheMenuOffersOnlyExitDuringTheRun)
{
    auto enabled = [this] {
        QStringList on;
        for (QMenu *menu : window->Main)
            for (QAction *action : menu->actions())
                if (action->isEnabled() && !action->isSeparator())
                    on << action->text();
        return on;
    };
    const QStringList outside = enabled();
    QStringList during;
    duringRun([&] { during = enabled(); });
    runTo(model::OutputTextFile, QStringLiteral("accounts.txt"));
    EXPECT_TRUE(acted);
    EXPECT_EQ(during.join(u'|'), QStringLiteral("Exit"));
    EXPECT_EQ(enabled().join(u'|'), outside.join(u'|'));
    EXPECT_EQ(outside.size(), 13);
}

// The mouse on "Cancel Report" and Esc, wherever the focus is, still reach
// the run, which stops early and closes its file.
TEST_F(CommandsDuringRun, CancelReportAndEscStillAct)
{
    const std::vector<std::pair<const char *, std::function<void()>>> presses = {
        {"Cancel Report", [this] { QTest::mouseClick(window->CanRptCmd, Qt::LeftButton); }},
        {"Esc on the canvas",
         [this] {
             window->Picture2->setFocus();
             QTest::keyClick(window->Picture2, Qt::Key_Escape);
         }},
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        acted = false;
        duringRun(press);
        runTo(model::OutputTextFile, QStringLiteral("cancelled.txt"));
        EXPECT_TRUE(acted);
        EXPECT_TRUE(window->state().CancelRequested);
        const int written = accountLines(path(QStringLiteral("cancelled.txt")));
        EXPECT_GT(written, 0);
        EXPECT_LT(written, AllAccounts);
        EXPECT_TRUE(window->isVisible());
    }
}

struct Closing {
    const char *name;
    int outputKind;
    bool exit; // by File > Exit, which brings the start-up form back
    std::function<void(frmCustomReport &)> act;
};

void PrintTo(const Closing &closing, std::ostream *os)
{
    *os << closing.name;
}

class ClosingDuringRun : public CommandsDuringRun, public ::testing::WithParamInterface<Closing> {};

// Exit or the close box in the middle of a run: the run stops at the next
// record, closes its output as a cancelled run does, and only then does the
// window go.
TEST_P(ClosingDuringRun, CancelsTheRunClosesItsOutputThenTheWindow)
{
    const Closing closing = GetParam();
    const QString pdf = path(QStringLiteral("printed.pdf"));
    gui::printerPage().setOutputFileName(pdf);
    int previews = 0;
    QTimer previewWatch;
    previewWatch.setInterval(5);
    QObject::connect(&previewWatch, &QTimer::timeout, [&] {
        if (auto *preview =
                qobject_cast<designer::frmPrintWindow *>(QApplication::activeModalWidget())) {
            ++previews;
            preview->close();
        }
    });
    previewWatch.start();
    duringRun([this, closing] { closing.act(*window); });
    const QString file =
        closing.outputKind == model::OutputRichTextFile ? path(QStringLiteral("accounts.rtf"))
        : closing.outputKind == model::OutputScreen     ? path(QStringLiteral("DISPLY1.RTF"))
                                                        : pdf;
    if (closing.outputKind == model::OutputRichTextFile)
        dialogs->queueFile(file);
    run(closing.outputKind);
    EXPECT_TRUE(acted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(visibleStartForms().size(), closing.exit ? 1u : 0u);
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(designer::customReportState().CancelRequested);

    if (closing.outputKind == model::OutputPrinter) {
        EXPECT_EQ(messages->texts(),
                  std::vector<QString>{u"The report was printed to the file "_qs + pdf});
        const QStringList pages = testsupport::pdfPages(pdf);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_LT(pages.size(), AllAccounts / 80);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Fasteners and Fixings")));
        return;
    }
    EXPECT_TRUE(messages->texts().empty()) << messages->texts().front().toStdString();
    const QByteArray rtf = contents(file);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("\\par}\r\n")) << rtf.right(80).toStdString();
    EXPECT_TRUE(rtf.contains("Fasteners and Fixings"));
    EXPECT_FALSE(rtf.contains(QByteArray("Filler account ") + QByteArray::number(ExtraAccounts)));
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheProgressPanelShows, ClosingDuringRun,
    ::testing::Values(Closing{"ExitOnRichText", model::OutputRichTextFile, true,
                              [](frmCustomReport &w) { w.File[designer::FileExit]->trigger(); }},
                      Closing{"CtrlXOnRichText", model::OutputRichTextFile, true,
                              [](frmCustomReport &w) {
                                  QWidget *focus = QApplication::focusWidget();
                                  QTest::keyClick(focus && focus->window() == &w ? focus : &w,
                                                  Qt::Key_X, Qt::ControlModifier);
                              }},
                      Closing{"CloseBoxOnRichText", model::OutputRichTextFile, false,
                              [](frmCustomReport &w) { w.close(); }},
                      Closing{"CloseBoxOnThePrinter", model::OutputPrinter, false,
                              [](frmCustomReport &w) { w.close(); }},
                      Closing{"ExitOnThePrinter", model::OutputPrinter, true,
                              [](frmCustomReport &w) { w.File[designer::FileExit]->trigger(); }},
                      Closing{"CloseBoxOnTheScreen", model::OutputScreen, false,
                              [](frmCustomReport &w) { w.close(); }}),
    [](const ::testing::TestParamInfo<Closing> &info) { return std::string(info.param.name); });

} // namespace
