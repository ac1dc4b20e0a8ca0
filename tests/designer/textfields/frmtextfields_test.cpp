#include "designer/textfields/frmtextfields.h"

#include "designer/canvas/boxappearance.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/openedfieldbox.h"
#include "designer/textfields/textplacement.h"
#include "designer/window/designerfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using designer::frmCustomReport;
using designer::frmTextFields;

// Compared character for character with the recorded message, so the double blank between the
// sentences matters.
const QString BlankText =
    QStringLiteral("You cannot save a text that is blank.  If you want to delete an existing "
                   "text, you should use the delete button.");

// Adds to the designer fixture what these tests share: seeding a record with its box, running the
// add sequence, and reading the dialog's state as short strings and lists.
class TextFieldsDialog : public designertest::DesignerFixture {
protected:
    TextFieldsDialog()
    {
        // The grid scales are globals. With both at 1 the positions and sizes in the tests are
        // whole columns and lines, which the expected numbers rely on.
        model::GridScaleX = 1;
        model::GridScaleY = 1;
    }

    // A record with its box loaded at a canvas position, as a layout holds it.
    model::clssFields &place(frmCustomReport &w, std::int16_t code, std::int16_t box,
                             const QString &text, float left, float top, float width)
    {
        // The box has to be loaded before it can be moved. Position and width are canvas values,
        // and the box is one line high.
        designer::FieldBox &pic = w.Pic().Load(box);
        pic.Move(left, top, width, 1);
        model::clssFields f;
        f.Key = text;
        f.Code = code;
        f.Text = text;
        f.Length = std::int16_t(text.size());
        f.Index = box;
        // The record holds the page position, which is the canvas position plus the scroll value:
        // canvas column 5 with the canvas scrolled by 10 is page column 15. The scroll bars must
        // therefore be set before this is called.
        f.Left = left + float(w.HScroll1->value());
        f.Top = top + float(w.VScroll1->value());
        // Page headings, code -1, have colour 1; every other code gets 5 here, data fields
        // included.
        f.FontForeColor = code == -1 ? 1 : 5;
        // Hands back the stored record, so that a test can still alter it, for example to make
        // Length shorter than the text.
        return model::CurrentLayout.ReportFields.Add(f);
    }

    // "New", the text typed, the kind chosen, "Add".
    void addText(frmTextFields &dialog, const QString &text, bool heading = false)
    {
        // A failed assertion leaves this helper alone; the calling test runs on after it.
        ASSERT_TRUE(dialog.NewCmd->isEnabled());
        dialog.NewCmd->click();
        dialog.Text->setText(text);
        // Option 0 is the page heading and option 1 the normal text. "New" selects option 1 and
        // empties the text box, so kind and text have to be set after that click.
        dialog.Opt[heading ? 0 : 1]->setChecked(true);
        dialog.AddCmd->click();
    }

    // The states of "New", "Edit", "Delete" and "Add", as E and D.
    static QString buttons(const frmTextFields &dialog)
    {
        QString out;
        // The letters follow the order of this list: "EDDD" means that "New" alone can be clicked,
        // and "DDDE" that an entry is open and waits for "Add".
        for (const QPushButton *b : {dialog.NewCmd, dialog.EditCmd, dialog.DelCmd, dialog.AddCmd})
            out += b->isEnabled() ? u'E' : u'D';
        return out;
    }

    // The list as the user sees it, to be held against the working copy, which must keep the same
    // order.
    static QStringList rows(const frmTextFields &dialog)
    {
        QStringList out;
        for (int i = 0; i < dialog.List1->count(); ++i)
            out << dialog.List1->item(i)->text();
        return out;
    }

    // Works for the layout and for the working copy alike, so that both can be compared with one
    // expected list.
    static QStringList texts(const model::collFields &list)
    {
        QStringList out;
        for (const model::clssFields &f : list)
            out << f.Text;
        return out;
    }

    // The layout's live records, not a copy: a change made through this reference is a change to
    // the current layout.
    model::collFields &fields() { return model::CurrentLayout.ReportFields; }
    // The working copy's last item: the text added last.
    static const model::clssFields &newest(frmTextFields &dialog)
    {
        // Items are counted from 1, so Count() is the number of the last one. The copy must hold
        // at least one text.
        return dialog.TextItems().Item(dialog.TextItems().Count());
    }
};

TEST_F(TextFieldsDialog, OpeningListsTheTextsInLayoutOrder)
{
    frmCustomReport w;
    {
        // The first dialog sees an empty layout. The block ends its life before records are
        // placed, so it plays no part in the second half.
        frmTextFields dialog(w, w.layout().ReportFields);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert/Remove Text Fields"));
        dialog.Form_Activate();
        EXPECT_EQ(dialog.List1->count(), 0);
        EXPECT_EQ(buttons(dialog), QStringLiteral("EDDD"));
        EXPECT_TRUE(dialog.XitCmd->isEnabled());
    }
    place(w, 0, 1, QStringLiteral("Second"), 20, 0, 6);
    place(w, 1, 2, QStringLiteral("Data"), 0, 0, 6);
    place(w, -1, 3, QStringLiteral("First"), 0, 2, 5);
    // Makes the layout order First, Data, Second. That differs from the order of placing and from
    // the order on the canvas, where "Second" stands higher, so the list can match by layout order
    // alone.
    fields().Swap(1, 3);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    // "Data" has code 1 and is left out; codes 0 and -1 are the texts.
    EXPECT_EQ(rows(dialog), (QStringList{"First", "Second"}));
    EXPECT_EQ(texts(dialog.TextItems()), rows(dialog));
    EXPECT_EQ(dialog.List1->selectedItems().size(), 0);
    EXPECT_EQ(buttons(dialog), QStringLiteral("EEED"));
}

TEST_F(TextFieldsDialog, ButtonsFollowNewEditAndAdd)
{
    frmCustomReport w;
    place(w, 0, 1, QStringLiteral("Title"), 0, 0, 5);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();

    dialog.NewCmd->click();
    // While a text is being entered, "Add" is the one way on: the other three are disabled until
    // it is clicked.
    EXPECT_EQ(buttons(dialog), QStringLiteral("DDDE"));
    EXPECT_EQ(dialog.EditMode(), frmTextFields::Entering);
    EXPECT_TRUE(dialog.Opt[1]->isChecked());
    EXPECT_TRUE(dialog.Text->text().isEmpty());

    dialog.Text->setText(QStringLiteral("Body"));
    dialog.AddCmd->click();
    EXPECT_EQ(buttons(dialog), QStringLiteral("EEED"));
    EXPECT_EQ(rows(dialog), (QStringList{"Title", "Body"}));
    EXPECT_EQ(dialog.List1->selectedItems().size(), 0);
    // The text box keeps what was added.
    EXPECT_EQ(dialog.Text->text(), QStringLiteral("Body"));

    // "Edit" needs a selected row, and adding has left none selected.
    dialog.List1->setCurrentRow(0);
    dialog.EditCmd->click();
    EXPECT_EQ(buttons(dialog), QStringLiteral("DDDE"));
    EXPECT_EQ(dialog.EditMode(), frmTextFields::Changing);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(TextFieldsDialog, ABlankTextIsRefusedAndBlanksAreNot)
{
    frmCustomReport w;
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    // An empty string is what counts as blank. Three spaces, tried further down, are accepted as a
    // text.
    addText(dialog, QString());
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].text, BlankText);
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
    EXPECT_TRUE(messages->calls()[0].title.isEmpty());
    EXPECT_EQ(buttons(dialog), QStringLiteral("EDDD"));
    EXPECT_EQ(dialog.TextItems().Count(), 0);
    // The refusal must come before a box is loaded, or an empty box without a record would stay on
    // the canvas.
    EXPECT_EQ(w.Pic().loadedCount(), 1); // the template alone

    addText(dialog, QStringLiteral("   "));
    ASSERT_EQ(dialog.TextItems().Count(), 1);
    EXPECT_EQ(dialog.TextItems().Item(1).Text, QStringLiteral("   "));
    // The blanks are kept and counted, not trimmed away.
    EXPECT_EQ(dialog.TextItems().Item(1).Length, 3);

    // With texts present the refusal offers "Edit" and "Delete" again.
    dialog.NewCmd->click();
    // The text box still held the three blanks that were added; it is "New" that emptied it, so
    // this "Add" is refused again.
    dialog.AddCmd->click();
    EXPECT_EQ(messages->calls().size(), 2u);
    EXPECT_EQ(buttons(dialog), QStringLiteral("EEED"));
}

TEST_F(TextFieldsDialog, ANewTextGetsItsBoxAndRecordInTheWorkingCopyOnly)
{
    frmCustomReport w;
    place(w, 5, 1, QStringLiteral("Account"), 10, 4, 12);
    place(w, 0, 3, QStringLiteral("Old"), 0, 8, 3);
    place(w, 7, 4, QStringLiteral("Last"), 10, 6, 12);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("Heading"), true);

    EXPECT_EQ(fields().Count(), 3);
    ASSERT_EQ(dialog.TextItems().Count(), 2);
    const model::clssFields &f = dialog.TextItems().Item(2);
    EXPECT_EQ(f.Key, QStringLiteral(" 4"));
    EXPECT_EQ(f.Code, -1);
    EXPECT_EQ(f.Index, 2);
    EXPECT_EQ(f.FontForeColor, 1);
    EXPECT_TRUE(f.FontBold);
    // Behind the last record's box on its line.
    EXPECT_FLOAT_EQ(f.Left, 23);
    EXPECT_FLOAT_EQ(f.Top, 6);

    ASSERT_TRUE(w.Pic().exists(2));
    designer::FieldBox &box = w.Pic()(2);
    EXPECT_FALSE(box.isHidden());
    EXPECT_EQ(box.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(box.FontSize(), 9);
    EXPECT_EQ(box.ForeColor(), designer::paletteColour(1));
    EXPECT_FLOAT_EQ(box.Left(), 23);
    EXPECT_FLOAT_EQ(box.Top(), 6);
    EXPECT_FLOAT_EQ(box.Width(), designer::textBoxWidth(box.TextWidth(QStringLiteral("XXXXXXX"))));
    EXPECT_FLOAT_EQ(box.Height(), 1);
}

// A layout file keeps a text's length, not its box: the box a new text gets
// is the box it gets again when its layout is opened, so the run writes the
// same file either way. The sample's headings in the 9-point bold text font:
// 16 "X" are 17.3 cells, the text "Quantity On Hand" 12.1.
TEST_F(TextFieldsDialog, ANewTextsBoxIsTheBoxItsLayoutOpensWith)
{
    frmCustomReport w;
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    const QStringList headings = {"Quantity On Hand", "Total Cost", "Stock Code", "Account"};
    for (const QString &heading : headings)
        addText(dialog, heading, true);
    dialog.XitCmd->click();

    frmCustomReport opened;
    ASSERT_EQ(fields().Count(), headings.size());
    for (const model::clssFields &f : fields()) {
        const designer::FieldBox &made = w.Pic()(f.Index);
        const designer::FieldBox &loaded = designer::makeOpenedFieldBox(opened.Pic(), f);
        EXPECT_FLOAT_EQ(made.Width(), loaded.Width()) << f.Text.toStdString();
        EXPECT_FLOAT_EQ(made.Height(), loaded.Height()) << f.Text.toStdString();
    }
}

TEST_F(TextFieldsDialog, ScrolledCanvasStoresPagePositions)
{
    frmCustomReport w;
    // The ranges come first because a scroll bar clamps its value to its range.
    w.HScroll1->setRange(0, 40);
    w.VScroll1->setRange(0, 40);
    w.HScroll1->setValue(3);
    w.VScroll1->setValue(2);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("Top"));
    const model::clssFields &f = dialog.TextItems().Item(1);
    // With no records the text starts at page column 0 on the first visible line. Scrolled by 3
    // and 2 that is page position (0, 2), while the box stands at canvas position (-3, 0).
    EXPECT_FLOAT_EQ(f.Left, 0);
    EXPECT_FLOAT_EQ(f.Top, 2);
    EXPECT_FLOAT_EQ(w.Pic()(1).Left(), -3);
    EXPECT_FLOAT_EQ(w.Pic()(1).Top(), 0);
}

TEST_F(TextFieldsDialog, TextsAddedSinceOpeningArePushedAsideToo)
{
    frmCustomReport w;
    place(w, 1, 1, QStringLiteral("Data"), 0, 0, 10);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("A"));
    addText(dialog, QStringLiteral("B"));
    // Both start behind the data field; the second is moved behind the first.
    const designer::FieldBox &a = w.Pic()(2);
    const designer::FieldBox &b = w.Pic()(3);
    EXPECT_FLOAT_EQ(a.Left(), 11);
    // The reference is still the layout's last record, so B first tries column 11 as well, finds A
    // there and goes one free column behind it. If A were 2 wide, B would stand at 11 + 2 + 1 =
    // 14.
    EXPECT_FLOAT_EQ(b.Left(), a.Left() + a.Width() + 1);
    EXPECT_FLOAT_EQ(b.Top(), 0);
    EXPECT_FLOAT_EQ(dialog.TextItems().Item(2).Left, b.Left());
    // Both keys count the layout's records only.
    EXPECT_EQ(dialog.TextItems().Item(1).Key, QStringLiteral(" 2"));
    // Texts added before the dialog is left therefore share a key, and the working copy accepts
    // the duplicate. The key cannot be used to tell them apart.
    EXPECT_EQ(dialog.TextItems().Item(2).Key, QStringLiteral(" 2"));
}

// A new text goes one free column behind the last record's box and is
// pushed clear by the rule of data fields: past a smaller box that it
// covers, and past a box on its line to the next line when the page edge,
// a page column, stops it on a scrolled canvas.
TEST_F(TextFieldsDialog, ANewTextIsPushedClearOfEveryBoxItCovers)
{
    frmCustomReport w;
    // Placed first although it stands further right: the last record, not the rightmost box,
    // decides where the new text starts.
    place(w, 1, 1, QStringLiteral("Qty"), 5, 0, 2);
    place(w, 0, 2, QStringLiteral("R"), 0, 0, 2); // last: the new text starts at column 3
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("A long heading"));
    // Makes sure of the overlap for the font in use; a text narrow enough to end before column 5
    // would not be pushed at all.
    ASSERT_GT(w.Pic()(3).Width(), 4); // it covers columns 5 and 6
    // Clear of "Qty" with one free column: 5 + 2 + 1 = 8.
    EXPECT_FLOAT_EQ(w.Pic()(3).Left(), 8);
    EXPECT_FLOAT_EQ(w.Pic()(3).Top(), 0);
    EXPECT_FLOAT_EQ(newest(dialog).Left, 8);
}

// Page column = window column + 10 on a page W columns wide: the text starts
// at window column W - 21 on box 1 (W - 18 to W - 15) and is pushed to
// W - 14, page column W - 4, where it passes the page edge.
TEST_F(TextFieldsDialog, APushPastThePageEdgeOfAScrolledCanvasGoesToTheNextLine)
{
    frmCustomReport w;
    w.HScroll1->setRange(0, 40);
    w.HScroll1->setValue(10);
    // The page is as wide as the visible canvas plus the furthest scroll position, 40.
    const float pageWidth = w.Picture2->ScaleWidth() + 40;
    place(w, 1, 1, QStringLiteral("Qty"), pageWidth - 18, 4, 3);
    place(w, 0, 2, QStringLiteral("R"), pageWidth - 24, 4, 2);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("Totals"));
    const designer::FieldBox &box = w.Pic()(3);
    // The two bounds pin down which rule is tested. Wider than 4, the text overruns the page edge
    // once it is pushed to page column W - 4. At most 11, it still fits at its first place, page
    // column W - 11, so it is the push and not the first placement that sends it down.
    ASSERT_GT(box.Width(), 4);
    ASSERT_LE(box.Width(), 11);
    // Page column 0 lies 10 columns left of the window's edge at this scroll position. The line is
    // the one below the boxes, 4 + 1.
    EXPECT_FLOAT_EQ(box.Left(), -10);
    EXPECT_FLOAT_EQ(box.Top(), 5);
    EXPECT_FLOAT_EQ(newest(dialog).Left, 0);
    EXPECT_FLOAT_EQ(newest(dialog).Top, 5);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(TextFieldsDialog, WithoutLayoutRecordsTheLastNewTextIsTheReference)
{
    frmCustomReport w;
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("A"));
    addText(dialog, QStringLiteral("B"));
    const designer::FieldBox &a = w.Pic()(1);
    EXPECT_FLOAT_EQ(a.Left(), 0);
    // With an empty layout the working copy's last text takes over as the reference; as soon as
    // the layout has a record, that record is used instead.
    EXPECT_FLOAT_EQ(w.Pic()(2).Left(), a.Width() + 1);
}

TEST_F(TextFieldsDialog, EditingChangesTheRowSelectedAtAdd)
{
    frmCustomReport w;
    place(w, -1, 1, QStringLiteral("Eightchr"), 4, 3, 8).Length = 4;
    place(w, 0, 2, QStringLiteral("Other"), 30, 3, 5);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();

    dialog.List1->setCurrentRow(0);
    dialog.EditCmd->click();
    EXPECT_EQ(dialog.Text->text(), QStringLiteral("Eigh"));
    EXPECT_TRUE(dialog.Opt[0]->isChecked());
    dialog.Opt[1]->setChecked(true);
    dialog.AddCmd->click();

    const model::clssFields &f = dialog.TextItems().Item(1);
    EXPECT_EQ(f.Text, QStringLiteral("Eigh"));
    EXPECT_EQ(f.Length, 4);
    EXPECT_EQ(f.Code, 0);
    EXPECT_EQ(f.FontForeColor, 5);
    const designer::FieldBox &box = w.Pic()(1);
    EXPECT_EQ(box.ForeColor(), designer::paletteColour(5));
    EXPECT_FLOAT_EQ(box.Left(), 4);
    EXPECT_FLOAT_EQ(box.Top(), 3);
    EXPECT_FLOAT_EQ(box.Width(), designer::textBoxWidth(box.TextWidth(QStringLiteral("XXXX"))));
    // The layout's record is untouched until the copy is written back.
    EXPECT_EQ(fields().Item(1).Text, QStringLiteral("Eightchr"));
    EXPECT_EQ(rows(dialog), (QStringList{"Eigh", "Other"}));

    // "Edit" of one row, another selected, "Add": the one selected now changes.
    dialog.List1->setCurrentRow(0);
    dialog.EditCmd->click();
    dialog.List1->setCurrentRow(1);
    dialog.Text->setText(QStringLiteral("Changed"));
    dialog.AddCmd->click();
    EXPECT_EQ(rows(dialog), (QStringList{"Eigh", "Changed"}));
}

TEST_F(TextFieldsDialog, WithoutASelectedRowNothingIsChangedOrDeleted)
{
    frmCustomReport w;
    place(w, 0, 1, QStringLiteral("Only"), 0, 0, 4);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    // No row has been selected yet, so the click must not open an edit: the buttons stay as they
    // were.
    dialog.EditCmd->click();
    EXPECT_EQ(buttons(dialog), QStringLiteral("EEED"));
    dialog.DelCmd->click();
    EXPECT_EQ(dialog.TextItems().Count(), 1);
    EXPECT_TRUE(w.Pic().exists(1));

    dialog.List1->setCurrentRow(0);
    dialog.EditCmd->click();
    // Clearing the selection leaves row 0 as the list's current row. The dialog has to go by the
    // selection, or "Only" would be overwritten.
    dialog.List1->clearSelection();
    dialog.Text->setText(QStringLiteral("Lost"));
    dialog.AddCmd->click();
    EXPECT_EQ(dialog.TextItems().Item(1).Text, QStringLiteral("Only"));
    // The edit stays open, so a row can still be selected and "Add" clicked again.
    EXPECT_TRUE(dialog.AddCmd->isEnabled());
}

TEST_F(TextFieldsDialog, ExitWritesTheTextsBehindTheDataFields)
{
    frmCustomReport w;
    place(w, 0, 1, QStringLiteral("T1"), 0, 0, 2);
    place(w, 1, 2, QStringLiteral("D1"), 4, 0, 2);
    place(w, -1, 3, QStringLiteral("T2"), 8, 0, 2);
    place(w, 2, 4, QStringLiteral("D2"), 12, 0, 2);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("T3"));
    // Up to the exit the layout keeps its mixed order and does not know "T3".
    EXPECT_EQ(texts(fields()), (QStringList{"T1", "D1", "T2", "D2"}));
    dialog.XitCmd->click();
    // Data fields move to the front and texts to the back, each group in its former order, with
    // the new text last.
    EXPECT_EQ(texts(fields()), (QStringList{"D1", "D2", "T1", "T2", "T3"}));
    EXPECT_EQ(fields().Item(5).Index, 5);
}

TEST_F(TextFieldsDialog, ClosingOtherwiseWritesBackToo)
{
    frmCustomReport w;
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("Kept"));
    // QDialog calls reject() for the Escape key, so leaving that way keeps the added texts instead
    // of dropping them.
    dialog.reject();
    ASSERT_EQ(fields().Count(), 1);
    EXPECT_EQ(fields().Item(1).Text, QStringLiteral("Kept"));
}

TEST_F(TextFieldsDialog, DeleteRemovesTheBoxAndWritesBackAtOnce)
{
    frmCustomReport w;
    place(w, 1, 1, QStringLiteral("D1"), 0, 0, 2);
    place(w, 0, 2, QStringLiteral("T1"), 4, 0, 2);
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("New"));
    // Read now, because the number is needed after the record has moved up in the copy and then
    // gone.
    const std::int16_t added = dialog.TextItems().Item(2).Index;

    dialog.List1->setCurrentRow(0);
    dialog.DelCmd->click();
    EXPECT_FALSE(w.Pic().exists(2));
    EXPECT_EQ(rows(dialog), (QStringList{"New"}));
    // Deleting writes back the whole working copy, so "New", which was merely added so far,
    // reaches the layout along with the removal of "T1".
    EXPECT_EQ(texts(fields()), (QStringList{"D1", "New"}));
    EXPECT_EQ(fields().Item(2).Index, added);
    EXPECT_EQ(buttons(dialog), QStringLiteral("EEED"));

    dialog.List1->setCurrentRow(0);
    dialog.DelCmd->click();
    EXPECT_FALSE(w.Pic().exists(added));
    EXPECT_EQ(texts(fields()), (QStringList{"D1"}));
    // With the last text gone there is nothing to edit or delete, and the buttons are those of an
    // empty list.
    EXPECT_EQ(buttons(dialog), QStringLiteral("EDDD"));
}

TEST_F(TextFieldsDialog, ABoxLeftWithoutARecordIsNotLoadedAgain)
{
    frmCustomReport w;
    w.Pic().Load(1); // a box whose record is gone
    frmTextFields dialog(w, w.layout().ReportFields);
    dialog.Form_Activate();
    addText(dialog, QStringLiteral("Safe"));
    // Number 1 is used by no record, but its box is loaded, so the new text gets 2.
    EXPECT_EQ(dialog.TextItems().Item(1).Index, 2);

    // Deleting a text whose box is already gone removes its record all the same.
    model::clssFields orphan;
    orphan.Text = QStringLiteral("Orphan");
    orphan.Index = 9;
    fields().Add(orphan);
    // A second dialog is needed because the first took its copy before the orphan was added.
    frmTextFields again(w, w.layout().ReportFields);
    again.Form_Activate();
    again.List1->setCurrentRow(0);
    again.DelCmd->click();
    // "Safe" is missing too: it is still in the first dialog's copy, which has not been written
    // back.
    EXPECT_EQ(texts(fields()), QStringList());
}

TEST_F(TextFieldsDialog, ReactivationKeepsTheTextsAddedSince)
{
    frmCustomReport w;
    frmTextFields dialog(w, w.layout().ReportFields);
    QEvent activate(QEvent::WindowActivate);
    // Activation arrives here as a window event instead of a direct call. sendEvent() works at
    // once and does not take the event over, so the same object can be sent again.
    QApplication::sendEvent(&dialog, &activate);
    addText(dialog, QStringLiteral("Added"));
    // A message box closing activates the dialog again.
    QApplication::sendEvent(&dialog, &activate);
    // Filling the copy from the layout a second time would lose "Added", which the layout does not
    // have yet.
    EXPECT_EQ(rows(dialog), (QStringList{"Added"}));
}

TEST_F(TextFieldsDialog, TheInsertMenuOffersTheDialog)
{
    frmCustomReport w;
    EXPECT_TRUE(w.Ins[1]->isEnabled());
    EXPECT_EQ(w.Ins[1]->text(), QStringLiteral("Text Fields"));
}

} // namespace
