/*
 * Drives the label style dialog as a user would and checks its controls, its button states and the
 * rows that reach the database. FormTest gives each test its own database with two styles and
 * points the global layout's DatabasePath[1] at it, since that is where the dialog looks for its
 * table. Messages are recorded and answered from a script, so no message box waits for a user.
 * ShowLabelMaintenance blocks until the dialog closes, so tests that call it must schedule their
 * steps with whenShown beforehand.
 */
#include "gui/scriptedmessages.h"
#include "labelfixture.h"
#include "model/globals.h"
#include "settings/frmlabelmaintenance.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace settings;
using labeltest::LabelDatabase;
using labeltest::Rows;

namespace {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A row holds the description, the eight numbers shown in Custom[0] to Custom[7], and the
        // paper number. Bravo goes in before Alpha, so opening on Alpha shows that the dialog
        // orders styles by name and not by insertion.
        fixture.add("Bravo|2|10|1|2.625|0.5|0.1875|0.125|0|1");
        fixture.add("Alpha|3|7|1.5|4|0.25|0.25|0|0|5");
        savedPath = model::CurrentLayout.ReportOptions.DatabasePath[1];
        model::CurrentLayout.ReportOptions.DatabasePath[1] = fixture.path;
    }
    void TearDown() override { model::CurrentLayout.ReportOptions.DatabasePath[1] = savedPath; }

    // Returns the states in the order Add, Update, Delete, Save. While a style is being edited
    // only the last is true; otherwise it is the reverse.
    static std::vector<bool> editingButtons(const frmLabelMaintenance &f)
    {
        return {f.cmdAdd->isEnabled(), f.cmdUpdate->isEnabled(), f.cmdDelete->isEnabled(),
                f.cmdSave->isEnabled()};
    }

    // Runs a step once the next modal dialog is up and activated.
    static void whenShown(std::function<void(frmLabelMaintenance &)> step)
    {
        // The outer timer fires once the dialog's own event loop runs, and the inner one is queued
        // from there. This gives the dialog a further round of events to become active before the
        // step looks for it.
        QTimer::singleShot(0, [step] {
            QTimer::singleShot(0, [step] {
                auto *dialog =
                    qobject_cast<frmLabelMaintenance *>(QApplication::activeModalWidget());
                // A failed ASSERT returns from this callback only, so the step is never handed a
                // null dialog.
                ASSERT_NE(dialog, nullptr);
                step(*dialog);
            });
        });
    }

    LabelDatabase fixture;
    gui::ScopedMessages messages;
    QString savedPath;
};

} // namespace

TEST_F(FormTest, ControlsCarryTheirNamesCaptionsAndLimits)
{
    frmLabelMaintenance form;
    EXPECT_EQ(form.windowTitle(), "Add/Edit/Delete Label Styles");
    for (int box = 0; box < labelBoxCount; ++box) {
        EXPECT_EQ(form.Custom[box]->objectName(), QString("Custom(%1)").arg(box));
        EXPECT_EQ(form.Custom[box]->maxLength(), box == BoxDescription ? 50 : 5);
    }
    EXPECT_EQ(form.cmbPaperSize->count(), 18);
    EXPECT_EQ(form.cmbPaperSize->itemText(7), "10 x 14 in.");
    EXPECT_TRUE(form.cmbPaperSize->isEditable());
    EXPECT_EQ(form.cmbPaperSize->currentText(), "");

    QStringList captions;
    for (QLabel *label : form.findChildren<QLabel *>())
        captions << label->text();
    for (const char *caption :
         {"Label Description:", "Labels Across:", "Label Height:", "Top Margin:", "Horizontal Gap:",
          "Labels Down:", "Label Width:", "Left Margin", "Vertical Gap:", "Paper Size:"})
        EXPECT_TRUE(captions.contains(caption)) << caption;

    // The buttons get their final positions from the layout when the form is shown, and the
    // left-to-right check on x() below depends on them.
    form.show();
    QList<QPushButton *> bar{form.cmdNext,   form.cmdPrev, form.cmdAdd, form.cmdUpdate,
                             form.cmdDelete, form.cmdSave, form.cmdExit};
    QStringList barText;
    for (QPushButton *button : bar) {
        barText << button->text();
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->autoDefault());
    }
    EXPECT_EQ(barText,
              QStringList({"<<Next", "Prev>>", "Add", "Update", "Delete", "Save", "Exit"}));
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end(),
                               [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); }));

    // Keyboard order follows the Tab chain from the description box.
    QList<QWidget *> expected{form.Custom[8]};
    for (int box = 0; box < 8; ++box)
        expected << form.Custom[box];
    expected << form.cmbPaperSize << form.cmdNext << form.cmdPrev << form.cmdSave << form.cmdExit
             << form.cmdDelete << form.cmdUpdate << form.cmdAdd;
    // The focus chain is a ring that also holds widgets not listed here, so those are skipped. If
    // a listed control were missing, the walk would come round to ones already taken; the loop
    // would still end, and the comparison would fail.
    QList<QWidget *> chain{form.Custom[8]};
    for (QWidget *w = form.Custom[8]->nextInFocusChain(); chain.size() < expected.size();
         w = w->nextInFocusChain())
        if (expected.contains(w))
            chain << w;
    EXPECT_EQ(chain, expected);
    form.hide();
}

TEST_F(FormTest, EnterAndArrowsStepThroughTheBoxes)
{
    frmLabelMaintenance form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.Custom[8]->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Asked for again because focusWidget reports the focus of the active window, and activation
    // itself may move it.
    form.Custom[8]->setFocus();
    // Return moves forward just as Down does, and the description box, index 8, comes before box
    // 0.
    QTest::keyClick(form.Custom[8], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Custom[0]);
    QTest::keyClick(form.Custom[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form.Custom[1]);
    QTest::keyClick(form.Custom[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form.Custom[0]);
    QTest::keyClicks(form.Custom[0], "a1.");
    EXPECT_EQ(form.Custom[0]->text(), "a1."); // no key is filtered
    form.hide();
}

TEST_F(FormTest, ButtonsDriveTheStylesAndTheirStates)
{
    frmLabelMaintenance form;
    // This test never shows the form, so loading and activation are called by hand, in that order.
    ASSERT_TRUE(form.Form_Load());
    form.Form_Activate();
    EXPECT_EQ(form.Custom[8]->text(), "Alpha");
    EXPECT_EQ(form.Custom[2]->text(), "1.5");
    EXPECT_EQ(form.cmbPaperSize->currentText(), "Legal, 8 1/2 x 14 in.");
    // A list position is not a paper number: Alpha's paper 5 sits at index 4, while Envelope #9 at
    // index 8 is stored as 19.
    EXPECT_EQ(form.cmbPaperSize->currentIndex(), 4);

    form.cmdNext->click();
    EXPECT_EQ(form.Custom[8]->text(), "Bravo");
    EXPECT_EQ(form.Custom[3]->text(), "2.625");
    EXPECT_EQ(form.Custom[5]->text(), "0.1875"); // longer than a box takes when typed
    form.cmdUpdate->click();
    EXPECT_EQ(editingButtons(form), (std::vector<bool>{false, false, false, true}));
    form.Custom[3]->setText("2.75");
    form.cmbPaperSize->setCurrentIndex(8); // Envelope #9
    form.cmdSave->click();
    EXPECT_EQ(editingButtons(form), (std::vector<bool>{true, true, true, false}));

    form.cmdAdd->click();
    EXPECT_EQ(form.Custom[8]->text(), "");
    // QLineEdit also cuts text set by code to maxLength, so showing the six characters of 0.1875
    // needs a wider limit. Add must bring it back to five for typing.
    EXPECT_EQ(form.Custom[5]->maxLength(), 5);
    EXPECT_EQ(form.cmbPaperSize->currentText(), "Envelope #9, 3 7/8 x 8 7/8 in.");
    form.Custom[8]->setText("Hand typed");
    form.Custom[0]->setText("abc");
    form.cmdSave->click();
    // The refused save keeps the typed text and leaves Save enabled, so the entry can be corrected
    // and saved again in the same edit.
    ASSERT_EQ(messages->texts(), std::vector<QString>{"Labels Across must be a number."});
    EXPECT_EQ(form.Custom[0]->text(), "abc");
    EXPECT_TRUE(form.cmdSave->isEnabled());
    form.Custom[0]->setText("1");
    form.cmbPaperSize->setEditText("Envelope #9");
    form.cmdSave->click();

    // The answer must be queued before the click, because the question is asked and answered
    // inside it. The style just saved is the current one, so it is the one deleted.
    messages->queueAnswer(gui::vbYes);
    form.cmdDelete->click();
    EXPECT_EQ(messages->calls().back().title, "Delete Label");
    EXPECT_EQ(form.Custom[8]->text(), "Alpha");
    form.cmdExit->click();

    // Only the update to Bravo remains: 2.625 became 2.75 and paper 1 became 19. The added style
    // is gone, and fractions read back without a leading zero.
    EXPECT_EQ(fixture.rows(),
              (Rows{"Bravo|2|10|1|2.75|.5|.1875|.125|0|19", "Alpha|3|7|1.5|4|.25|.25|0|0|5"}));
}

TEST_F(FormTest, ShownModallyItOpensOnTheFirstStyleAndExitStoresNothing)
{
    QString shownFirst;
    whenShown([&](frmLabelMaintenance &dialog) {
        shownFirst = dialog.Custom[8]->text();
        dialog.Custom[8]->setText("Typed, not saved");
        dialog.cmdExit->click();
    });
    // Returns only after the scheduled step has clicked Exit, so shownFirst is filled by the time
    // it is compared.
    ShowLabelMaintenance();
    EXPECT_EQ(shownFirst, "Alpha");
    EXPECT_EQ(fixture.rows().size(), 2u);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(FormTest, TheCloseBoxDropsWhatWasTyped)
{
    whenShown([](frmLabelMaintenance &dialog) {
        // Add is pressed first so that a row written at that moment, and not at Save, would show
        // up as a third row.
        dialog.cmdAdd->click();
        dialog.Custom[8]->setText("Typed, not saved");
        dialog.close();
    });
    ShowLabelMaintenance();
    EXPECT_EQ(fixture.rows().size(), 2u);
}

TEST_F(FormTest, OverAnEmptyTableItAsksForANewStyleOnceShown)
{
    LabelDatabase empty;
    // TearDown still restores the right path, because savedPath was taken in SetUp before either
    // test database was set.
    model::CurrentLayout.ReportOptions.DatabasePath[1] = empty.path;
    std::vector<bool> buttons;
    whenShown([&](frmLabelMaintenance &dialog) {
        buttons = editingButtons(dialog);
        dialog.cmdExit->click();
    });
    ShowLabelMaintenance();
    EXPECT_EQ(messages->texts(), std::vector<QString>{"You must add a new label or exit."});
    EXPECT_EQ(buttons, (std::vector<bool>{false, false, false, true}));
}

TEST_F(FormTest, AMissingDatabaseIsToldAndTheDialogNeverShows)
{
    model::CurrentLayout.ReportOptions.DatabasePath[1] = fixture.dir.filePath("gone.mdb");
    bool shown = false;
    QTimer guard;
    guard.setSingleShot(true);
    // If the dialog did appear, ShowLabelMaintenance would block for good. The timer then closes
    // it and records the fact, so the test fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            shown = true;
            QApplication::activeModalWidget()->close();
        }
    });
    guard.start(0);
    ShowLabelMaintenance();
    EXPECT_FALSE(shown);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].title, "WARNING");
}
