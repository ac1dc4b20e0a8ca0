#include "core/frmstockcodetable.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/window/designerfixture.h"
#include "designer/window/progresspanel.h"
#include "designer/window/showcustomreport.h"
#include "designer/window/toolbar.h"
#include "gui/datacontrol.h"
#include "gui/mousepointer.h"
#include "gui/printer.h"
#include "gui/twips.h"
#include "runtime/palette.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

using designer::frmCustomReport;
using designertest::DesignerFixture;
using designertest::visibleStartForms;

// Converts position and size each on its own, at 15 twips a pixel here: twips(120, 720, 9120,
// 4800) is a 608 x 320 rectangle at (8, 48). Width and height are not differences of converted
// edges, so rounding in one value does not reach another.
QRect twips(int left, int top, int width, int height)
{
    return QRect(gui::twipsToPixels(left), gui::twipsToPixels(top), gui::twipsToPixels(width),
                 gui::twipsToPixels(height));
}

// The forms are collected before the first one closes, so closing cannot disturb the list being
// walked. Deferred deletions are then sent by hand, since the tests do not return to an event loop
// that would carry them out.
void closeStartForms()
{
    for (core::frmStockCodeTable *form : visibleStartForms())
        form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using DesignerWindow = DesignerFixture;

TEST_F(DesignerWindow, LoadsAtItsDesignedSizeWithItsControls)
{
    frmCustomReport w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Marlowick - Unnamed"));
    EXPECT_EQ(w.client->size(), QSize(644, 409)); // 9660 x 6135 twips
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // not resizable
    EXPECT_TRUE(w.font().bold());
    EXPECT_EQ(w.client->palette().color(QPalette::Window), QColor(192, 192, 192));

    EXPECT_EQ(w.Picture2->geometry(), twips(120, 720, 9120, 4800));
    EXPECT_EQ(w.Picture2->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.Picture2->ForeColor(), QColor(192, 192, 192));
    EXPECT_EQ(w.Picture2->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(w.HScroll1->geometry(), twips(120, 5520, 9120, 285));
    EXPECT_EQ(w.VScroll1->geometry(), twips(9240, 720, 285, 4800));

    // isHidden reads the widget's own flag. isVisible would prove nothing, because the window has
    // not been shown and its children would all report false.
    EXPECT_TRUE(w.Picture1->isHidden());
    EXPECT_EQ(w.Picture1->geometry(), twips(2880, 1800, 4455, 1935));
    EXPECT_EQ(w.Gauge1->geometry(), twips(360, 360, 3480, 315));
    EXPECT_EQ(w.CanRptCmd->text(), QStringLiteral("Cancel Report"));
    EXPECT_EQ(w.CanRptCmd->geometry(), twips(1320, 1200, 1600, 300));
    const char *scale[3] = {"0%", "50%", "100%"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.Lbl[i]->text(), QString::fromLatin1(scale[i]));
    // The line spans the gauge: its left edge is 360 / 15 = 24 pixels and its right edge (360 +
    // 3480) / 15 = 256.
    EXPECT_EQ(w.Picture1->F->Line[0], QLine(24, 48, 256, 48));

    // Box 0 is there from the start but hidden; boxes with other numbers come into being through
    // Load.
    EXPECT_TRUE(w.Pic().exists(0));
    EXPECT_TRUE(w.Pic()(0).isHidden());
    EXPECT_EQ(w.Pic().loadedCount(), 1);
}

TEST_F(DesignerWindow, PaletteSwatchesShowTheSixteenColoursInTwoRows)
{
    frmCustomReport w;
    // A swatch's index is its colour number, not its place in reading order, so each row takes two
    // separate runs of four. At k = 4 colour 8 stands 120 + 960 = 1080 twips from the left, with
    // colour 12 right below it.
    const int topRow[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    const int bottomRow[8] = {4, 5, 6, 7, 12, 13, 14, 15};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(w.ColorPic[topRow[k]]->geometry(), twips(120 + 240 * k, 60, 240, 240));
        EXPECT_EQ(w.ColorPic[bottomRow[k]]->geometry(), twips(120 + 240 * k, 360, 240, 240));
    }
    for (int i = 0; i < 16; ++i) {
        const rt::Rgb c = rt::qbColorRgb(i);
        EXPECT_EQ(w.ColorPic[i]->palette().color(QPalette::Window), QColor(c.red, c.green, c.blue))
            << i;
    }
}

TEST_F(DesignerWindow, MenusHaveTheirItemsSeparatorsAndShortcuts)
{
    frmCustomReport w;
    QStringList titles;
    for (QMenu *m : w.Main)
        titles << m->title();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Insert"}));

    struct Item {
        const char *caption; // nullptr: separator
        const char *shortcut;
    };
    // The position in this table is the index into w.File, so separators take up a place too and
    // the order must match the menu.
    const Item file[10] = {
        {"Open Layout", "Ctrl+O"},    {"Save Layout", "Ctrl+S"},   {"Save As...", ""},
        {"New layout", "Ctrl+N"},     {"Delete Layout", "Ctrl+D"}, {nullptr, ""},
        {"Process Report", "Ctrl+R"}, {"Printer Setup", "Ctrl+P"}, {nullptr, ""},
        {"Exit", "Ctrl+X"},
    };
    EXPECT_EQ(w.Main[0]->actions().size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.File[i]->isSeparator(), file[i].caption == nullptr);
        if (file[i].caption) {
            EXPECT_EQ(w.File[i]->text(), QString::fromLatin1(file[i].caption));
        }
        // An empty string makes an empty key sequence, so separators and items without a shortcut
        // pass through the same comparison.
        EXPECT_EQ(w.File[i]->shortcut(), QKeySequence(QString::fromLatin1(file[i].shortcut)));
        // Every item is visible and enabled, "Process Report" included.
        EXPECT_TRUE(w.File[i]->isVisible());
        if (!w.File[i]->isSeparator()) {
            EXPECT_TRUE(w.File[i]->isEnabled());
        }
    }
    const char *edit[3] = {"Report Options", "Record Query", "Font"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.Edt[i]->text(), QString::fromLatin1(edit[i]));
        EXPECT_TRUE(w.Edt[i]->shortcut().isEmpty());
        EXPECT_TRUE(w.Edt[i]->isEnabled());
    }
    EXPECT_EQ(w.Ins[0]->text(), QStringLiteral("Data Fields"));
    EXPECT_EQ(w.Ins[1]->text(), QStringLiteral("Text Fields"));
    EXPECT_TRUE(w.Ins[0]->isEnabled());
    EXPECT_TRUE(w.Ins[1]->isEnabled());
}

TEST_F(DesignerWindow, ToolbarsHaveTheirKeysTooltipsAndImages)
{
    frmCustomReport w;
    struct Button {
        designer::Toolbar *bar;
        int number;
        const char *key;
        const char *tip;
    };
    // Numbers start at 1 within each bar. The three style buttons sit on three bars of their own,
    // which is why each of them is number 1.
    const std::vector<Button> buttons = {
        {w.Toolbar1, 1, "Background", "Background"},  {w.Toolbar1, 2, "Foreground", "Foreground"},
        {w.Toolbar3[0], 1, "Bold", "Bold"},           {w.Toolbar3[1], 1, "Italic", "Italic"},
        {w.Toolbar3[2], 1, "Underline", "Underline"}, {w.Toolbar2, 1, "Left", "Left Justify"},
        {w.Toolbar2, 2, "Center", "Center"},          {w.Toolbar2, 3, "Right", "Right Justify"},
        {w.Toolbar4, 1, "Landscape", "Landscape"},    {w.Toolbar4, 2, "Portrait", "Portrait"},
    };
    for (const Button &b : buttons) {
        SCOPED_TRACE(b.key);
        QToolButton *button = b.bar->button(b.number);
        // Stops the test on a missing button, since the lines below dereference the pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QString::fromLatin1(b.key));
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tip));
        EXPECT_FALSE(button->icon().isNull());
    }
    // Left edges in twips. The bars are compared by position only, and all of them must touch the
    // top of the window.
    const std::vector<std::pair<designer::Toolbar *, int>> lefts = {
        {w.Toolbar1, 2160},    {w.Toolbar3[0], 3720}, {w.Toolbar3[1], 4320},
        {w.Toolbar3[2], 4920}, {w.Toolbar2, 5880},    {w.Toolbar4, 8040}};
    for (const auto &[bar, left] : lefts) {
        EXPECT_EQ(bar->x(), gui::twipsToPixels(left)) << bar->objectName().toStdString();
        EXPECT_EQ(bar->y(), 0);
    }
    // Group buttons release each other; style buttons toggle on their own.
    w.Toolbar2->button(QStringLiteral("Right"))->click();
    EXPECT_FALSE(w.Toolbar2->pressed(QStringLiteral("Left")));
    w.Toolbar3[0]->button(1)->click();
    w.Toolbar3[1]->button(1)->click();
    EXPECT_TRUE(w.Toolbar3[0]->pressed(QStringLiteral("Bold")));
    EXPECT_TRUE(w.Toolbar3[1]->pressed(QStringLiteral("Italic")));
}

TEST_F(DesignerWindow, OrientationButtonFollowsThePrinterAtLoad)
{
    struct Case {
        int printerOrientation;
        bool landscape, portrait;
    };
    for (const Case &c :
         {Case{gui::vbPRORPortrait, false, true}, Case{gui::vbPRORLandscape, true, false}}) {
        gui::printer().setOrientation(c.printerOrientation);
        frmCustomReport w;
        EXPECT_EQ(w.Toolbar4->pressed(QStringLiteral("Landscape")), c.landscape);
        EXPECT_EQ(w.Toolbar4->pressed(QStringLiteral("Portrait")), c.portrait);
        // The layout is portrait after the first activation, whatever the
        // printer said, and the buttons show the layout.
        w.Form_Activate();
        EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 1);
        EXPECT_FALSE(w.Toolbar4->pressed(QStringLiteral("Landscape")));
        EXPECT_TRUE(w.Toolbar4->pressed(QStringLiteral("Portrait")));
    }
    gui::printer().setOrientation(gui::vbPRORPortrait);
}

TEST_F(DesignerWindow, LoadingSetsTheGridConstantsAndCentres)
{
    // Zeroed first, so that the values found afterwards can only come from loading the window and
    // not from an earlier test.
    model::GridScaleX = model::GridScaleY = model::TwipsPerColumn = model::TwipsPerRow = 0;
    frmCustomReport w;
    EXPECT_EQ(model::GridScaleX, 1);
    EXPECT_EQ(model::GridScaleY, 1);
    EXPECT_EQ(model::TwipsPerColumn, 120);
    EXPECT_EQ(model::TwipsPerRow, 240);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of play: the centre of a QRect is a whole number, so an even width or height loses
    // half a pixel.
    EXPECT_NEAR(w.geometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(w.geometry().center().y(), screen.center().y(), 1);
}

TEST_F(DesignerWindow, FirstActivationStartsANewLayoutAndChecksTheDatabase)
{
    // The old options mix two kinds of values. The output kind must be reset by the new layout,
    // while the third database path, the label count and the Courier flag must survive it.
    model::CurrentLayout.ReportOptions = model::ReportOptionsRecord{};
    model::CurrentLayout.ReportOptions.OutputKind = model::OutputScreen;
    model::CurrentLayout.ReportOptions.DatabasePath[3] = QStringLiteral("third.mdb");
    model::CurrentLayout.ReportOptions.LabelGeometry.LabelsAcross = 3;
    model::CurrentLayout.ReportOptions.CourierOnScreen = true;
    model::CurrentLayout.ReportFields.Add(model::clssFields{});
    model::CurrentLayout.CurrentQuery.Add(model::clssQuery{});
    model::AppPath.clear();

    frmCustomReport w;
    // Building the window runs no check yet; that work waits for the first activation.
    EXPECT_EQ(w.state().Activated, 0);
    EXPECT_TRUE(checks.empty());
    w.Form_Activate();

    EXPECT_EQ(w.state().Activated, 1);
    EXPECT_EQ(model::AppPath, folder.path());
    EXPECT_EQ(model::DisplayFileNumber, 1);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 0);
    EXPECT_EQ(model::CurrentLayout.CurrentQuery.Count(), 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Report - UnTitled"));
    EXPECT_TRUE(w.state().LayoutFileName.isEmpty());

    const model::ReportOptionsRecord &o = model::CurrentLayout.ReportOptions;
    EXPECT_EQ(o.OutputKind, model::OutputPrinter);
    EXPECT_EQ(o.DatabaseCount, 1);
    EXPECT_EQ(o.DatabasePath[1], folder.samplePath());
    EXPECT_EQ(o.PageOrientation, 1);
    EXPECT_EQ(o.PaperSize, 1);
    // These three were set before the window existed and are carried over into the new layout,
    // unlike the fields above.
    EXPECT_EQ(o.DatabasePath[3], QStringLiteral("third.mdb"));
    EXPECT_EQ(o.LabelGeometry.LabelsAcross, 3);
    EXPECT_TRUE(o.CourierOnScreen);

    // Letter portrait: the canvas 76 x 19.75 at scale 75.5 x 20.
    EXPECT_FLOAT_EQ(w.Picture2->Height(), 19.75f);
    EXPECT_FLOAT_EQ(w.Picture2->ScaleWidth(), 75.5f);
    EXPECT_FLOAT_EQ(w.Picture2->ScaleHeight(), 20);
    // At 120 twips a column and 240 a row, letter paper is 12240 / 120 = 102 columns by 15840 /
    // 240 = 66 rows. Less the 76 columns and 20 rows on view, 26 and 46 are left to scroll.
    EXPECT_EQ(w.HScroll1->maximum(), 26);
    EXPECT_EQ(w.VScroll1->maximum(), 46);

    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].databasePath, folder.samplePath());
    // The check receives the address of the state's own database pointer, not a copy of it.
    EXPECT_EQ(checks[0].reportDb, &w.state().ReportDb);
    EXPECT_NE(checks[0].wizard, nullptr);

    // Coming back to the window from a dialog runs nothing again.
    w.Form_Activate();
    EXPECT_EQ(checks.size(), 1u);
}

TEST_F(DesignerWindow, ShowingTheWindowActivatesItOnce)
{
    frmCustomReport w;
    w.show();
    w.activateWindow();
    // The activation here comes from the window system instead of a direct call, so the test
    // cannot go on until the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
    EXPECT_EQ(w.state().Activated, 1);
    EXPECT_EQ(checks.size(), 1u);

    // Keys reach the window first, whichever control has the focus, where the key first lands.
    for (QWidget *focus :
         {static_cast<QWidget *>(w.Picture2), static_cast<QWidget *>(w.VScroll1)}) {
        // Cleared on each pass, otherwise the flag set through the first control would hide a
        // failure in the second.
        w.state().CancelRequested = false;
        focus->setFocus();
        // A key sent while the focus is elsewhere would prove nothing about this control, so the
        // focus is confirmed first.
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(w.state().CancelRequested);
    }
    w.close();
}

TEST_F(DesignerWindow, TheRealCheckOpensTheConfiguredSampleWithoutAQuestion)
{
    // With the replacement removed, activation runs the real check, which opens the file and fills
    // ReportDb.
    designer::customReportServices().catalogueCheck = nullptr;
    frmCustomReport w;
    w.Form_Activate();
    ASSERT_NE(w.state().ReportDb, nullptr);
    EXPECT_EQ(w.state().ReportDb->name(), folder.samplePath());
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(DesignerWindow, NewLayoutUnloadsTheBoxesOfTheRecords)
{
    frmCustomReport w;
    w.Form_Activate();
    // The numbers leave a gap at 3, so the boxes cannot be found by counting; each record's Index
    // names its box.
    for (int i : {1, 2, 4}) {
        w.Pic().Load(i);
        model::clssFields f;
        f.Index = std::int16_t(i);
        model::CurrentLayout.ReportFields.Add(f);
    }
    model::clssFields missing;
    missing.Index = 9; // a record whose box is gone is passed over
    model::CurrentLayout.ReportFields.Add(missing);
    model::CurrentLayout.CurrentQuery.Add(model::clssQuery{});
    // A value of 20 is within reach only because activation has already sized the letter canvas,
    // whose horizontal maximum is 26.
    w.HScroll1->setValue(20);
    w.state().LayoutFileName = QStringLiteral("/tmp/A.REP");

    w.NewReportLayout();
    // Four boxes were loaded, 0, 1, 2 and 4. The three named by records go and box 0 stays.
    EXPECT_EQ(w.Pic().loadedCount(), 1);
    EXPECT_TRUE(w.Pic().exists(0));
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 0);
    EXPECT_EQ(model::CurrentLayout.CurrentQuery.Count(), 0);
    EXPECT_EQ(w.HScroll1->value(), 0);
    EXPECT_TRUE(w.state().LayoutFileName.isEmpty());
}

TEST_F(DesignerWindow, CanvasFollowsTheStatementPage)
{
    frmCustomReport w;
    w.Form_Activate();
    // Must lie between the coming maximum of 31 and the letter page's 46, or the later pull-down
    // would not show.
    w.VScroll1->setValue(40);
    model::CurrentLayout.ReportOptions.PaperSize = 6;
    w.SizeCanvasToPage();
    EXPECT_FLOAT_EQ(w.Picture2->Width(), 66);
    EXPECT_FLOAT_EQ(w.Picture2->ScaleWidth(), 65.5f);
    // Statement paper is 7920 / 120 = 66 columns by 12240 / 240 = 51 rows. The full width fits, so
    // nothing is left to scroll sideways, and 51 - 20 = 31 rows remain.
    EXPECT_EQ(w.HScroll1->maximum(), 0);
    EXPECT_EQ(w.VScroll1->maximum(), 31);
    EXPECT_EQ(w.VScroll1->value(), 31); // pulled down with its maximum
    // A column is 120 / 15 = 8 pixels and a row 240 / 15 = 16.
    EXPECT_EQ(w.HScroll1->width(), 66 * 8);
    // The bars stand a tenth of a unit off the canvas, which begins at column 1 and row 3: 22.85 x
    // 16 = 365.6 rounds to 366, and 67.1 x 8 = 536.8 to 537.
    EXPECT_EQ(w.HScroll1->y(), int(std::lround((3 + 19.75 + 0.1) * 16)));
    EXPECT_EQ(w.VScroll1->x(), int(std::lround((1 + 66 + 0.1) * 8)));
    EXPECT_EQ(w.VScroll1->height(), w.Picture2->height());
}

TEST_F(DesignerWindow, EscapeAndCancelReportSetTheCancelFlag)
{
    frmCustomReport w;
    std::int16_t key = 'a';
    // An ordinary letter is tried first through the handler and then as a real key event; neither
    // may raise the flag.
    w.Form_KeyPress(key);
    EXPECT_FALSE(w.state().CancelRequested);
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_FALSE(w.state().CancelRequested);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.state().CancelRequested);

    w.state().CancelRequested = false;
    // click() needs an enabled button but not a visible one, so this works in a window that was
    // not shown.
    w.CanRptCmd->click();
    EXPECT_TRUE(w.state().CancelRequested);
}

TEST_F(DesignerWindow, PlainMouseMovesRestoreTheDefaultPointer)
{
    frmCustomReport w;
    w.show();
    for (QWidget *over : {w.client, w.Picture2->client()}) {
        // Set anew for each surface, so that each must restore the pointer by itself.
        gui::setMousePointer(gui::vbHourglass);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
        EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    }
    gui::setMousePointer(gui::vbDefault);
}

TEST_F(DesignerWindow, ClosingFromTheFrameShowsNoStartForm)
{
    // QPointer turns null when the window is destroyed, which is how the test sees that closing
    // also deletes it.
    QPointer<frmCustomReport> w = designer::showCustomReport();
    ASSERT_TRUE(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_TRUE(visibleStartForms().empty());
}

TEST_F(DesignerWindow, ExitReturnsToTheStartFormAndReportsComesBack)
{
    core::frmStockCodeTable::setShowDesigner([] { designer::showCustomReport(); });
    QPointer<frmCustomReport> w = designer::showCustomReport();
    w->Form_Activate();
    w->Pic().Load(5);
    w->state().SelectedBox = 5;
    w->state().CancelRequested = true;
    w->state().LabelRow = 3;
    w->state().FontCount = 2;
    const std::shared_ptr<db::Database> reportDb = db::Database::open(folder.samplePath());
    w->state().ReportDb = reportDb;

    w->File[designer::FileExit]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w); // unloaded with its boxes
    const std::vector<core::frmStockCodeTable *> forms = visibleStartForms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0]->datPrimaryRS->DatabaseName(), folder.samplePath());
    EXPECT_EQ(forms[0]->txtFields[0]->text().isEmpty(), false);

    forms[0]->frmReports->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visibleStartForms().empty());
    QPointer<frmCustomReport> again = designer::showCustomReport();
    ASSERT_TRUE(again);
    // Loading reset only the first-activation flag; the boxes are new, and
    // the selected one went with the window.
    designer::CustomReportState &s = again->state();
    EXPECT_EQ(s.Activated, 0);
    EXPECT_EQ(s.SelectedBox, 0);
    EXPECT_TRUE(s.CancelRequested);
    EXPECT_EQ(s.LabelRow, 3);
    EXPECT_EQ(s.FontCount, 2);
    EXPECT_EQ(s.ReportDb, reportDb);
    EXPECT_FALSE(again->Pic().exists(5));
    again->Form_Activate();
    EXPECT_EQ(checks.size(), 2u);
    EXPECT_TRUE(s.CancelRequested); // only a run clears it

    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::frmStockCodeTable::setShowDesigner(nullptr);
    closeStartForms();
}

} // namespace
