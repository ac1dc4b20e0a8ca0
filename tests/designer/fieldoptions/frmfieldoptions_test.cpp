/*
 * Tests the dialog that edits the sorting and totalling flags of one record, given as a list and a
 * position counted from 1. On opening, the boxes show that record's flags, and sort levels held by
 * other records are disabled. Done writes the boxes back; closing in another way does not. Some
 * tests construct the dialog and call its handler, while others go through ShowFieldOptions, which
 * blocks until the dialog closes and so needs a timer to act on it.
 */
#include "designer/fieldoptions/frmfieldoptions.h"

#include "designer/fieldoptions/fieldoptionflags.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using designer::frmFieldOptions;

class FieldOptionsDialog : public ::testing::Test {
protected:
    // The reference returned is to the record in the list, so a test can set further flags through
    // it before opening the dialog.
    model::clssFields &add(std::int16_t code, bool primary = false, bool secondary = false,
                           bool third = false)
    {
        model::clssFields f;
        f.Code = code;
        f.Index = std::int16_t(fields.Count() + 1);
        f.PrimarySort = primary;
        f.SecondarySort = secondary;
        f.TriarySort = third;
        return fields.Add(f);
    }
    model::clssFields &field(int position) { return fields.Item(position); }

    model::collFields fields;
};

TEST_F(FieldOptionsDialog, ShowsItsCaptionsInTheirFrames)
{
    add(1);
    frmFieldOptions dialog(fields, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sorting/Totalling Options"));
    const struct {
        int chk;
        const char *caption;
        int frame;
    } boxes[] = {
        {0, "Sub-Total Primary Sort", 0},
        {5, "Sub-Total for Secondary Sort", 0},
        {1, "Grand Total", 0},
        {2, "Primary Sort", 1},
        {3, "Secondary Sort", 1},
        {4, "Third Level Sort", 1},
        {6, "Suppress Duplicates", 2},
        {7, "Hide Field/Text", 2},
    };
    // Starting at -1 lets the first box of a frame sit at 0. The table is in screen order and not
    // in number order, so box 5 has to lie between boxes 0 and 1.
    int lastTop[3] = {-1, -1, -1};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.chk);
        EXPECT_EQ(dialog.Chk[b.chk]->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(dialog.Chk[b.chk]->parentWidget(), dialog.F[b.frame]);
        // Listed from the top within each frame.
        EXPECT_GT(dialog.Chk[b.chk]->y(), lastTop[b.frame]);
        lastTop[b.frame] = dialog.Chk[b.chk]->y();
    }
    EXPECT_LT(dialog.F[0]->y(), dialog.F[1]->y());
    EXPECT_LT(dialog.F[1]->y(), dialog.F[2]->y());
    EXPECT_EQ(dialog.DoneCmd->text(), QStringLiteral("&Done"));
    // Keyboard order: Chk(0) to Chk(5), "&Done", Chk(6), Chk(7).
    QWidget *order[] = {dialog.Chk[0], dialog.Chk[1],  dialog.Chk[2], dialog.Chk[3], dialog.Chk[4],
                        dialog.Chk[5], dialog.DoneCmd, dialog.Chk[6], dialog.Chk[7]};
    // Nine widgets give eight pairs. Each must follow the other directly, so a further widget
    // between them in the chain would fail here as well.
    for (int i = 0; i + 1 < 9; ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << i;
}

TEST_F(FieldOptionsDialog, OpensOnTheFieldsFlagsAndDoneWritesTheBoxes)
{
    add(1);
    model::clssFields &f = add(2);
    f.SubTotalFlag2 = true;
    f.SuppressDetails = true;
    f.TriarySort = true;
    frmFieldOptions dialog(fields, 2);
    // Boxes 5, 7 and 4 show the three flags set above. The third sort level stays enabled because
    // its holder is the edited record itself, and record 1 holds none.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dialog.Chk[i]->isChecked(), i == 5 || i == 7 || i == 4) << i;
        EXPECT_TRUE(dialog.Chk[i]->isEnabled()) << i;
    }
    dialog.Chk[5]->setChecked(false);
    dialog.Chk[0]->setChecked(true);
    dialog.Chk[2]->setChecked(true);
    dialog.Chk[6]->setChecked(true);
    dialog.DoneCmd_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Boxes 0, 2 and 6 were set and 5 was cleared, while 4 and 7 keep what they opened with. That
    // leaves 0, 2, 4, 6 and 7 on.
    designer::FieldOptionFlags expected{true, false, true, false, true, false, true, true};
    EXPECT_EQ(designer::readFieldOptions(field(2)), expected);
    EXPECT_EQ(designer::readFieldOptions(field(1)), designer::FieldOptionFlags{});
}

TEST_F(FieldOptionsDialog, LevelsHeldElsewhereOpenDisabledAndStayAsTheyWere)
{
    const struct {
        const char *name;
        bool otherPrimary, otherSecondary, otherThird; // a text holds these
        bool ownPrimary, ownSecondary, ownThird;
    } cases[] = {
        {"another field holds the primary", true, false, false, false, false, false},
        {"both hold the primary", true, false, false, true, false, false},
        {"own primary and secondary, nobody else's", false, false, false, true, true, false},
        {"others hold every level", true, true, true, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the list puts the edited record back at position 1 and the other at 2 in every
        // case.
        fields.ClearAll();
        add(5, c.ownPrimary, c.ownSecondary, c.ownThird);
        add(0, c.otherPrimary, c.otherSecondary, c.otherThird);
        frmFieldOptions dialog(fields, 1);
        const bool own[3] = {c.ownPrimary, c.ownSecondary, c.ownThird};
        const bool other[3] = {c.otherPrimary, c.otherSecondary, c.otherThird};
        for (int level = 0; level < 3; ++level) {
            // The sort boxes have the numbers 2 to 4, in the order of the levels.
            QCheckBox *box = dialog.Chk[2 + level];
            // Whether a box is enabled depends on the other record, and whether it is checked on
            // the edited one. If both hold the primary, the box is checked and disabled.
            EXPECT_EQ(box->isEnabled(), !other[level]) << level;
            EXPECT_EQ(box->isChecked(), own[level]) << level;
        }
        for (int i : {0, 1, 5, 6, 7})
            EXPECT_TRUE(dialog.Chk[i]->isEnabled()) << i;
        // Done must not clear a level just because its box is disabled: a primary held by both
        // records stays with both.
        dialog.DoneCmd_Click();
        EXPECT_EQ(field(1).PrimarySort, c.ownPrimary);
        EXPECT_EQ(field(1).SecondarySort, c.ownSecondary);
        EXPECT_EQ(field(1).TriarySort, c.ownThird);
        // The other record is never touched.
        EXPECT_EQ(field(2).PrimarySort, c.otherPrimary);
    }
}

TEST_F(FieldOptionsDialog, ClosingOtherwiseWritesNothing)
{
    add(3).GrandTotalFlag = true;
    // A copy, not a reference, so the comparison at the end covers the whole record as it was
    // before the dialog opened.
    const model::clssFields before = field(1);
    frmFieldOptions dialog(fields, 1);
    dialog.Chk[1]->setChecked(false);
    dialog.Chk[7]->setChecked(true);
    dialog.close();
    EXPECT_EQ(field(1), before);
}

TEST_F(FieldOptionsDialog, ShowRunsModallyUntilDone)
{
    add(1);
    add(9000);
    bool shown = false;
    // The call below does not return while the dialog is open, so the timer has to be started
    // first. Its steps run in the dialog's event loop, and the click on Done lets the call return.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmFieldOptions *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        dialog->Chk[designer::PrimarySortBox]->setChecked(true);
        dialog->DoneCmd->click();
    });
    // Position 2 holds special code 9000, so the options are open to special fields too. Its
    // primary box is enabled because record 1 holds no level.
    designer::ShowFieldOptions(nullptr, fields, 2);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(field(2).PrimarySort);
    EXPECT_FALSE(field(1).PrimarySort);
}

TEST_F(FieldOptionsDialog, ShowRefusesAPositionWithoutAField)
{
    add(1);
    // With one record in the list, only position 1 is valid: 0 and -1 lie before it and 2 just
    // after.
    for (std::int16_t position : {0, 2, -1}) {
        bool shown = false;
        QTimer timer;
        timer.setSingleShot(true);
        // Should a dialog open after all, it is noted and closed, so the test fails instead of
        // hanging.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                shown = true;
                w->close();
            }
        });
        timer.start(0);
        designer::ShowFieldOptions(nullptr, fields, position);
        // A refused call runs no event loop, so the events are processed here to let the timer
        // fire before the result is read.
        QApplication::processEvents();
        EXPECT_FALSE(shown) << position;
    }
}

} // namespace
