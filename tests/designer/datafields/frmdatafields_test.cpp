#include "designer/canvas/windowcells.h"
#include "designer/datafields/frmdatafields.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/inputcodes.h"
#include "designer/datafields/datafieldlayout.h"
#include "designer/datafields/datafieldsfixture.h"
#include "designer/datafields/datafieldtree.h"
#include "designer/window/designerfixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

using designer::frmCustomReport;
using designer::frmDataFields;
using designertest::CatalogueDatabase;

// The catalogue has three rows in two tables. Row 1 has blanks around its text, which the tree
// keeps and a new record drops, and row 3 has a NULL length.
class DataFieldsDialog : public designertest::DesignerFixture {
protected:
    // The base fixture is constructed first and the catalogue member after it, so the database
    // path set by the catalogue is the one in force when a test starts.
    DataFieldsDialog()
    {
        catalogue.add({"1", "'Account Table'", "' Account Number '", "7", "' '"});
        catalogue.add({"2", "'Account Table'", "'Budget'", "14", "'###,###,##0.00'"});
        catalogue.add({"3", "'Stock'", "'Price'", "NULL", "'#0.00'"});
        // With a scale of 1 both ways, the tests can give positions as plain column and line
        // numbers.
        model::GridScaleX = 1;
        model::GridScaleY = 1;
    }

    // Selects the node and clicks it, as the user does.
    void click(frmDataFields &dialog, const QString &key)
    {
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on
        // without the click. The key in the message tells which click it was.
        ASSERT_TRUE(dialog.selectNode(key)) << key.toStdString();
        dialog.SSTree1_NodeClick();
    }

    // A record with its box loaded at a window position, as a layout holds it.
    model::clssFields &place(frmCustomReport &w, std::int16_t code, std::int16_t box, float left,
                             float top, float width, float height = 1)
    {
        // The box takes the window position and the record the page position, which is the window
        // position plus the scroll values. The record goes to the end of the layout, so the next
        // inserted field follows it. The reference returned is to the stored record, which lets a
        // caller still set its key.
        designer::FieldBox &pic = w.Pic().Load(box);
        pic.Move(left, top, width, height);
        model::clssFields f;
        f.Code = code;
        f.Index = box;
        f.Left = left + float(w.HScroll1->value());
        f.Top = top + float(w.VScroll1->value());
        return model::CurrentLayout.ReportFields.Add(f);
    }

    model::collFields &fields() { return model::CurrentLayout.ReportFields; }
    // Positions count from 1, so the count is the position of the newest record. There must be at
    // least one.
    model::clssFields &last() { return fields().Item(fields().Count()); }

    // The temporary folder lives as long as this member, so a test can delete rows or change the
    // path while a dialog is open. QTemporaryDir removes the folder with the fixture.
    CatalogueDatabase catalogue;
};

QStringList topLevelTexts(const QTreeWidget &tree)
{
    QStringList out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        out << tree.topLevelItem(i)->text(0);
    return out;
}

TEST_F(DataFieldsDialog, ActivationBuildsTheTreeCollapsed)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert/Remove Data Field"));
    EXPECT_EQ(dialog.DoneCmd->text(), QStringLiteral("&Done"));
    dialog.Form_Activate();
    EXPECT_EQ(topLevelTexts(*dialog.SSTree1),
              (QStringList{"Account Table", "Stock", "Date/Time/Page"}));
    const QTreeWidgetItem *account = dialog.SSTree1->topLevelItem(0);
    ASSERT_EQ(account->childCount(), 2);
    // Ordered by text; the leaf keeps the blanks of its stored text.
    EXPECT_EQ(account->child(0)->text(0), QStringLiteral(" Account Number "));
    EXPECT_EQ(account->child(1)->text(0), QStringLiteral("Budget"));
    EXPECT_EQ(dialog.SSTree1->topLevelItem(2)->childCount(), 7);
    for (int i = 0; i < dialog.SSTree1->topLevelItemCount(); ++i)
        EXPECT_FALSE(dialog.SSTree1->topLevelItem(i)->isExpanded());
    EXPECT_TRUE(messages->calls().empty());

    // Each activation starts again from the catalogue.
    catalogue.database->execute(QStringLiteral("DELETE * FROM [Report - Index] WHERE ID = 3"));
    // Expanding the tree first makes the second check of the collapsed state mean something:
    // activation has to reset it. Stock disappears because row 3 was its only row.
    dialog.SSTree1->expandAll();
    dialog.Form_Activate();
    EXPECT_EQ(topLevelTexts(*dialog.SSTree1), (QStringList{"Account Table", "Date/Time/Page"}));
    EXPECT_FALSE(dialog.SSTree1->topLevelItem(0)->isExpanded());
}

TEST_F(DataFieldsDialog, DatabaseWithoutItsCatalogueOffersTheSpecialFields)
{
    // This second catalogue writes its own path over the fixture's, so the dialog opens the bare
    // file. The missing table is not reported to the user.
    CatalogueDatabase bare(false);
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    EXPECT_EQ(topLevelTexts(*dialog.SSTree1), QStringList{"Date/Time/Page"});
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(DataFieldsDialog, MissingDatabaseSaysSoAndCloses)
{
    // The folder exists but the file does not, which is a different case from a database without
    // its index table.
    model::CurrentLayout.ReportOptions.DatabasePath[1] =
        catalogue.dir.filePath(QStringLiteral("gone.mdb"));
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.show(); // shown, the dialog activates and closes itself
    QApplication::processEvents();
    // Where the window system activated the dialog, it has closed itself by now. Where it did not,
    // the handler is called by hand, so the test holds on either kind of platform.
    if (dialog.isVisible())
        dialog.Form_Activate();
    EXPECT_FALSE(dialog.isVisible());
    // The test has to stop here if no message came, as front() on an empty list is undefined.
    ASSERT_FALSE(messages->calls().empty());
    EXPECT_EQ(messages->calls().front().text,
              QStringLiteral("Cannot locate the database.  Select [Edit], [Report Options], and "
                             "go to the [Database] folder.  Locate your Brindlewick database."));
    EXPECT_EQ(messages->calls().front().style, gui::vbOKOnly);
    EXPECT_TRUE(messages->calls().front().title.isEmpty());
    EXPECT_EQ(fields().Count(), 0);
}

TEST_F(DataFieldsDialog, FirstCatalogueFieldGoesToColumnOneWithItsRowsValues)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    click(dialog, QStringLiteral("C1"));
    ASSERT_EQ(fields().Count(), 1);
    const model::clssFields &f = fields().Item(1);
    // The key is the code with a blank in front, so 1 gives " 1".
    EXPECT_EQ(f.Key, QStringLiteral(" 1"));
    EXPECT_EQ(f.Code, 1);
    EXPECT_EQ(f.Text, QStringLiteral("Account Number"));
    EXPECT_EQ(f.Length, 7);
    EXPECT_EQ(f.Mask, QStringLiteral(" "));
    EXPECT_EQ(f.Index, 1);
    EXPECT_FLOAT_EQ(f.Left, 1);
    EXPECT_FLOAT_EQ(f.Top, 0);
    EXPECT_EQ(f.FontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.FontSize, 8);
    // Colour number 15 in the record comes out as white on the box.
    EXPECT_EQ(f.FontBackColor, 15);
    EXPECT_EQ(f.FontAllignment, QStringLiteral("L"));

    ASSERT_TRUE(w.Pic().exists(1));
    const designer::FieldBox &box = w.Pic()(1);
    EXPECT_TRUE(box.isVisibleTo(w.Picture2));
    EXPECT_EQ(box.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(box.FontSize(), 8);
    EXPECT_EQ(box.ForeColor(), QColor(0, 0, 0));
    EXPECT_EQ(box.BackColor(), QColor(255, 255, 255));
    // The box is as wide as one X for each character of the length, here seven, taken to whole
    // cells.
    EXPECT_FLOAT_EQ(box.Width(), designer::wholeCells(box.TextWidth(QStringLiteral("XXXXXXX"))));
    EXPECT_FLOAT_EQ(box.Height(), 1);
    EXPECT_FLOAT_EQ(box.Left(), 1);
    EXPECT_FLOAT_EQ(box.Top(), 0);
    // The twip extents follow from the new box.
    EXPECT_EQ(f.TwipStart, 120);
    // A column counts as 120 twips: the box starts at 1 * 120 and ends at (1 + width) * 120.
    EXPECT_EQ(f.TwipEnd, qRound((1 + box.Width()) * 120));
    // A line counts as 240 twips, so a box of one line at the top of the page ends at 240.
    EXPECT_EQ(f.TwipBottom, 240);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(DataFieldsDialog, ClicksToggleTheFieldAndReuseTheLowestBoxNumber)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    click(dialog, QStringLiteral("C2"));
    ASSERT_EQ(fields().Count(), 1);
    EXPECT_EQ(fields().Item(1).Index, 1);

    click(dialog, QStringLiteral("C2"));
    EXPECT_EQ(fields().Count(), 0);
    EXPECT_FALSE(w.Pic().exists(1));

    // The removal has freed number 1, so C9000 takes it and C2 moves on to 2.
    click(dialog, QStringLiteral("C9000"));
    click(dialog, QStringLiteral("C2"));
    ASSERT_EQ(fields().Count(), 2);
    EXPECT_EQ(fields().Item(1).Index, 1);
    EXPECT_EQ(fields().Item(2).Code, 2);
    EXPECT_EQ(fields().Item(2).Index, 2);
    EXPECT_EQ(fields().Item(2).Key, QStringLiteral(" 2"));

    // Taking the first off leaves the other where it is; its number is free again.
    const float left = w.Pic()(2).Left();
    click(dialog, QStringLiteral("C9000"));
    EXPECT_FALSE(w.Pic().exists(1));
    EXPECT_FLOAT_EQ(w.Pic()(2).Left(), left);
    // The number goes by which boxes are free and not by the place in the layout: C3 becomes the
    // second record but gets box 1.
    click(dialog, QStringLiteral("C3"));
    EXPECT_EQ(last().Index, 1);
}

TEST_F(DataFieldsDialog, SpecialFieldsTakeTheirTextLengthAndMask)
{
    const struct {
        const char *key;
        const char *text;
        int length;
        const char *mask;
    } cases[] = {
        {"C9000", "Page #", 11, "###,###,##0"},
        {"C9001", "Date (Month dd, yyyy)", 18, "mmm dd, yyyy"},
        {"C9003", "Date (yyyy/dd/mm)", 10, "yyyy/mm/dd"},
        {"C9005", "Time (hh:mm)", 5, "hh:mm"},
        {"C9006", "Record Count", 11, "###,###,##0"},
    };
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // No code comes twice, so each click inserts and last() is the field just clicked. A repeated
    // code would take its field off again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        click(dialog, QString::fromLatin1(c.key));
        EXPECT_EQ(last().Text, QString::fromLatin1(c.text));
        EXPECT_EQ(last().Length, c.length);
        EXPECT_EQ(last().Mask, QString::fromLatin1(c.mask));
        EXPECT_EQ(last().Code, designer::fieldCodeOfKey(QString::fromLatin1(c.key)));
    }
    EXPECT_EQ(fields().Count(), 5);
}

// The code decides where the values come from. Row 9004 keeps its own text, but length 8 and the
// mask replace its stored 40 and 'xx'. Code 9010 is treated as special too, though it has no
// values of its own, so its length is 0 and its box has no width.
TEST_F(DataFieldsDialog, CatalogueRowsWithSpecialIdsAreSpecialFields)
{
    catalogue.add({"9004", "'Other'", "'Clock'", "40", "'xx'"});
    catalogue.add({"9010", "'Other'", "'Beyond'", "40", "'xx'"});
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    click(dialog, QStringLiteral("C9004"));
    EXPECT_EQ(last().Text, QStringLiteral("Clock"));
    EXPECT_EQ(last().Length, 8);
    EXPECT_EQ(last().Mask, QStringLiteral("hh:mm:ss"));
    click(dialog, QStringLiteral("C9010"));
    EXPECT_EQ(last().Text, QStringLiteral("Beyond"));
    EXPECT_EQ(last().Length, 0);
    EXPECT_TRUE(last().Mask.isEmpty());
    EXPECT_FLOAT_EQ(w.Pic()(last().Index).Width(), 0);
}

TEST_F(DataFieldsDialog, ScrolledCanvasStoresPagePositions)
{
    frmCustomReport w;
    // The ranges are set first because a scroll bar clamps its value to its range.
    w.HScroll1->setRange(0, 40);
    w.VScroll1->setRange(0, 40);
    w.HScroll1->setValue(10);
    w.VScroll1->setValue(5);
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    click(dialog, QStringLiteral("C1"));
    // Window position 1, 0 is page position 11, 5 when scrolled by 10 columns and 5 lines. The
    // record keeps the page position and the box the window one.
    EXPECT_FLOAT_EQ(last().Left, 11);
    EXPECT_FLOAT_EQ(last().Top, 5);
    EXPECT_FLOAT_EQ(w.Pic()(1).Left(), 1);
}

TEST_F(DataFieldsDialog, NewBoxFollowsTheLastRecordAndWrapsAtThePageEdge)
{
    frmCustomReport w;
    const float pageWidth = w.Picture2->ScaleWidth();
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // A text appended last is the one the new field follows; its box number counts.
    place(w, 1, 1, 30, 6, 10);
    place(w, 0, 2, 3, 2, 4);
    // The last record spans columns 3 to 7. One clear column follows, so the new box starts at 3 +
    // 4 + 1 = 8 on the same line, although box 1 lies further down and to the right.
    click(dialog, QStringLiteral("C9005"));
    EXPECT_EQ(last().Index, 3);
    EXPECT_FLOAT_EQ(w.Pic()(3).Left(), 8);
    EXPECT_FLOAT_EQ(w.Pic()(3).Top(), 2);

    // One that would pass the right edge starts the next line, silently.
    place(w, 0, 4, pageWidth - 3, 9, 2);
    click(dialog, QStringLiteral("C9006"));
    EXPECT_FLOAT_EQ(w.Pic()(5).Left(), 0);
    EXPECT_FLOAT_EQ(w.Pic()(5).Top(), 10);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(DataFieldsDialog, NewBoxIsPushedClearOfABoxItsEdgeLiesIn)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    place(w, 1, 1, 3, 0, 6, 2); // two lines, columns 3 to 9
    place(w, 0, 2, 0, 1, 3);    // last: the new box starts at column 4 of line 1
    click(dialog, QStringLiteral("C9005"));
    EXPECT_FLOAT_EQ(w.Pic()(3).Left(), 10);
    EXPECT_FLOAT_EQ(w.Pic()(3).Top(), 1);
    EXPECT_FLOAT_EQ(last().Left, 10);
}

TEST_F(DataFieldsDialog, NewBoxIsPushedClearOfAOneLineBoxOnItsLine)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    place(w, 1, 1, 3, 0, 6); // columns 3 to 9 of line 0
    place(w, 0, 2, 0, 0, 1); // last: the new box starts at column 2, on top of box 1
    // The start, 0 + 1 + 1 = 2, is itself free; it is the width of the new box that reaches into
    // columns 3 to 9. An overlap must be found from that side as well.
    click(dialog, QStringLiteral("C9005"));
    EXPECT_FLOAT_EQ(w.Pic()(3).Left(), 10);
    EXPECT_FLOAT_EQ(w.Pic()(3).Top(), 0);
    EXPECT_FLOAT_EQ(last().Left, 10);
    EXPECT_TRUE(messages->calls().empty());
}

// Scrolled ten columns across a page W columns wide (the visible width plus
// the scroll range of 40), so page column = window column + 10. The new box
// starts at window column W - 21, on box 1 (W - 18 to W - 15) of its line,
// and is pushed to window column W - 14: page column W - 4, whose box of
// about eleven columns passes the page edge. It goes to page column 0 of the
// next line instead, with the message.
TEST_F(DataFieldsDialog, APushPastThePageEdgeOfAScrolledCanvasGoesToTheNextLine)
{
    frmCustomReport w;
    w.HScroll1->setRange(0, 40);
    w.HScroll1->setValue(10);
    // The page is wider than the visible part by the scroll range, so the edge that counts lies
    // beyond what the window shows.
    const float pageWidth = w.Picture2->ScaleWidth() + 40;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    place(w, 1, 1, pageWidth - 18, 4, 3);
    place(w, 0, 2, pageWidth - 24, 4, 2);
    click(dialog, QStringLiteral("C9006")); // "Record Count", eleven Xs wide
    const designer::FieldBox &box = w.Pic()(3);
    // The two limits keep the case the intended one whatever the font. Pushed to page column W -
    // 4, a box wider than 4 passes the edge; first placed at page column W - 11, a box of up to 11
    // fits, so it does not wrap before the push.
    ASSERT_GT(box.Width(), 4);  // passes the edge once pushed
    ASSERT_LE(box.Width(), 11); // fits where it is first placed
    // Page column 0 lies at window column 0 - 10 while the canvas is scrolled. The record keeps
    // the page column.
    EXPECT_FLOAT_EQ(box.Left(), -10);
    EXPECT_FLOAT_EQ(box.Top(), 5);
    EXPECT_FLOAT_EQ(last().Left, 0);
    EXPECT_FLOAT_EQ(last().Top, 5);
    // A move to the next line after a push is announced, while a box that wraps from its first
    // position moves silently.
    EXPECT_EQ(messages->texts(), std::vector<QString>{QStringLiteral("Moving to next line")});
}

TEST_F(DataFieldsDialog, ClicksThatDoNothing)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // A group node.
    click(dialog, QStringLiteral("Stock"));
    EXPECT_EQ(fields().Count(), 0);
    // A row gone since the tree was built.
    catalogue.database->execute(QStringLiteral("DELETE * FROM [Report - Index] WHERE ID = 3"));
    // The tree still shows the leaf, but the insert looks the row up again by its ID. Without a
    // row it leaves neither a record nor a box.
    click(dialog, QStringLiteral("C3"));
    EXPECT_EQ(fields().Count(), 0);
    // With no field in the layout one box is still loaded, so 1 is the count to expect when
    // nothing was inserted.
    EXPECT_EQ(w.Pic().loadedCount(), 1);
    // A record without a box number.
    model::clssFields numberless;
    // The click finds this record by its code and therefore does not insert a second one. With no
    // box number to go by, it does not remove the record either.
    numberless.Code = 2;
    fields().Add(numberless);
    click(dialog, QStringLiteral("C2"));
    EXPECT_EQ(fields().Count(), 1);
    EXPECT_TRUE(messages->calls().empty());
}

TEST_F(DataFieldsDialog, RemovesOneRecordPerClickLowestPositionFirst)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // The keys tell the two records of code 2 apart once one of them is gone.
    place(w, 2, 1, 0, 0, 5).Key = QStringLiteral("first");
    place(w, 0, 2, 0, 1, 5);
    place(w, 2, 3, 0, 2, 5).Key = QStringLiteral("second");
    // The search runs from the front and stops at the first match, which goes with its box 1. The
    // text moves up to position 1 and the second record to position 2, so another click is needed
    // for that one.
    click(dialog, QStringLiteral("C2"));
    ASSERT_EQ(fields().Count(), 2);
    EXPECT_FALSE(w.Pic().exists(1));
    EXPECT_EQ(fields().Item(2).Key, QStringLiteral("second"));
    click(dialog, QStringLiteral("C2"));
    EXPECT_EQ(fields().Count(), 1);
    EXPECT_FALSE(w.Pic().exists(3));
    EXPECT_TRUE(w.Pic().exists(2));
}

// The field removed was the selected one; the field inserted next takes its
// box number and must not be what the Delete key removes.
TEST_F(DataFieldsDialog, ARemovedSelectedFieldLeavesNothingSelected)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    click(dialog, QStringLiteral("C1"));
    click(dialog, QStringLiteral("C2"));
    w.Pic_MouseDown(1, 1, 0, 0.5f, 0.5f); // a click, dropped on itself
    w.Pic_MouseUp(1, 1, 0, 0.5f, 0.5f);
    ASSERT_EQ(w.state().SelectedBox, 1);
    click(dialog, QStringLiteral("C1"));
    EXPECT_EQ(w.state().SelectedBox, 0);
    click(dialog, QStringLiteral("C3"));
    ASSERT_EQ(last().Index, 1);
    std::int16_t key = designer::KeyDeleteCode;
    w.Form_KeyDown(key, 0);
    EXPECT_EQ(fields().Count(), 2);
    EXPECT_TRUE(w.Pic().exists(1));
}

TEST_F(DataFieldsDialog, BoxesAndRecordsOutOfStep)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // A record whose box is gone is removed all the same.
    model::clssFields orphan;
    orphan.Code = 1;
    orphan.Index = 7;
    fields().Add(orphan);
    // The record alone makes this click a removal. That box 7 is not loaded must not stop it, or
    // the field could not be taken off.
    click(dialog, QStringLiteral("C1"));
    EXPECT_EQ(fields().Count(), 0);
    // A box loaded without a record keeps its number; the new field takes the next.
    w.Pic().Load(1);
    click(dialog, QStringLiteral("C1"));
    ASSERT_EQ(fields().Count(), 1);
    EXPECT_EQ(fields().Item(1).Index, 2);
}

TEST_F(DataFieldsDialog, InsertSaysSoWhenTheDatabaseIsGone)
{
    frmCustomReport w;
    frmDataFields dialog(w, w.layout());
    dialog.Form_Activate();
    // The path changes only after the tree was filled, so the leaf can still be clicked and the
    // failure comes from the insert itself.
    model::CurrentLayout.ReportOptions.DatabasePath[1] =
        catalogue.dir.filePath(QStringLiteral("gone.mdb"));
    click(dialog, QStringLiteral("C1"));
    EXPECT_EQ(fields().Count(), 0);
    // The database is needed before anything is made, so a failed insert leaves no box behind.
    EXPECT_EQ(w.Pic().loadedCount(), 1);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->calls().front().text.startsWith(QStringLiteral("Cannot locate")));
    // Special fields need no database.
    click(dialog, QStringLiteral("C9002"));
    EXPECT_EQ(fields().Count(), 1);
}

TEST_F(DataFieldsDialog, InsertMenuShowsTheDialogUntilDone)
{
    frmCustomReport w;
    EXPECT_TRUE(w.Ins[0]->isEnabled());
    bool shown = false;
    // The menu action returns only when the dialog has closed, so the steps are queued beforehand
    // and run inside the dialog's own event loop. The click on Done ends that loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmDataFields *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        // Filling the tree by hand keeps the test independent of whether the window system has
        // activated the dialog yet.
        dialog->Form_Activate();
        dialog->selectNode(QStringLiteral("C2"));
        dialog->SSTree1_NodeClick();
        dialog->DoneCmd->click();
    });
    w.Ins[0]->trigger();
    // A failed ASSERT inside the lambda leaves only the lambda, so this confirms that the dialog
    // really was the active modal window.
    EXPECT_TRUE(shown);
    ASSERT_EQ(fields().Count(), 1);
    EXPECT_EQ(fields().Item(1).Text, QStringLiteral("Budget"));
}

} // namespace
