#include "designer/window/designerrunhost.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/openedfieldbox.h"
#include "designer/preview/frmprintwindow.h"
#include "designer/window/designerfixture.h"
#include "designer/window/progresspanel.h"
#include "gui/messages.h"
#include "gui/printerpage.h"
#include "model/globals.h"
#include "report/run/reportengine.h"
#include "runtime/dates.h"
#include "support/pdftext.h"
#include "support/placedfield.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace {

using designer::frmCustomReport;

// The box number becomes the record's Index, which ties the record to the canvas box of the same
// number. The font is set here so that the rich text test can look for Arial at 10 points.
model::clssFields layoutField(int code, const QString &text, float top, float left, int length,
                              int box)
{
    model::clssFields f = testsupport::placedField(code, text, top, left, length);
    f.Index = std::int16_t(box);
    f.FontName = QStringLiteral("Arial");
    f.FontSize = 10;
    f.FontAllignment = QStringLiteral("L");
    return f;
}

// The sample's account list: a heading on line 0 and, on line 2, account
// number (the primary sort) and description. The detail fields are added
// before the heading: the run sorts them.
class ReportRun : public designertest::DesignerFixture {
protected:
    // The base fixture has already emptied the layout and reset the services when this body runs,
    // so the three fields added here are the whole layout.
    ReportRun()
    {
        window.Form_Activate();
        model::CurrentLayout.ReportOptions.DatabasePath[1] = folder.samplePath();
        model::clssFields number = layoutField(1, QStringLiteral("Account Number"), 2, 0, 7, 1);
        number.PrimarySort = true;
        for (const model::clssFields &f :
             {number, layoutField(2, QStringLiteral("Account Description"), 2, 10, 30, 2),
              layoutField(-1, QStringLiteral(" Accounts "), 0, 0, 10, 3)}) {
            model::CurrentLayout.ReportFields.Add(f);
            // Every record needs its box on the canvas: texts are measured in the font of the box
            // found by the record's Index.
            designer::makeOpenedFieldBox(window.Pic(), f);
        }
        // Drops whatever activating the window reported, so that the tests count the messages of
        // the run alone.
        messages->clearCalls();
    }

    QString path(const QString &name) const { return folder.path() + name; }

    // Chooses `name` in the save dialog and runs the report of `outputKind`.
    void runTo(int outputKind, const QString &name)
    {
        // The answer must be queued before the run, because the dialog opens inside run() and
        // nothing can reply to it from here.
        dialogs->queueFile(path(name));
        run(outputKind);
    }
    void run(int outputKind)
    {
        model::CurrentLayout.ReportOptions.OutputKind = std::int16_t(outputKind);
        // trigger() calls the connected handlers directly, so the output can be read as soon as it
        // returns.
        window.File[designer::FileProcessReport]->trigger();
    }

    // Splits at CR LF, so a line ended by a bare LF would show up joined to the next. Latin-1 maps
    // each byte to one character, and no byte is lost in decoding.
    static QStringList lines(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QStringList all = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The line end after the last line leaves one empty piece: "a\r\nb\r\n" splits into three
        // and two are kept. Only that one goes, so blank lines at the end of a report still count,
        // and an empty file gives an empty list.
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        return all;
    }

    // Lines are kept untrimmed, so a check with startsWith still sees the column a text begins in.
    static QStringList nonBlank(const QStringList &all)
    {
        QStringList kept;
        for (const QString &line : all)
            if (!line.trimmed().isEmpty())
                kept << line;
        return kept;
    }

    QStringList folderFiles() const
    {
        return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    }

    // Being a member of the derived class, the window is built after the base fixture has reset
    // the shared state and destroyed before the program folder is removed.
    frmCustomReport window;
};

TEST_F(ReportRun, TextReportGoesToTheChosenFileInAccountOrder)
{
    runTo(model::OutputTextFile, QStringLiteral("accounts.txt"));

    // The text after << is evaluated only when the check fails, that is when there is a message;
    // front() is not reached on an empty list.
    EXPECT_TRUE(messages->calls().empty()) << messages->texts().front().toStdString();
    ASSERT_EQ(dialogs->calls().size(), 1u);
    const gui::DialogCall &dialog = dialogs->calls()[0];
    EXPECT_EQ(dialog.kind, gui::DialogKind::Save);
    EXPECT_EQ(dialog.properties.Filter, QStringLiteral("Text (*.TXT)|Any (*.*)|*.*"));
    EXPECT_EQ(dialog.properties.DialogTitle, QStringLiteral("Save Text File as..."));
    EXPECT_EQ(dialog.properties.FileName, QStringLiteral("*.TXT"));
    EXPECT_EQ(dialog.properties.DefaultExt, QStringLiteral("TXT"));

    // The name is kept as typed: this file system tells the cases apart.
    const QStringList report = nonBlank(lines(path(QStringLiteral("accounts.txt"))));
    // One heading and seven accounts make eight lines. The gauge maximum of 7 below counts the
    // accounts alone.
    ASSERT_EQ(report.size(), 8) << report.join(u'\n').toStdString();
    EXPECT_EQ(report[0].trimmed(), QStringLiteral("Accounts"));
    EXPECT_TRUE(report[1].startsWith(QStringLiteral("1200-10"))) << report[1].toStdString();
    EXPECT_TRUE(report[1].contains(QStringLiteral("Fasteners and Fixings")));
    EXPECT_TRUE(report[7].startsWith(QStringLiteral("1900-90"))) << report[7].toStdString();
    EXPECT_TRUE(report[7].contains(QStringLiteral("Discontinued Lines")));

    EXPECT_FALSE(window.Picture1->isVisible());
    // isVisible() is also false for a child of a window that is not shown, so isHidden() is needed
    // to prove that the panel itself was hidden.
    EXPECT_TRUE(window.Picture1->isHidden());
    EXPECT_EQ(window.Gauge1->maximum(), 7);
    // The layout stays sorted by line and column.
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(1).Code, -1);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(3).Code, 2);
}

TEST_F(ReportRun, RichTextReportUsesTheBoxFontsAndClosesTheDocument)
{
    runTo(model::OutputRichTextFile, QStringLiteral("accounts.rtf"));

    EXPECT_TRUE(messages->calls().empty()) << messages->texts().front().toStdString();
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].properties.DialogTitle,
              QStringLiteral("Save Rich Text File File as..."));
    EXPECT_EQ(dialogs->calls()[0].properties.DefaultExt, QStringLiteral("RTF"));

    const QStringList rtf = lines(path(QStringLiteral("accounts.rtf")));
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_TRUE(rtf[0].startsWith(QStringLiteral("{\\rtf1"))) << rtf[0].toStdString();
    EXPECT_TRUE(rtf[0].contains(QStringLiteral("{\\f1\\fcharset0\\fprq2 Arial;}")));
    EXPECT_TRUE(rtf[0].contains(QStringLiteral("{\\f2\\fcharset0\\fprq2 Courier New;}")));
    EXPECT_TRUE(rtf.join(u'\n').contains(gui::applicationTitle()));
    EXPECT_EQ(rtf.last(), QStringLiteral("\\par}"));
    // Field groups in the layout's font, the details in account order.
    const QString body = rtf.join(u'\n');
    const qsizetype first = body.indexOf(QStringLiteral("Fasteners and Fixings"));
    const qsizetype last = body.indexOf(QStringLiteral("Discontinued Lines"));
    // indexOf gives -1 for a missing text, so these two checks prove that both texts are there as
    // well as their order.
    EXPECT_GT(first, 0);
    EXPECT_GT(last, first);
    // Searching backwards from the description finds the font group opened nearest before it, the
    // one that text is written in.
    const qsizetype group = body.lastIndexOf(QStringLiteral("{\\f"), first);
    // RTF gives font sizes in half-points, so the layout's 10 points appear as fs20, and f1 is
    // Arial's entry in the font table.
    EXPECT_EQ(body.mid(group, 9), QStringLiteral("{\\f1\\fs20"))
        << body.mid(group, 40).toStdString();

    EXPECT_TRUE(window.Picture1->isHidden());
    // The window keeps the run's font table.
    EXPECT_EQ(window.state().FontCount, 2);
    EXPECT_EQ(window.state().FontNames[1], QStringLiteral("Arial"));
    // Twip extents were taken from the boxes.
    EXPECT_GT(model::CurrentLayout.ReportFields.Item(3).TwipStart,
              model::CurrentLayout.ReportFields.Item(2).TwipStart);
}

TEST_F(ReportRun, ACancelledSaveDialogWritesNothing)
{
    for (int kind : {model::OutputTextFile, model::OutputRichTextFile}) {
        SCOPED_TRACE(kind);
        dialogs->queueCancel();
        run(kind);
        EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("sample.mdb")});
        EXPECT_TRUE(messages->calls().empty());
        EXPECT_TRUE(window.Picture1->isHidden());
    }
    // The calls add up over both passes, so two means that each kind asked exactly once.
    EXPECT_EQ(dialogs->calls().size(), 2u);
}

// The report database and the open layout file are refused by name as a
// text output, and keep every byte.
TEST_F(ReportRun, TheReportDatabaseAndTheOpenLayoutAreNeverTheTextFile)
{
    window.state().LayoutFileName = path(QStringLiteral("Accounts.rep"));
    QFile layoutFile(window.state().LayoutFileName);
    ASSERT_TRUE(layoutFile.open(QIODevice::WriteOnly));
    layoutFile.write("^1.000.000\r\n");
    layoutFile.close();
    for (const char *name : {"sample.mdb", "Accounts.rep"}) {
        SCOPED_TRACE(name);
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        messages->clearCalls();
        runTo(model::OutputTextFile, QString::fromLatin1(name));
        ASSERT_EQ(messages->texts().size(), 1u);
        EXPECT_TRUE(messages->texts().front().startsWith(
            u"The file '"_qs + path(QString::fromLatin1(name)) + u"' is"_qs))
            << messages->texts().front().toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_TRUE(window.Picture1->isHidden());
    }
    EXPECT_EQ(folderFiles(), (QStringList{"Accounts.rep", "sample.mdb"}));
}

TEST_F(ReportRun, AnUnknownOutputKindStartsNothing)
{
    // A kind outside the table of output kinds starts nothing at all.
    for (int kind : {11, -1, 99}) {
        SCOPED_TRACE(kind);
        run(kind);
        EXPECT_TRUE(dialogs->calls().empty());
        EXPECT_TRUE(messages->calls().empty());
        EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("sample.mdb")});
        EXPECT_TRUE(window.Picture1->isHidden());
    }
}

// What the preview window showed, read as it opens and closed at once. The
// run lets events through before the window opens, so the watch goes on
// until the window is there.
struct PreviewSeen {
    // Counts how often the preview was caught: 0 means it did not open, and a second window would
    // make it 2.
    int shown = 0;
    QString title;
    QString text;
    // Declared last, so the timer is destroyed first and cannot fire into the fields its handler
    // writes.
    QTimer watch;

    // Must exist before the run starts: the modal preview holds up run(), and only a timer firing
    // in its event loop can read and close it.
    PreviewSeen()
    {
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto *window =
                qobject_cast<designer::frmPrintWindow *>(QApplication::activeModalWidget());
            // The cast gives null while no modal window is open or another kind is, and the timer
            // simply tries again 5 ms later.
            if (!window)
                return;
            ++shown;
            title = window->windowTitle();
            text = window->Text1->toPlainText();
            // Closing comes after the title and text are read, and it ends the modal loop so that
            // run() can return.
            window->close();
        });
        watch.start();
    }
};

TEST_F(ReportRun, ScreenOutputShowsThePreviewOfTheFileInTheProgramFolder)
{
    PreviewSeen seen;
    run(model::OutputScreen);
    EXPECT_TRUE(dialogs->calls().empty());
    const QString preview = path(QStringLiteral("DISPLY%1.RTF").arg(model::DisplayFileNumber));
    const QStringList rtf = lines(preview);
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_TRUE(rtf[0].startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(rtf.last(), QStringLiteral("\\par}"));

    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Form2"));
    QStringList shown = seen.text.split(u'\n');
    shown.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    ASSERT_GE(shown.size(), 8) << seen.text.toStdString();
    EXPECT_EQ(shown[0].trimmed(), QStringLiteral("Accounts"));
    // Each record on a line of its own: number, tabs, description.
    EXPECT_TRUE(shown[1].contains(
        QRegularExpression(QStringLiteral("^ ?1200-10 *\\t+ ?Fasteners and Fixings"))))
        << shown[1].toStdString();
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Discontinued Lines")));
}

// A screen run that finds no record still opens the preview, on a document
// without report lines.
TEST_F(ReportRun, AScreenRunWithoutRecordsShowsAnEmptyPreview)
{
    // A condition that no account number meets: the run goes ahead but finds no record.
    model::CurrentLayout.CurrentQuery.Add(QString(), 1, QStringLiteral("="),
                                          QStringLiteral("no such"), QStringLiteral("AND"),
                                          QStringLiteral("Account Number"));
    PreviewSeen seen;
    run(model::OutputScreen);
    EXPECT_EQ(messages->texts(), std::vector<QString>{"There is no data to print on the report."});
    EXPECT_EQ(seen.shown, 1);
    EXPECT_TRUE(seen.text.trimmed().isEmpty()) << seen.text.toStdString();
}

TEST_F(ReportRun, PrinterOutputPrintsToThePdfFileAndSaysWhere)
{
    const QString pdf = path(QStringLiteral("printed.pdf"));
    gui::printerPage().setOutputFileName(pdf);
    run(model::OutputPrinter);
    // The printer page is shared by the whole program. The name is taken back before the first
    // check, so that a failing ASSERT, which leaves the test at once, cannot pass it on to later
    // tests.
    gui::printerPage().setOutputFileName(QString());
    EXPECT_EQ(messages->texts(),
              std::vector<QString>{u"The report was printed to the file "_qs + pdf});
    const QStringList pages = testsupport::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Accounts")));
    EXPECT_TRUE(
        pages[0].contains(QRegularExpression(QStringLiteral("1200-10\\s+Fasteners and Fixings"))));
}

// The engine needs no window: a run through it with a host of its own, which
// measures texts as the designer does, writes what the designer's run
// writes, for every output.
class HeadlessHost : public designer::DesignerRunHost {
public:
    using DesignerRunHost::DesignerRunHost;
    // Returned for every save request, so the run always gets a file name; the test sets it before
    // starting the engine.
    QString savePath;
    QStringList messages;
    std::optional<QString> saveFileName(const report::SaveDialogRequest &) override
    {
        return savePath;
    }
    void message(const QString &text) override { messages << text; }
    // Lets no events through, so neither a key press nor a click can reach this run.
    void yieldToEvents() override {}
    void showProgress(bool) override {}
    void setProgressMax(long) override {}
    void setProgressValue(long) override {}
    void showPreview(const QString &) override {}
};

TEST_F(ReportRun, AHeadlessRunWritesWhatTheDesignerWrites)
{
    // Both runs see the same fixed time, so that anything taken from the clock comes out equal
    // byte for byte.
    rt::Clock::fix(QDateTime(QDate(1999, 3, 5), QTime(14, 30, 0)));
    const std::pair<int, const char *> kinds[] = {
        {model::OutputScreen, "DISPLY1.RTF"}, {model::OutputTextFile, "t.txt"},
        {model::OutputRichTextFile, "r.rtf"}, {model::OutputCsvMerge, "c.mrg"},
        {model::OutputWordMerge, "w.doc"},    {model::OutputWordPerfectMerge, "e.doc"},
    };
    for (const auto &[kind, name] : kinds) {
        SCOPED_TRACE(name);
        PreviewSeen seen;
        // The screen run asks for no file name, and an answer queued for it would be left over for
        // the next kind.
        if (kind == model::OutputScreen)
            run(kind);
        else
            runTo(kind, QString::fromLatin1(name));
        QFile designerFile(path(QString::fromLatin1(name)));
        ASSERT_TRUE(designerFile.open(QIODevice::ReadOnly));
        // Read before the engine runs again: for the screen kind both runs write the same
        // DISPLY1.RTF, and the second replaces the first. The other kinds write to a file of their
        // own named "headless".
        const QByteArray designerBytes = designerFile.readAll();

        HeadlessHost host(window);
        host.savePath = path(QStringLiteral("headless"));
        // A copy of the window's layout: the engine runs over what it is handed.
        model::Layout layout = window.layout();
        report::ReportEngine engine(host, layout);
        const QString code = report::outputCodeForKind(kind);
        engine.ProcessReport(code);
        EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
        // Code "D" is the screen output, whose file the engine names itself; for the others the
        // host's savePath applies.
        QFile headless(code == u"D" ? path(QString::fromLatin1(name)) : host.savePath);
        ASSERT_TRUE(headless.open(QIODevice::ReadOnly));
        EXPECT_EQ(headless.readAll(), designerBytes);
        // Two empty files would be equal too, so the size shows that there was something to
        // compare.
        EXPECT_GT(designerBytes.size(), 100);
    }
    rt::Clock::fix(QDateTime());
}

TEST_F(ReportRun, AnEmptyLayoutIsRefusedWithAMessage)
{
    // Only the records go and the boxes stay on the canvas, so the refusal depends on the records.
    // It comes before the save dialog, as the next check shows.
    model::CurrentLayout.ReportFields.ClearAll();
    run(model::OutputTextFile);
    EXPECT_TRUE(dialogs->calls().empty());
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->calls()[0].text.startsWith(
        QStringLiteral("You must select the fields that you want to appear on the report.")));
}

// Texts are measured as the printer and a word processor lay them out, in
// the field's font: the face's design widths with its kerning (8958 units of
// 2048 an em for " TAPE-5M", 700 twips), not the whole pixels of the box's
// screen font, which make it 721 twips, past the stop at 720.
TEST_F(ReportRun, TextWidthIsMeasuredInTwipsAsTheFieldsFontPrints)
{
    designer::DesignerRunHost host(window);
    model::clssFields field = model::CurrentLayout.ReportFields.Item(1);
    field.FontName = QStringLiteral("Times New Roman");
    field.FontSize = 8;
    designer::FieldBox &box = window.Pic()(field.Index);
    box.setFontName(field.FontName);
    box.setFontSize(8);
    EXPECT_NEAR(host.textWidth(field, QStringLiteral(" TAPE-5M")), 8958 * 160.0 / 2048, 0.5);
    EXPECT_EQ(box.ScaleMode(), 0); // the box is left in cells
    EXPECT_DOUBLE_EQ(host.pageWidthCells(),
                     double(window.Picture2->ScaleWidth()) + window.HScroll1->maximum());
}

// Esc or "Cancel Report" pressed while the run is under way: the run sees it
// at its next look and stops after the record in hand.
TEST_F(ReportRun, CancellingDuringARunStopsIt)
{
    const std::vector<std::pair<const char *, std::function<void()>>> presses = {
        {"Esc",
         [this] {
             // Posted and not sent, so that it waits until the run lets events through. The event
             // queue takes ownership of the event and deletes it.
             QCoreApplication::postEvent(
                 &window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
         }},
        {"Cancel Report",
         [this] {
             // The queued connection matters: on the same thread a direct call would click at
             // once, before the run, and the run would clear it.
             QMetaObject::invokeMethod(
                 &window, [this] { window.CanRptCmd->click(); }, Qt::QueuedConnection);
         }},
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        // The run clears what was pressed before it; the press lands at its
        // first yield.
        window.state().CancelRequested = true;
        press();
        runTo(model::OutputTextFile, QStringLiteral("cancelled.txt"));
        EXPECT_TRUE(window.reportEngine().CancelRequested);
        EXPECT_TRUE(window.state().CancelRequested);
        const QStringList report = nonBlank(lines(path(QStringLiteral("cancelled.txt"))));
        // A whole report has 8 such lines, so fewer prove that the run stopped early. How many
        // were written before the stop is left open.
        EXPECT_LT(report.size(), 8) << report.join(u'\n').toStdString();
        EXPECT_TRUE(window.Picture1->isHidden());
    }
}

TEST_F(ReportRun, ARunClearsACancelPressedBeforeIt)
{
    // 27 is the character code of Esc. The handler is called directly, so the cancel is recorded
    // before the run begins, unlike the queued presses in the test before.
    std::int16_t esc = 27;
    window.Form_KeyPress(esc);
    EXPECT_TRUE(window.reportEngine().CancelRequested);
    EXPECT_TRUE(window.state().CancelRequested);

    runTo(model::OutputTextFile, QStringLiteral("whole.txt"));
    EXPECT_FALSE(window.reportEngine().CancelRequested);
    EXPECT_FALSE(window.state().CancelRequested);
    // All eight lines are there, so the earlier press cut nothing from the report.
    EXPECT_EQ(nonBlank(lines(path(QStringLiteral("whole.txt")))).size(), 8);
}

} // namespace
