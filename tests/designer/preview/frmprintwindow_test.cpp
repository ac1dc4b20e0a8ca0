#include "designer/preview/frmprintwindow.h"

#include "gui/printerpage.h"
#include "gui/printtarget.h"
#include "gui/scriptedmessages.h"
#include "gui/twips.h"
#include "model/globals.h"
#include "report/host/printsurface.h"
#include "support/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using designer::frmPrintWindow;

// A small report for the screen, as the report writer sends it.
QByteArray report(const QByteArray &title, int records = 2)
{
    // The blank before the title's \par and the one after each item number come through in the
    // text, so the expected strings hold them too.
    QByteArray rtf = "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f1\\fcharset0\\fprq2 Arial;}"
                     "{\\f2\\fcharset0\\fprq2 Courier New;}}\r\n"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\r\n"
                     "{\\info{\\author Marlowick}{\\deftab15000}\r\n"
                     "\\paperw12240 \\paperh15840 \\margl720 \\margr720 \\margt720 \\margb720}"
                     "\\widowctrl\\sectd {\\*\\pnseclvl1\\pnucrm\\pnstart1{\\pntxta .}}\r\n"
                     "{\\f1\\fs24\\cf1\\cb2\\b " +
                     title + "}\r\n \\par\r\n";
    // Record i carries the amount i * 1.25 with two decimals: record 2 gives 2.50 and record 30000
    // gives 37500.00.
    for (int i = 1; i <= records; ++i)
        rtf += "{\\f1\\fs20\\cf1\\cb2 Item " + QByteArray::number(i) +
               " \\tab\\tab}{\\f2\\fs20\\cf1\\cb2 " + QByteArray::number(i * 1.25, 'f', 2) +
               "}\\par\r\n";
    return rtf + "\\par}\r\n";
}

class PrintWindow : public ::testing::Test {
protected:
    // The globals can be overwritten here because savedAppPath and savedNumber are initialised
    // before the constructor's body runs.
    PrintWindow()
    {
        model::AppPath = dir.path() + u'/';
        // preview() names DISPLY1.RTF outright, so the number has to be 1 for the window to open
        // the file the tests write.
        model::DisplayFileNumber = 1;
        pdf = dir.filePath(QStringLiteral("preview.pdf"));
        gui::printerPage().setOutputFileName(pdf);
    }
    ~PrintWindow() override
    {
        // This body runs before the members are destroyed, so the printer gives up the PDF's name
        // before dir removes its folder.
        gui::printerPage().setOutputFileName(QString());
        model::AppPath = savedAppPath;
        model::DisplayFileNumber = savedNumber;
    }

    QString preview() const { return dir.filePath(QStringLiteral("DISPLY1.RTF")); }

    // Truncate leaves no tail of a longer report behind, and the file is closed on return, so the
    // next activation finds all of the new bytes.
    void writePreview(const QByteArray &bytes) const
    {
        QFile file(preview());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Sends the event straight to the window, which handles it before the call returns, so the
    // tests do not wait for the desktop to give the window focus.
    static void activate(frmPrintWindow &window)
    {
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &event);
    }

    static QToolButton *button(const frmPrintWindow &window)
    {
        return qobject_cast<QToolButton *>(window.Toolbar1->widgetForAction(window.printButton()));
    }

    const QString savedAppPath = model::AppPath;
    const std::int16_t savedNumber = model::DisplayFileNumber;
    QTemporaryDir dir;
    gui::ScopedMessages messages;
    QString pdf;
};

TEST_F(PrintWindow, ShowsThePreviewFileOfTheProgramFolder)
{
    writePreview(report("Stock Report"));
    frmPrintWindow window;
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), "Form2");
    EXPECT_EQ(window.fileName(), preview());
    ASSERT_EQ(window.Toolbar1->actions().size(), 1);
    ASSERT_NE(button(window), nullptr);
    EXPECT_EQ(button(window)->text(), "Print");
    EXPECT_EQ(button(window)->toolTip(), "Print to Printer");
    ASSERT_EQ(window.ImageList1.size(), 1);
    EXPECT_EQ(window.ImageList1[0].size(), QSize(16, 16));
    EXPECT_FALSE(window.printButton()->icon().isNull());

    // At its designed size, centred on the screen.
    EXPECT_EQ(window.size(), QSize(720, 540));
    // QRect counts its right edge inclusively, so the centre of 720 pixels lies 359 past the left
    // edge, not 360, and that of 540 lies 269 down; hence the - 1 on both axes.
    EXPECT_EQ(window.geometry().center(),
              QPoint(gui::twipsToPixels(gui::screenWidthTwips() / 2) - 1,
                     gui::twipsToPixels(gui::screenHeightTwips() / 2) - 1));

    EXPECT_TRUE(window.Text1->isReadOnly());
    // With two records the file has four \par but the text three line breaks: the last \par ends
    // the text without opening another line.
    EXPECT_EQ(window.Text1->toPlainText(), "Stock Report \nItem 1 \t\t1.25\nItem 2 \t\t2.50\n");
    // The box takes all of the window below the toolbar.
    EXPECT_EQ(window.Text1->geometry().bottom(), window.height() - 1);
    EXPECT_EQ(window.Text1->width(), window.width());
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(PrintWindow, EachActivationShowsTheFileAsItNowStands)
{
    // Eighty records make the text taller than the box, so there is a place to scroll to.
    writePreview(report("First run", 80));
    frmPrintWindow window;
    window.show();
    QApplication::processEvents();
    QScrollBar *bar = window.Text1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();

    // The same file again: the reader's place is kept.
    activate(window);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(window.Text1->toPlainText().startsWith("First run "));

    writePreview(report("Second run", 80));
    activate(window);
    EXPECT_TRUE(window.Text1->toPlainText().startsWith("Second run "));
    // A new report is shown from its start.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.Text1->textCursor().position(), 0);
    EXPECT_TRUE(messages->calls().empty());
}

// A long report opens on its first pages and the rest is read while the
// window takes its events; printing before the end prints the whole.
TEST_F(PrintWindow, ALongReportOpensOnItsFirstPagesAndReadsTheRestMeanwhile)
{
    const int records = 30000; // about 1.5 MB
    writePreview(report("Long run", records));
    frmPrintWindow window;
    window.show();
    // processEvents() is held back until further down, so these checks see the window with its
    // first part alone.
    EXPECT_TRUE(window.isReading());
    EXPECT_TRUE(window.Text1->toPlainText().startsWith("Long run \nItem 1 \t\t1.25\n"));
    EXPECT_FALSE(window.Text1->toPlainText().contains("Item 30000 "));
    EXPECT_EQ(window.Text1->textCursor().position(), 0);

    // The same file activated again while it is read is not started afresh.
    activate(window);
    EXPECT_TRUE(window.isReading());
    QApplication::processEvents();
    // The limit on the rounds lets the test fail instead of hanging if the reading does not come
    // to an end.
    for (int spins = 0; window.isReading() && spins < 10000; ++spins)
        QApplication::processEvents();
    EXPECT_FALSE(window.isReading());
    EXPECT_TRUE(window.Text1->toPlainText().endsWith("Item 30000 \t\t37500.00\n"));
    EXPECT_EQ(window.Text1->verticalScrollBar()->value(), 0) << "the view stays at the start";
    EXPECT_TRUE(messages->calls().empty());

    writePreview(report("Printed run", 6000)); // still more than is read at once
    activate(window);
    ASSERT_TRUE(window.isReading());
    // Printing has to finish the reading first, so isReading() is false straight after it and the
    // last record is in the PDF.
    window.printButton()->trigger();
    EXPECT_FALSE(window.isReading());
    EXPECT_TRUE(testsupport::pdfPages(pdf).join(u'\n').contains("Item 6000 "));
}

TEST_F(PrintWindow, AFileThatCannotBeReadIsNamedOnceAndTheWindowStillWorks)
{
    // No preview file has been written, so the opening and the activation below both find it
    // missing, yet one message is expected.
    frmPrintWindow window;
    window.show();
    QApplication::processEvents();
    activate(window); // as after the message box closes
    ASSERT_EQ(messages->texts(),
              std::vector<QString>{"The file " + preview() +
                                   " cannot be opened: No such file or directory."});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text1->toPlainText().isEmpty());

    // A damaged file is named too, and what could be read of it is shown.
    writePreview(report("Cut short").chopped(10));
    // The ten bytes cut off reach from inside the last record's \par over the closing brace, so
    // the document's group never ends.
    activate(window);
    ASSERT_EQ(messages->calls().size(), 2u);
    EXPECT_TRUE(messages->texts()[1].startsWith("The file " + preview() + " is damaged: "))
        << messages->texts()[1].toStdString();
    EXPECT_TRUE(window.Text1->toPlainText().startsWith("Cut short \nItem 1 \t\t1.25\n"));

    writePreview(report("Stock Report"));
    activate(window);
    EXPECT_TRUE(window.Text1->toPlainText().startsWith("Stock Report"));
    EXPECT_EQ(messages->calls().size(), 2u);
}

TEST_F(PrintWindow, PrintPrintsTheTextAsOneDocumentAtEachClick)
{
    writePreview(report("Stock Report", 3));
    frmPrintWindow window;
    window.show();
    QApplication::processEvents();

    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        button(window)->click();
        // The messages are kept over both rounds, so their number equals the click.
        ASSERT_EQ(messages->texts().size(), std::size_t(click));
        EXPECT_EQ(messages->texts().back(), report::printedToMessage(pdf));
        EXPECT_FALSE(gui::printerPage().documentOpen());
        // The second document replaces the first: one page, the text once.
        EXPECT_EQ(testsupport::pdfPageCount(pdf), 1);
        const QStringList pages = testsupport::pdfPages(pdf);
        ASSERT_EQ(pages.size(), 1);
        QStringList lines = pages[0].split(u'\n', Qt::SkipEmptyParts);
        // simplified() turns the tabs and runs of blanks between the columns into one blank, and a
        // line of blanks into an empty string, which is then dropped.
        for (QString &line : lines)
            line = line.simplified();
        lines.removeAll(QString());
        EXPECT_EQ(lines, (QStringList{"Stock Report", "Item 1 1.25", "Item 2 2.50", "Item 3 3.75"}))
            << pages[0].toStdString();
    }
}

TEST_F(PrintWindow, APrinterErrorIsShownAndTheNextClickPrintsAfresh)
{
    writePreview(report("Stock Report"));
    frmPrintWindow window;
    window.show();
    QApplication::processEvents();

    gui::printerPage().setOutputFileName(dir.filePath(QStringLiteral("missing/folder/r.pdf")));
    window.Toolbar1_ButtonClick();
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("The report could not be printed: "))
        << messages->texts()[0].toStdString();
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly + gui::vbCritical);
    EXPECT_FALSE(gui::printerPage().documentOpen());

    gui::printerPage().setOutputFileName(pdf);
    window.Toolbar1_ButtonClick();
    EXPECT_EQ(messages->texts().back(), report::printedToMessage(pdf));
    // One occurrence shows that nothing of the failed document was carried into this one.
    EXPECT_EQ(testsupport::pdfPages(pdf).join(u'\n').count(QStringLiteral("Stock Report")), 1);
}

TEST_F(PrintWindow, AnEmptyBoxPrintsNothingAndSaysNothingWasPrinted)
{
    writePreview("{\\rtf1\\ansi }");
    frmPrintWindow window;
    window.Toolbar1_ButtonClick();
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintWindow, ShowPrintWindowRunsModallyAndDeletesTheWindow)
{
    const QString other = dir.filePath(QStringLiteral("OTHER.RTF"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(report("Given file"));
    file.close();

    // QPointer turns null when the window is deleted, which is how the test sees the deletion
    // after the call.
    QPointer<frmPrintWindow> shown;
    QString text;
    // ShowPrintWindow does not return until the window closes, so the checks are queued beforehand
    // and run inside its event loop.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<frmPrintWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // The text is copied out before close(), since the window is gone once ShowPrintWindow
        // returns.
        text = shown->Text1->toPlainText();
        shown->close();
    });
    frmPrintWindow::ShowPrintWindow(nullptr, other);
    EXPECT_TRUE(text.startsWith("Given file \n"));
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(messages->calls().empty());
}

} // namespace
