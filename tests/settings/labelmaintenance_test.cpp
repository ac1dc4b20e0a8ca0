/*
 * Plays the label style dialog without a window: a test types into boxes, calls the button
 * methods, and checks the style shown, the enabled buttons and the messages. The dialog moves
 * between Opened, Editing and Saved, each with its own set of buttons. What was really stored is
 * then read from the table through the fixture, in nearly all tests after unload() has ended the
 * dialog's session.
 */
#include "gui/scriptedmessages.h"
#include "labelfixture.h"
#include "settings/labelmaintenance.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace settings;
using labeltest::LabelDatabase;
using labeltest::Rows;

namespace {

struct Buttons {
    bool add, update, del, save;
    friend bool operator==(const Buttons &, const Buttons &) = default;
};

Buttons buttonsOf(const LabelMaintenance &m)
{
    // Filled by position, so this order must stay the same as the order of the members in Buttons.
    return {m.addEnabled(), m.updateEnabled(), m.deleteEnabled(), m.saveEnabled()};
}

// Save is enabled right after opening too, since saving then appends the boxes as a new style.
constexpr Buttons kOpenedButtons{true, true, true, true};
// While a style is being typed, Save is the one button left.
constexpr Buttons kEditingButtons{false, false, false, true};
// After a save the Save button stays off until the next Add or Update.
constexpr Buttons kSavedButtons{true, true, true, false};

class LabelMaintenanceTest : public ::testing::Test {
protected:
    // Rows are added out of name order, so browsing shows the sort.
    void SetUp() override
    {
        // Paper codes 1, 5 and 0 give Letter, Legal and no listed paper. The table holds Bravo,
        // Alpha, Charlie, while browsing shows Alpha, Bravo, Charlie.
        fixture.add("Bravo|2|10|1|2.625|0.5|0.1875|0.125|0|1");
        fixture.add("Alpha|3|7|1.5|4|0.25|0.25|0|0|5");
        fixture.add("Charlie|1|20|0.5|3|0|0|0|0|0");
    }

    LabelMaintenance &opened()
    {
        // load() has to come first, as activate() shows the first style from what it opened.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(dialog.load(fixture.path));
        dialog.activate();
        return dialog;
    }

    QString shown() const { return dialog.boxes.Custom[BoxDescription]; }

    // Declared before dialog, so the dialog is destroyed first and the folder with its database
    // goes last.
    LabelDatabase fixture;
    gui::ScopedMessages messages;
    LabelMaintenance dialog;
};

} // namespace

TEST(LabelMaintenanceEmpty, OpeningAnEmptyTableAsksForANewStyle)
{
    LabelDatabase fixture;
    gui::ScopedMessages messages;
    LabelMaintenance dialog;
    ASSERT_TRUE(dialog.load(fixture.path));
    // Set before activation to show that opening an empty table leaves the paper choice alone.
    dialog.boxes.paperText = "Ledger, 17 x 11 in.";
    dialog.activate();

    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].text, "You must add a new label or exit.");
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
    EXPECT_EQ(messages->calls()[0].title, "");
    EXPECT_EQ(dialog.state(), LabelMaintenance::State::Editing);
    EXPECT_EQ(buttonsOf(dialog), kEditingButtons);
    // With no rows to move to, browsing changes neither the boxes nor the paper.
    dialog.next();
    dialog.previous();
    EXPECT_EQ(dialog.boxes, (LabelBoxes{{}, "Ledger, 17 x 11 in."}));

    // The boxes run Across, Down, Height, Width, Top, Left, the two gaps and then the description,
    // which comes last here but first in the row texts. Ledger is stored as code 4.
    dialog.boxes.Custom = {"3", "10", "1", "2.625", "0.5", "0.1875", "0.125", "0", "First"};
    dialog.save();
    EXPECT_EQ(dialog.state(), LabelMaintenance::State::Saved);
    EXPECT_EQ(buttonsOf(dialog), kSavedButtons);
    dialog.unload();
    EXPECT_EQ(fixture.rows(), Rows{"First|3|10|1|2.625|.5|.1875|.125|0|4"});
}

TEST_F(LabelMaintenanceTest, OpensOnTheFirstStyleByName)
{
    opened();
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_EQ(dialog.state(), LabelMaintenance::State::Opened);
    EXPECT_EQ(buttonsOf(dialog), kOpenedButtons);
    LabelBoxes expected;
    // The boxes show "0.25" with its leading zero, where the row texts have ".25".
    expected.Custom = {"3", "7", "1.5", "4", "0.25", "0.25", "0", "0", "Alpha"};
    expected.paperText = "Legal, 8 1/2 x 14 in.";
    EXPECT_EQ(dialog.boxes, expected);
}

TEST_F(LabelMaintenanceTest, BrowsingStopsAtEitherEnd)
{
    opened();
    struct Step {
        void (LabelMaintenance::*move)();
        const char *shows;
    };
    // Neither end wraps round. The previous after the second Charlie shows Bravo at once, so the
    // extra next did not slip past the last row.
    const Step steps[] = {
        {&LabelMaintenance::previous, "Alpha"}, {&LabelMaintenance::next, "Bravo"},
        {&LabelMaintenance::next, "Charlie"},   {&LabelMaintenance::next, "Charlie"},
        {&LabelMaintenance::previous, "Bravo"}, {&LabelMaintenance::previous, "Alpha"},
        {&LabelMaintenance::previous, "Alpha"},
    };
    for (const Step &step : steps) {
        (dialog.*step.move)();
        EXPECT_EQ(shown(), step.shows);
    }
    EXPECT_EQ(buttonsOf(dialog), kOpenedButtons);
}

TEST_F(LabelMaintenanceTest, PaperOutsideTheListShowsNoPaperAndSavesBackAsNone)
{
    opened();
    // Passing Bravo first puts Letter in the paper box, so the empty text at Charlie shows that it
    // was cleared.
    dialog.next(); // Bravo: Letter
    dialog.next(); // Charlie: 0
    EXPECT_EQ(shown(), "Charlie");
    EXPECT_EQ(dialog.boxes.paperText, "");
    dialog.update();
    dialog.save();
    const auto rows = fixture.rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Charlie|1|20|.5|3|0|0|0|0|0"), rows.end());
}

TEST_F(LabelMaintenanceTest, AddedStyleGoesBehindTheOthersAndKeepsThePaperShown)
{
    opened();
    // Add empties the nine boxes but keeps Alpha's paper, which is why the new row ends in code 5.
    dialog.add();
    EXPECT_EQ(buttonsOf(dialog), kEditingButtons);
    EXPECT_EQ(dialog.boxes, (LabelBoxes{{}, "Legal, 8 1/2 x 14 in."}));
    dialog.boxes.Custom = {"2", "5", "1", "3.5", "0", "0", "0.2", "0.3", "Aardvark"};
    dialog.save();

    EXPECT_EQ(shown(), "Aardvark");
    dialog.previous();
    EXPECT_EQ(shown(), "Charlie"); // not sorted in: it follows the rows there were
    dialog.unload();
    EXPECT_EQ(fixture.rows().back(), "Aardvark|2|5|1|3.5|0|0|.2|.3|5");
    EXPECT_EQ(fixture.rows().size(), 4u);
}

TEST_F(LabelMaintenanceTest, UpdateThenSaveChangesTheShownStyleWithoutACopy)
{
    opened();
    dialog.next(); // Bravo
    dialog.update();
    EXPECT_EQ(buttonsOf(dialog), kEditingButtons);
    dialog.boxes.Custom[BoxWidth] = "4.25";
    dialog.boxes.paperText = "Executive, 7 1/2 x 10 1/2 in.";
    dialog.save();
    EXPECT_EQ(buttonsOf(dialog), kSavedButtons);
    EXPECT_EQ(shown(), "Bravo");
    dialog.next();
    EXPECT_EQ(shown(), "Charlie"); // still browsing from where Bravo stands

    dialog.unload();
    // Bravo is still first in written order, so its row was changed in place and not deleted and
    // added again. Executive is code 7.
    EXPECT_EQ(fixture.rows(),
              (Rows{"Bravo|2|10|1|4.25|.5|.1875|.125|0|7", "Alpha|3|7|1.5|4|.25|.25|0|0|5",
                    "Charlie|1|20|.5|3|0|0|0|0|0"}));
}

TEST_F(LabelMaintenanceTest, SaveWithoutUpdateOrAddAppendsWhatIsShown)
{
    opened();
    // No Add or Update comes before this save, so Alpha itself stays and a fourth row appears.
    dialog.boxes.Custom[BoxDescription] = "Alpha copy";
    dialog.save();
    dialog.unload();
    EXPECT_EQ(fixture.rows().size(), 4u);
    EXPECT_EQ(fixture.rows().back(), "Alpha copy|3|7|1.5|4|.25|.25|0|0|5");
}

TEST_F(LabelMaintenanceTest, DeleteAfterSaveRemovesTheSavedStyleNotAnOlderNamesake)
{
    opened(); // Alpha shown, width 4
    dialog.add();
    // There are now two rows named Alpha, told apart by width 9 and width 4. A delete that
    // searched by name could take the wrong one.
    dialog.boxes.Custom = {"3", "7", "1.5", "9", "0", "0", "0", "0", "Alpha"};
    dialog.save();
    EXPECT_EQ(dialog.boxes.Custom[BoxWidth], "9");

    // The answer is queued beforehand because remove() asks its question before it returns.
    messages->queueAnswer(gui::vbYes);
    dialog.remove();
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].text, "Are you sure you want to delete this label?");
    EXPECT_EQ(messages->calls()[0].style, gui::vbYesNo);
    EXPECT_EQ(messages->calls()[0].title, "Delete Label");
    EXPECT_EQ(shown(), "Alpha"); // the new row was last: the first row comes next
    EXPECT_EQ(dialog.boxes.Custom[BoxWidth], "4");

    dialog.unload();
    // The older Alpha, width 4, is the one that stays.
    EXPECT_EQ(fixture.rows(),
              (Rows{"Bravo|2|10|1|2.625|.5|.1875|.125|0|1", "Alpha|3|7|1.5|4|.25|.25|0|0|5",
                    "Charlie|1|20|.5|3|0|0|0|0|0"}));
}

TEST_F(LabelMaintenanceTest, DeleteAnsweredNoKeepsEverything)
{
    opened();
    // Answering No leaves the row, the style shown and the buttons as they were.
    messages->queueAnswer(gui::vbNo);
    dialog.remove();
    EXPECT_EQ(shown(), "Alpha");
    EXPECT_EQ(buttonsOf(dialog), kOpenedButtons);
    dialog.unload();
    EXPECT_EQ(fixture.rows().size(), 3u);
}

TEST_F(LabelMaintenanceTest, DeleteShowsTheNextStyleOrTheFirstAfterTheLast)
{
    opened();
    dialog.next(); // Bravo
    messages->queueAnswer(gui::vbYes);
    dialog.remove();
    EXPECT_EQ(shown(), "Charlie");
    // Charlie is the last style, so deleting it goes round to the first, Alpha.
    messages->queueAnswer(gui::vbYes);
    dialog.remove();
    EXPECT_EQ(shown(), "Alpha");
    EXPECT_EQ(buttonsOf(dialog), kOpenedButtons);
    EXPECT_EQ(messages->texts().size(), 2u); // only the two questions

    // This removes the last row, so the question is followed by a notice and the dialog goes into
    // Editing with empty boxes. Unlike the notice on opening an empty table, this one has no full
    // stop.
    messages->queueAnswer(gui::vbYes);
    dialog.remove();
    EXPECT_EQ(messages->calls().back().text, "You must add a new label or exit");
    EXPECT_EQ(messages->calls().back().title, "");
    EXPECT_EQ(buttonsOf(dialog), kEditingButtons);
    for (int box = 0; box < labelBoxCount; ++box)
        EXPECT_EQ(dialog.boxes.Custom[box], "") << box;
    dialog.unload();
    EXPECT_TRUE(fixture.rows().empty());
}

TEST_F(LabelMaintenanceTest, ALetterInANumberBoxIsRefusedWithAMessage)
{
    opened();
    dialog.add();
    // Width and Vertical Gap are both bad, but only the first in box order is reported. The typed
    // text stays for correction.
    dialog.boxes.Custom = {"2", "5", "1", "8.5ab", "0", "0", "0", "x", "Bad"};
    dialog.save();
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].text, "Label Width must be a number.");
    EXPECT_EQ(messages->calls()[0].title, "WARNING");
    EXPECT_EQ(dialog.refusedBox(), BoxWidth);
    EXPECT_EQ(dialog.boxes.Custom[BoxWidth], "8.5ab");
    EXPECT_EQ(buttonsOf(dialog), kEditingButtons);

    dialog.boxes.Custom[BoxWidth] = "8.5";
    dialog.boxes.Custom[BoxVerticalGap] = "0.1";
    dialog.save();
    // -1 means that no box was refused by the latest save.
    EXPECT_EQ(dialog.refusedBox(), -1);
    dialog.unload();
    EXPECT_EQ(fixture.rows().back(), "Bad|2|5|1|8.5|0|0|0|.1|5");
}

TEST_F(LabelMaintenanceTest, QuotesInANameAreOrdinaryCharacters)
{
    // Placed unescaped in a query text, the quotes in this name would end the string early and the
    // condition would match other rows too.
    const QString name = "x' OR '1'='1";
    opened();
    dialog.add();
    dialog.boxes.Custom = {"1", "1", "1", "1", "0", "0", "0", "0", name};
    dialog.save();
    // Update and a second save must find this one row again: the count stays at 4, Bravo is
    // unchanged and only the new row gets Across 4.
    dialog.update();
    dialog.boxes.Custom[BoxAcross] = "4";
    dialog.save();
    EXPECT_EQ(shown(), name);
    dialog.unload();
    const Rows rows = fixture.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Bravo|2|10|1|2.625|.5|.1875|.125|0|1");
    EXPECT_EQ(rows[3], (name + "|4|1|1|1|0|0|0|0|5").toStdString());
}

TEST(LabelMaintenanceOpen, ADatabaseThatCannotServeIsToldAndNothingOpens)
{
    LabelDatabase withoutTable(false);
    LabelDatabase good;
    const QString garbage = good.dir.filePath("notes.mdb");
    {
        // The inner scope closes the file, so its text is on disk before load() reads it.
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these are not the tables you are looking for, not at all, no");
    }
    struct Case {
        QString path;
        QString message;
    };
    // An empty path and a missing file share one message, while the other two name the path, so a
    // user can tell which file was meant.
    const Case cases[] = {
        {good.dir.filePath("missing.mdb"),
         "The Database you've selected does not exist.  Use [Edit]-[Report Options] to locate "
         "the database."},
        {"", "The Database you've selected does not exist.  Use [Edit]-[Report Options] to "
             "locate the database."},
        {withoutTable.path, QString("The database \"%1\" has no table \"Report - Labels\", so it "
                                    "holds no label styles.")
                                .arg(withoutTable.path)},
        {garbage,
         QString("The file \"%1\" is not a database, so it holds no label styles.").arg(garbage)},
    };
    for (const Case &c : cases) {
        // A fresh recorder and dialog for each case keep the count at exactly one message.
        gui::ScopedMessages messages;
        LabelMaintenance dialog;
        EXPECT_FALSE(dialog.load(c.path)) << c.path.toStdString();
        ASSERT_EQ(messages->calls().size(), 1u);
        EXPECT_EQ(messages->calls()[0].text, c.message);
        EXPECT_EQ(messages->calls()[0].title, "WARNING");
        // Nothing open: the buttons do nothing and raise nothing.
        dialog.activate();
        dialog.next();
        dialog.save();
        dialog.remove();
        // Still the one message from load().
        EXPECT_EQ(messages->calls().size(), 1u);
    }
}
