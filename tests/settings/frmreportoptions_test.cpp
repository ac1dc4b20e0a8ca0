/*
 * Opens the report options dialog over a known record, works its widgets, and checks both what
 * they show and what Save writes back. SetUp puts that record into the global CurrentLayout, with
 * its first path leading to a temporary table of three label styles, and TearDown restores the
 * previous one. A test adjusts the global record first and then calls open(), which builds, loads
 * and shows the form from it. Edits stay in the widgets until Save succeeds; leaving by Exit or
 * the close box, or a refused Save, must leave the global record as it was.
 */
#include "gui/beep.h"
#include "gui/scriptedcommondialog.h"
#include "gui/scriptedmessages.h"
#include "labelfixture.h"
#include "model/globals.h"
#include "settings/frmreportoptions.h"
#include "support/listtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace settings;
using labeltest::LabelDatabase;
using testsupport::items;

namespace {

class ReportOptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = model::CurrentLayout.ReportOptions;
        // Fields are the name, the numbers for Custom[0] to Custom[7], and the paper. The three
        // differ on purpose: Bravo has paper 1, Alpha has 0 for none, and O'Brien has an
        // apostrophe in its name.
        fixture.add("Bravo|2|10|1|2.625|0.5|0.1875|0.125|0|1");
        fixture.add("Alpha|3|7|1.5|4|0.25|0.25|0|0.1|0");
        fixture.add("O'Brien|1|5|2|3|0|0|0|0|5");
        model::ReportOptionsRecord o;
        // The record's paths count from 1 and the form's boxes from 0, so DatabasePath[1] appears
        // in Database[0].
        o.DatabasePath[1] = fixture.path;
        o.DatabaseCount = 1;
        // Paper 38 belongs to none of the three styles, so a test can tell a paper that was kept
        // from one that a style selected.
        o.PaperSize = 38;
        o.PageOrientation = 1;
        model::CurrentLayout.ReportOptions = o;
    }
    void TearDown() override { model::CurrentLayout.ReportOptions = saved; }

    // A loaded dialog, as the Report Options command leaves it on screen.
    std::unique_ptr<frmReportOptions> open()
    {
        auto form = std::make_unique<frmReportOptions>(model::CurrentLayout.ReportOptions);
        // Replaces the call that would show the styles dialog, so an unexpected one fails the test
        // instead of waiting for a user. A test that expects the call sets its own function after
        // open().
        form->showLabelStyles = [](QWidget *) { ADD_FAILURE() << "no styles dialog expected"; };
        form->Form_Load();
        form->show();
        return form;
    }

    static std::vector<bool> kindsEnabled(const frmReportOptions &f)
    {
        std::vector<bool> enabled;
        for (QRadioButton *button : f.RptOpt)
            enabled.push_back(button->isEnabled());
        return enabled;
    }
    static std::vector<QString> customTexts(const frmReportOptions &f)
    {
        std::vector<QString> texts;
        for (QLineEdit *box : f.Custom)
            texts.push_back(box->text());
        return texts;
    }
    static int rowOf(const QListWidget *list, const QString &text)
    {
        // value(0) yields a null pointer when no row carries the text, where indexing the empty
        // result would be invalid.
        return list->row(list->findItems(text, Qt::MatchExactly).value(0));
    }

    LabelDatabase fixture;
    gui::ScopedMessages messages;
    model::ReportOptionsRecord saved;
};

const std::vector<bool> kAllKinds(11, true);
// What a label report may use: kinds 0 and 1 stay enabled, and the nine file kinds are greyed.
const std::vector<bool> kPrinterAndScreen{true,  true,  false, false, false, false,
                                          false, false, false, false, false};

} // namespace

TEST_F(ReportOptionsDialog, OpensOnTheOutputTabWithTheRecordShown)
{
    model::CurrentLayout.ReportOptions.OutputKind = 9;
    model::CurrentLayout.ReportOptions.DatabasePath[2] = "second.mdb";
    model::CurrentLayout.ReportOptions.DatabaseCount = 2;
    auto f = open();
    EXPECT_EQ(f->windowTitle(), "Custom Report Options");
    EXPECT_EQ(f->SSTab1->count(), 5);
    EXPECT_EQ(f->SSTab1->tabText(4), "Label Type");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f->RptOpt[9]->isChecked());
    EXPECT_EQ(f->RptOpt[9]->text(), "Word for Windows Mail Merge (DOC)");
    EXPECT_TRUE(f->optPaperSize[38]->isChecked());
    EXPECT_EQ(f->Database[0]->text(), fixture.path);
    EXPECT_EQ(f->Database[1]->text(), "second.mdb");
    EXPECT_TRUE(f->Database[1]->isHidden()) << "the further paths are never shown";
    EXPECT_EQ(items(f->lstLabels), (QStringList{"(None)", "Alpha", "Bravo", "O'Brien"}));
    // The filled list opens with no row selected, not even "(None)", because selecting a row acts
    // on the geometry and the output kinds.
    EXPECT_TRUE(f->lstLabels->selectedItems().isEmpty());
    // The record holds kind 9, and this box is enabled only for kind 1, the screen.
    EXPECT_FALSE(f->chkDisplayOption->isEnabled());
    // In a QDialog a default button answers Enter, a key the boxes use to step the focus.
    for (QPushButton *button : {f->cmdLabels, f->cmdBrowse, f->SaveCmd, f->XitCmd})
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->text().toStdString();
}

// Designed at 457 x 336 pixels; the paper sizes side by side take a little
// more across in this platform's font, and nothing more. The buttons keep
// their own size instead of sharing the bar's width.
TEST_F(ReportOptionsDialog, OpensAtItsDesignedSizeWithButtonsOfTheirOwnSize)
{
    const auto form = open();
    EXPECT_EQ(form->height(), 336);
    EXPECT_GE(form->width(), 457);
    EXPECT_LE(form->width(), 503);
    for (const QPushButton *button :
         {form->cmdLabels, form->cmdBrowse, form->SaveCmd, form->XitCmd}) {
        EXPECT_LE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_LE(button->height(), 24);
    }
}

TEST_F(ReportOptionsDialog, SaveStoresTheChosenKindAndReopeningShowsIt)
{
    auto f = open();
    f->RptOpt[10]->click();
    f->SaveCmd->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.OutputKind, 10);
    // Paper and orientation were not touched, so they must pass through the widgets and back
    // unchanged.
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PaperSize, 38);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 1);
    // Builds a second dialog from the global record, so the stored kind is checked on reading as
    // well as on writing.
    EXPECT_TRUE(open()->RptOpt[10]->isChecked());
}

TEST_F(ReportOptionsDialog, ExitAndTheCloseBoxDiscardEveryEdit)
{
    const model::ReportOptionsRecord before = model::CurrentLayout.ReportOptions;
    for (bool viaExit : {true, false}) {
        auto f = open();
        f->RptOpt[3]->click();
        // Choosing a style also changes the geometry, the paper and the enabled kinds inside the
        // dialog, so comparing the whole record below covers those side effects as well.
        f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Bravo"));
        f->NumSpc[0]->setText("4");
        f->Database[0]->setText("other.mdb");
        if (viaExit)
            f->XitCmd->click();
        else
            f->close();
        EXPECT_EQ(model::CurrentLayout.ReportOptions, before);
    }
}

TEST_F(ReportOptionsDialog, LabelReportGreysTheFileKindsUntilNoneIsChosen)
{
    model::CurrentLayout.ReportOptions.IsLabelReport = true;
    model::CurrentLayout.ReportOptions.OutputKind = 4;
    auto f = open();
    EXPECT_EQ(kindsEnabled(*f), kPrinterAndScreen);
    EXPECT_TRUE(f->RptOpt[4]->isChecked()) << "greyed but still selected";

    // Typed first so that there is something for "(None)", row 0, to clear.
    f->Custom[0]->setText("3");
    f->lstLabels->setCurrentRow(0);
    EXPECT_EQ(kindsEnabled(*f), kAllKinds);
    EXPECT_TRUE(f->RptOpt[4]->isChecked());
    // Eight default strings, so each geometry box must be empty.
    EXPECT_EQ(customTexts(*f), std::vector<QString>(8));
    EXPECT_TRUE(f->optPaperSize[38]->isChecked()) << "the paper stays";
}

TEST_F(ReportOptionsDialog, AChosenStyleFillsTheGeometryAndSaveStoresIt)
{
    model::CurrentLayout.ReportOptions.OutputKind = 3;
    auto f = open();
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Bravo"));
    EXPECT_EQ(customTexts(*f),
              (std::vector<QString>{"2", "10", "1", "2.625", "0.5", "0.1875", "0.125", "0"}));
    EXPECT_EQ(f->Custom[5]->text(), "0.1875") << "six characters kept whole";
    EXPECT_TRUE(f->optPaperSize[1]->isChecked());
    EXPECT_EQ(kindsEnabled(*f), kPrinterAndScreen);
    // A greyed kind is still the chosen one: picking a label style does not move the selection to
    // printer or screen, and Save below stores 3.
    EXPECT_TRUE(f->RptOpt[3]->isChecked());

    f->SaveCmd->click();
    const model::ReportOptionsRecord &o = model::CurrentLayout.ReportOptions;
    EXPECT_EQ(o.OutputKind, 3);
    EXPECT_EQ(o.PaperSize, 1);
    EXPECT_TRUE(o.IsLabelReport);
    // The fields do not follow the box order: they hold boxes 3, 2, 0, 1, 6, 7, 4 and 5. These
    // fractions are exact in binary, so comparing floats for equality works here.
    EXPECT_EQ(o.LabelGeometry, (model::LabelGeometry{2.625f, 1, 2, 10, 0.125f, 0, 0.5f, 0.1875f}));
}

TEST_F(ReportOptionsDialog, AStyleWithoutAPaperKeepsThePaperAndApostrophesAreFound)
{
    auto f = open();
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Alpha"));
    EXPECT_EQ(f->Custom[0]->text(), "3");
    EXPECT_EQ(f->Custom[7]->text(), "0.1");
    // Alpha's paper is 0, which selects nothing, so 38 from the record stays checked.
    EXPECT_TRUE(f->optPaperSize[38]->isChecked());

    // An apostrophe ends a single-quoted SQL string, so a lookup that pasted the name in unescaped
    // would not find this style.
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "O'Brien"));
    EXPECT_EQ(f->Custom[1]->text(), "5");
    EXPECT_TRUE(f->optPaperSize[5]->isChecked());
}

TEST_F(ReportOptionsDialog, AStyleGoneSinceTheListWasFilledSelectsNone)
{
    auto f = open();
    f->Custom[0]->setText("9");
    {
        // Deletes the row behind the dialog's back, so the list still offers Bravo. The connection
        // is closed before the selection makes the dialog look the style up.
        db::DatabasePtr database = db::Database::open(fixture.path);
        database->execute("DELETE FROM [Report - Labels] WHERE [Label Description] = 'Bravo'");
        database->close();
    }
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Bravo"));
    // A missing style is treated as if "(None)" had been picked: the 9 typed above is cleared and
    // the output kinds are enabled again.
    EXPECT_EQ(f->lstLabels->currentRow(), 0);
    EXPECT_EQ(customTexts(*f), std::vector<QString>(8));
    EXPECT_EQ(kindsEnabled(*f), kAllKinds);
}

TEST_F(ReportOptionsDialog, AStyleThatCannotBeReadIsReportedAndChangesNothing)
{
    auto f = open();
    f->Custom[0]->setText("9");
    // With the whole file gone the lookup fails, which differs from finding no row: the user gets
    // a message and the typed 9 survives.
    ASSERT_TRUE(QFile::remove(fixture.path));
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Bravo"));
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("The label style could not be read."));
    EXPECT_EQ(f->Custom[0]->text(), "9");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ReportOptionsDialog, TheListFollowsTheTypedPath)
{
    LabelDatabase other;
    other.add("Zulu|1|1|1|1|0|0|0|0|0");
    auto f = open();
    // Changing the text refills the list at once, without leaving the box or saving. A path with
    // no database behind it leaves just "(None)".
    f->Database[0]->setText(other.path);
    EXPECT_EQ(items(f->lstLabels), (QStringList{"(None)", "Zulu"}));
    f->Database[0]->setText(other.dir.filePath("nothing.mdb"));
    EXPECT_EQ(items(f->lstLabels), QStringList{"(None)"});
    EXPECT_EQ(model::CurrentLayout.ReportOptions.DatabasePath[1], fixture.path)
        << "only Save writes";
}

TEST_F(ReportOptionsDialog, EmptiedPathBoxLeavesTheSavedDatabase)
{
    auto f = open();
    // Blanks alone count as no path, so Save keeps the stored path and count and does not
    // overwrite them.
    f->Database[0]->setText("  ");
    f->SaveCmd->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.DatabasePath[1], fixture.path);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.DatabaseCount, 1);
}

TEST_F(ReportOptionsDialog, BrowseFillsTheFirstPathBox)
{
    LabelDatabase other;
    other.add("Zulu|1|1|1|1|0|0|0|0|0");
    // AppPath lies outside the record that TearDown restores, so this test keeps its own copy and
    // puts it back at the end.
    const QString savedAppPath = model::AppPath;
    model::InitGlobals("/programs/marlowick");
    gui::ScopedCommonDialogs dialogs;
    auto f = open();
    f->SSTab1->setCurrentIndex(3);

    // Each click uses up one queued answer. The cancelled one comes first and must leave the path
    // and the four list rows alone.
    dialogs->queueCancel();
    f->cmdBrowse->click();
    EXPECT_EQ(f->Database[0]->text(), fixture.path);
    EXPECT_EQ(items(f->lstLabels).size(), 4);

    dialogs->queueFile(other.path);
    f->cmdBrowse->click();
    EXPECT_EQ(f->Database[0]->text(), other.path);
    // The list follows the path chosen by browsing just as it follows a typed one.
    EXPECT_EQ(items(f->lstLabels), (QStringList{"(None)", "Zulu"}));

    ASSERT_EQ(dialogs->calls().size(), 2u);
    // The settings are taken from the first call, the cancelled one, since they are recorded
    // whatever the answer was.
    const gui::CommonDialogProperties &shown = dialogs->calls()[0].properties;
    EXPECT_EQ(dialogs->calls()[0].kind, gui::DialogKind::Open);
    EXPECT_EQ(shown.InitDir, model::AppPath);
    EXPECT_EQ(shown.DefaultExt, "MDB");
    EXPECT_EQ(shown.FileName, "*.MDB");
    EXPECT_EQ(shown.Filter, "Access Database|*.MDB");
    model::AppPath = savedAppPath;
}

TEST_F(ReportOptionsDialog, CourierBoxIsOfferedWithTheScreenOnly)
{
    model::CurrentLayout.ReportOptions.OutputKind = 1;
    model::CurrentLayout.ReportOptions.CourierOnScreen = true;
    auto f = open();
    EXPECT_TRUE(f->chkDisplayOption->isChecked());
    EXPECT_TRUE(f->chkDisplayOption->isEnabled());

    // Leaving the screen kind unticks the box as well as greying it, so returning to the screen
    // does not bring the old tick back.
    f->RptOpt[0]->click();
    EXPECT_FALSE(f->chkDisplayOption->isChecked());
    EXPECT_FALSE(f->chkDisplayOption->isEnabled());
    f->RptOpt[1]->click();
    EXPECT_TRUE(f->chkDisplayOption->isEnabled());
    EXPECT_FALSE(f->chkDisplayOption->isChecked()) << "offered, not ticked";
    // The caption is a label apart from the check box, so ticking through it needs a real mouse
    // click on the label.
    QTest::mouseClick(f->lblDisplayOption, Qt::LeftButton);
    EXPECT_TRUE(f->chkDisplayOption->isChecked()) << "the caption ticks the box";

    f->RptOpt[2]->click();
    f->SaveCmd->click();
    // The record began with true; Save stores false because moving to kind 2 cleared the box.
    EXPECT_FALSE(model::CurrentLayout.ReportOptions.CourierOnScreen);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.OutputKind, 2);
}

TEST_F(ReportOptionsDialog, SpacingBoxesTakeDigitsAndStepTheFocus)
{
    auto f = open();
    // A widget on a hidden tab page cannot take the focus, so the page with the spacing boxes must
    // be in front first.
    f->SSTab1->setCurrentIndex(1);
    QApplication::setActiveWindow(f.get());
    f->NumSpc[0]->setText("  12 ");
    f->NumSpc[0]->setFocus();
    QApplication::processEvents();
    // Entering the box trims its text and selects it, so the next digit replaces the 12 and does
    // not extend it.
    EXPECT_EQ(f->NumSpc[0]->text(), "12");
    EXPECT_EQ(f->NumSpc[0]->selectedText(), "12");

    gui::BeepCounter beeps;
    // The 3 replaces the selected 12, "a", "-" and "." are refused with a beep each, and 4 is
    // appended, giving 34.
    QTest::keyClicks(f->NumSpc[0], "3a -.4 ");
    EXPECT_EQ(f->NumSpc[0]->text(), "34");
    EXPECT_EQ(beeps.count(), 3) << "a letter, a minus and a full stop; spaces are silent";

    QTest::keyClick(f->NumSpc[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->CharChange[0]);
    f->NumSpc[1]->setFocus();
    // Up from the second group's first box goes back to the check box of the first group.
    QTest::keyClick(f->NumSpc[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f->Chk[0]);
    f->NumSpc[1]->setFocus();
    QTest::keyClick(f->NumSpc[1], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f->CharChange[1]);

    // The letters are refused here too, so just 12 reaches the record at Save.
    QTest::keyClicks(f->CharChange[1], "12abc");
    // By default a QDialog closes on Esc, which would throw the edits away.
    QTest::keyClick(f->CharChange[1], Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible()) << "Esc does not close the dialog";
    f->SaveCmd->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.SpacesAfterPrimary, 34);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.CharsToChangeSecondary, 12);
}

TEST_F(ReportOptionsDialog, ANumberTooLargeRefusesSaveAndPointsAtItsBox)
{
    const model::ReportOptionsRecord before = model::CurrentLayout.ReportOptions;
    auto f = open();
    f->Custom[1]->setText("99999");
    // A valid edit made beside the bad number. The record must not receive it either, so the
    // numbers have to be checked before anything is written.
    f->RptOpt[2]->click();
    f->SaveCmd->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions, before);
    EXPECT_TRUE(f->isVisible());
    // The dialog opened on tab 0; the refused save brings forward the page that holds the faulty
    // box.
    EXPECT_EQ(f->SSTab1->currentIndex(), 4);
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("Labels Down"));

    f->Custom[1]->setText("9");
    // The refusal leaves the dialog usable: with the number corrected, the same form saves and
    // closes as accepted.
    f->SaveCmd->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.LabelGeometry.LabelsDown, 9);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(ReportOptionsDialog, LabelsShowsTheStylesDialogAndRebuildsTheList)
{
    auto f = open();
    f->lstLabels->setCurrentRow(rowOf(f->lstLabels, "Bravo"));
    QWidget *owner = nullptr;
    f->showLabelStyles = [&](QWidget *dialogOwner) {
        owner = dialogOwner;
        // Adds a style while the call runs, as a user would in the styles dialog, so Charlie can
        // appear only if the list is read again afterwards.
        fixture.add("Charlie|4|4|1|1|0|0|0|0|0");
    };
    f->cmdLabels->click();
    // The form passes itself as the owner.
    EXPECT_EQ(owner, f.get());
    EXPECT_EQ(items(f->lstLabels), (QStringList{"(None)", "Alpha", "Bravo", "Charlie", "O'Brien"}));
    // The rebuilt list has no selection, and losing it must not count as choosing "(None)".
    // Bravo's geometry stays in the boxes and the file kinds remain greyed.
    EXPECT_TRUE(f->lstLabels->selectedItems().isEmpty());
    EXPECT_EQ(f->Custom[0]->text(), "2") << "the geometry stays";
    EXPECT_EQ(kindsEnabled(*f), kPrinterAndScreen);
}

TEST_F(ReportOptionsDialog, AStoredGreyedPageBreakSurvivesSave)
{
    // The record keeps a check state as a number: 2 is greyed and 1 is ticked. The two settings
    // differ, so a mix-up between them would show.
    model::CurrentLayout.ReportOptions.PageBreakPrimary = 2;
    model::CurrentLayout.ReportOptions.PageBreakSecondary = 1;
    auto f = open();
    EXPECT_EQ(f->Chk[0]->checkState(), Qt::PartiallyChecked);
    f->SaveCmd->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageBreakPrimary, 2);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageBreakSecondary, 1);

    // The record still holds 2 after the save above, so this second dialog opens greyed and the
    // clicks start from that state.
    auto g = open();
    g->Chk[0]->click();
    EXPECT_EQ(g->Chk[0]->checkState(), Qt::Checked);
    g->Chk[0]->click();
    EXPECT_EQ(g->Chk[0]->checkState(), Qt::Unchecked) << "a user's click never greys it";
}
