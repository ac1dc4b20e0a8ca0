// The window's field boxes under simulated mouse and key input.
#include "designer/canvas/boxmouse.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/fieldoptions/fieldoptionsopener.h"
#include "designer/window/designerfixture.h"
#include "designer/window/toolbar.h"
#include "gui/mousepointer.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

using designer::FieldBox;
using designer::frmCustomReport;

constexpr int SizePointer = 9;

class FieldBoxMouse : public designertest::DesignerFixture {
protected:
    FieldBoxMouse()
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        // One canvas unit a cell, as a box's own units are: 8 by 16 pixels.
        const QRect inner = w.Picture2->contentsRect();
        w.Picture2->setScaleWidth(float(inner.width() / 8.0));
        w.Picture2->setScaleHeight(float(inner.height() / 16.0));
        designer::fieldOptionsOpener() = [this](QWidget *, model::collFields &,
                                                int CurrentFieldNo) {
            optionsOpenedAt.push_back(CurrentFieldNo);
        };
        gui::setMousePointer(gui::vbDefault);
    }
    ~FieldBoxMouse() override
    {
        designer::fieldOptionsOpener() = nullptr;
        gui::setMousePointer(gui::vbDefault);
        w.close();
    }

    // A box and its record, the record at the page position of the box.
    FieldBox &addField(std::int16_t index, float left, float top, float width,
                       std::int16_t code = 5)
    {
        FieldBox &box = w.Pic().Load(index);
        box.Move(left, top, width, 1);
        box.show();
        model::clssFields f;
        f.Index = index;
        f.Code = code;
        f.Left = left + float(w.HScroll1->value());
        f.Top = top + float(w.VScroll1->value());
        f.Length = std::int16_t(width);
        f.FontAllignment = QStringLiteral("L");
        model::CurrentLayout.ReportFields.Add(f);
        return box;
    }
    // A point in cells of a box, in its pixels.
    static QPoint cells(float x, float y) { return QPoint(int(x * 8), int(y * 16)); }
    // Where a point of another widget lies for the box holding the mouse.
    static QPoint over(const QWidget &grabber, const QWidget &target, QPoint at)
    {
        return grabber.mapFromGlobal(target.mapToGlobal(at));
    }
    model::clssFields &record(int position)
    {
        return model::CurrentLayout.ReportFields.Item(position);
    }
    void pressDelete()
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &w ? focus : &w, Qt::Key_Delete);
    }

    frmCustomReport w;
    std::vector<int> optionsOpenedAt;
};

TEST_F(FieldBoxMouse, AClickWithoutMovingDropsTheBoxOnItselfAndStoresItsPagePosition)
{
    addField(1, 4, 2, 6);
    FieldBox &box = addField(2, 3, 5, 10);
    record(2).Left = 99; // written again from the box
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(2.5f, 0.5f));
    EXPECT_EQ(w.state().SelectedBox, 2);
    EXPECT_EQ(w.state().GrabX, 2.5f);
    EXPECT_EQ(w.state().GrabY, 0.5f);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, cells(2.5f, 0.5f));
    EXPECT_EQ(box.Left(), 3);
    EXPECT_EQ(box.Top(), 5);
    EXPECT_EQ(record(2).Left, 3);
    EXPECT_EQ(record(2).Top, 5);
    EXPECT_EQ(record(1).Left, 4);
}

TEST_F(FieldBoxMouse, ABoxDraggedOverTheCanvasLandsOnWholeCellsAtItsPagePosition)
{
    w.HScroll1->setMaximum(40);
    w.VScroll1->setMaximum(40);
    w.HScroll1->setValue(10);
    w.VScroll1->setValue(5);
    FieldBox &box = addField(1, 3, 2, 10);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(2.5f, 0.5f));
    QWidget *canvas = w.Picture2->client();
    // 12.625 columns, 4.6875 lines into the canvas: less the grab point and
    // snapped, column 10 and line 4.
    const QPoint drop(101, 75);
    QTest::mouseMove(&box, over(box, *canvas, drop));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, over(box, *canvas, drop));
    EXPECT_EQ(box.Left(), 10);
    EXPECT_EQ(box.Top(), 4);
    EXPECT_EQ(box.Width(), 10); // a drag keeps the size
    EXPECT_EQ(record(1).Left, 20);
    EXPECT_EQ(record(1).Top, 9);
    EXPECT_EQ(record(1).Length, 10);
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
}

// Past the first few hundred boxes the canvas holds them in further layers;
// the mouse reaches those boxes as it reaches the first.
TEST_F(FieldBoxMouse, ABoxLoadedAfterHundredsOfOthersTakesTheMouse)
{
    for (std::int16_t i = 1; i < 600; ++i)
        addField(i, 0, 0, 4);
    FieldBox &box = addField(600, 3, 2, 10);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(2.5f, 0.5f));
    EXPECT_EQ(w.state().SelectedBox, 600);
    QWidget *canvas = w.Picture2->client();
    const QPoint drop(101, 75); // the drop of the test above: column 10, line 4
    QTest::mouseMove(&box, over(box, *canvas, drop));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, over(box, *canvas, drop));
    EXPECT_EQ(box.Left(), 10);
    EXPECT_EQ(box.Top(), 4);
    EXPECT_EQ(record(600).Left, 10);

    // A drop onto the boxes loaded before it, in the layers below.
    FieldBox &first = w.Pic()(1);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(0.5f, 0.5f));
    QTest::mouseMove(&box, over(box, first, cells(1.5f, 0.5f)));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, over(box, first, cells(1.5f, 0.5f)));
    EXPECT_EQ(box.Left(), 1);
    EXPECT_EQ(box.Top(), 0);
}

TEST_F(FieldBoxMouse, ABoxDroppedOnAnotherCoversItAndOnlyTheDraggedRecordChanges)
{
    FieldBox &other = addField(1, 20, 6, 8);
    FieldBox &box = addField(2, 2, 1, 5);
    const model::clssFields before = record(1);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    const QPoint onOther = cells(3, 0.5f); // column 23, line 6.5 of the canvas
    QTest::mouseRelease(&box, Qt::LeftButton, {}, over(box, other, onOther));
    EXPECT_EQ(box.Left(), 22);
    EXPECT_EQ(box.Top(), 6);
    EXPECT_EQ(record(2).Left, 22);
    EXPECT_EQ(record(2).Top, 6);
    EXPECT_EQ(record(1), before);
    EXPECT_EQ(other.Left(), 20);
    EXPECT_EQ(w.state().SelectedBox, 2);
}

TEST_F(FieldBoxMouse, AReleaseOverAnotherControlDropsNothing)
{
    FieldBox &box = addField(1, 2, 1, 5);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    const QPoint onToolbar = over(box, *w.Toolbar2, w.Toolbar2->rect().center());
    QTest::mouseMove(&box, onToolbar);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, onToolbar);
    EXPECT_EQ(box.Left(), 2);
    EXPECT_EQ(box.Top(), 1);
    EXPECT_EQ(record(1).Left, 2);

    // The drag is over: the next release on the box drops nothing either.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, cells(0, 0));
    EXPECT_EQ(box.Left(), 2);
}

TEST_F(FieldBoxMouse, TheRightEdgeResizesTheBoxToWholeColumnsAndSetsLength)
{
    FieldBox &box = addField(1, 2, 1, 10);
    QTest::mouseMove(&box, cells(9, 0.5f));
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    QTest::mouseMove(&box, cells(9.5f, 0.5f));
    EXPECT_EQ(gui::mousePointer(), SizePointer);

    QTest::mousePress(&box, Qt::LeftButton, {}, cells(9.5f, 0.5f));
    QTest::mouseMove(&box, cells(5, 0.5f)); // back into the middle, button held
    EXPECT_EQ(gui::mousePointer(), SizePointer);
    QTest::mouseMove(&box, QPoint(102, 8)); // 12.75 columns: beyond the box
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(102, 8));
    EXPECT_EQ(box.Width(), 12);
    EXPECT_EQ(record(1).Length, 12);
    EXPECT_EQ(box.Left(), 2); // no drag took place
    EXPECT_EQ(record(1).Left, 2);
    EXPECT_EQ(gui::mousePointer(), SizePointer);

    // Without a button, the middle of the box is move mode again.
    QTest::mouseMove(&box, cells(3, 0.5f));
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
}

TEST_F(FieldBoxMouse, AResizeNearOrLeftOfTheLeftEdge)
{
    FieldBox &box = addField(1, 2, 1, 10);
    gui::setMousePointer(SizePointer);
    w.Pic_MouseUp(1, 1, 0, 0.4f, 0.5f);
    EXPECT_EQ(box.Width(), 0);
    EXPECT_EQ(record(1).Length, 0);

    box.setWidth(6);
    w.Pic_MouseUp(1, 1, 0, -2.5f, 0.5f); // left of the box: the width stays
    EXPECT_EQ(box.Width(), 6);
    EXPECT_EQ(record(1).Length, 6);

    // Releasing another button with the size pointer resizes too.
    w.Pic_MouseUp(1, 2, 0, 4.2f, 0.5f);
    EXPECT_EQ(box.Width(), 4);
}

TEST_F(FieldBoxMouse, APressMirrorsTheToolbarsFromTheBoxsRecord)
{
    struct Case {
        const char *alignment;
        bool bold, italic, underline;
        int pressed; // Toolbar2 button
    } cases[] = {
        {"C", true, false, true, 2},
        {"L", false, true, false, 1},
        {"l", false, false, false, 3},
        {"", true, true, true, 3},
    };
    FieldBox &box = addField(1, 2, 1, 10);
    for (const Case &c : cases) {
        record(1).FontAllignment = QString::fromLatin1(c.alignment);
        record(1).FontBold = c.bold;
        record(1).FontItalic = c.italic;
        record(1).FontUnderline = c.underline;
        QTest::mousePress(&box, Qt::LeftButton, {}, cells(1, 0.5f));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, cells(1, 0.5f));
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(w.Toolbar2->button(b)->isChecked(), b == c.pressed) << c.alignment;
        EXPECT_EQ(w.Toolbar3[0]->button(1)->isChecked(), c.bold) << c.alignment;
        EXPECT_EQ(w.Toolbar3[1]->button(1)->isChecked(), c.italic) << c.alignment;
        EXPECT_EQ(w.Toolbar3[2]->button(1)->isChecked(), c.underline) << c.alignment;
    }
}

TEST_F(FieldBoxMouse, ABoxWithoutARecordIsOnlySelected)
{
    FieldBox &box = w.Pic().Load(3);
    box.Move(2, 1, 5, 1);
    box.show();
    w.state().GrabX = 7;
    w.Toolbar2->setPressed(QStringLiteral("Center"), true);
    QTest::mousePress(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    EXPECT_EQ(w.state().SelectedBox, 3);
    EXPECT_EQ(w.state().GrabX, 7);
    EXPECT_TRUE(w.Toolbar2->pressed(QStringLiteral("Center")));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    EXPECT_EQ(box.Left(), 2); // no drag was begun
    // A drop still moves it, with no record to write.
    w.state().GrabX = 0;
    w.state().GrabY = 0;
    w.Picture2_DragDrop(box, 6.7f, 3.2f);
    EXPECT_EQ(box.Left(), 7);
    EXPECT_EQ(box.Top(), 3);
    pressDelete();
    EXPECT_TRUE(w.Pic().exists(3));
}

TEST_F(FieldBoxMouse, OtherButtonsOpenTheOptionsOfDataFieldsAndThePageNumberOnly)
{
    const std::int16_t codes[] = {0, -1, 9001, 9006, 12, 9000};
    std::int16_t index = 1;
    for (std::int16_t code : codes) {
        addField(index, 0, float(index), 4, code);
        ++index;
    }
    std::vector<int> expected;
    for (int k = 1; k <= 6; ++k) {
        FieldBox &box = w.Pic().Item(k);
        const Qt::MouseButton button = k % 2 ? Qt::RightButton : Qt::MiddleButton;
        QTest::mousePress(&box, button, {}, cells(1, 0.5f));
        QTest::mouseRelease(&box, button, {}, cells(1, 0.5f));
        EXPECT_EQ(w.state().SelectedBox, k);
        EXPECT_EQ(box.Left(), 0); // no drag
    }
    EXPECT_EQ(optionsOpenedAt, (std::vector<int>{5, 6}));

    // The position of the record is passed, not the box number.
    model::CurrentLayout.ReportFields.Remove(1);
    optionsOpenedAt.clear();
    QTest::mousePress(&w.Pic().Item(5), Qt::RightButton, {}, cells(1, 0.5f));
    EXPECT_EQ(optionsOpenedAt, (std::vector<int>{4}));

    // With the size pointer no dialog opens.
    gui::setMousePointer(SizePointer);
    optionsOpenedAt.clear();
    w.Pic_MouseDown(5, 2, 0, 1, 0.5f);
    EXPECT_TRUE(optionsOpenedAt.empty());
}

TEST_F(FieldBoxMouse, DeleteRemovesTheSelectedBoxAndItsRecordOnce)
{
    model::clssFields boxless; // a record that names no box
    model::CurrentLayout.ReportFields.Add(boxless);
    pressDelete(); // nothing selected yet
    ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), 1);
    model::CurrentLayout.ReportFields.Remove(1);
    addField(1, 0, 0, 4);
    FieldBox &box = addField(2, 0, 2, 4);
    addField(3, 0, 4, 4);
    pressDelete();
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 3);

    QTest::mousePress(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, cells(1, 0.5f));
    pressDelete();
    pressDelete();
    EXPECT_FALSE(w.Pic().exists(2));
    ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
    EXPECT_EQ(record(1).Index, 1);
    EXPECT_EQ(record(2).Index, 3);
    EXPECT_EQ(w.state().SelectedBox, 0);
    EXPECT_TRUE(w.Pic().exists(1));
    EXPECT_TRUE(w.Pic().exists(3));
}

// Whichever way the selected box goes, a box that takes its number later was
// never clicked: the Delete key, the palette, the style and alignment
// buttons and the Font item leave it alone.
TEST_F(FieldBoxMouse, ABoxThatTakesTheNumberOfTheSelectedOneIsNotSelected)
{
    const struct {
        const char *how;
        std::function<void(frmCustomReport &)> removeSelected;
    } ways[] = {
        {"the Delete key", [this](frmCustomReport &) { pressDelete(); }},
        {"a new layout", [](frmCustomReport &window) { window.NewReportLayout(); }},
        {"a dialog unloading it",
         [](frmCustomReport &window) {
             window.Pic().Unload(2);
             model::CurrentLayout.ReportFields.Remove(2);
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        w.NewReportLayout();
        messages->clearCalls();
        addField(1, 0, 0, 4);
        FieldBox &selected = addField(2, 0, 2, 4);
        QTest::mousePress(&selected, Qt::LeftButton, {}, cells(1, 0.5f));
        QTest::mouseRelease(&selected, Qt::LeftButton, {}, cells(1, 0.5f));
        ASSERT_EQ(w.state().SelectedBox, 2);
        way.removeSelected(w);
        EXPECT_EQ(w.state().SelectedBox, 0);

        // As an insert does: the lowest free number.
        addField(2, 0, 4, 4);
        const std::int32_t position = model::CurrentLayout.ReportFields.Count();
        const model::clssFields before = record(position);
        w.ColorPic_Click(12);
        w.Toolbar2->button(QStringLiteral("Right"))->click();
        w.Toolbar3[0]->button(1)->click();
        w.Edt[2]->trigger();
        pressDelete();
        ASSERT_TRUE(w.Pic().exists(2));
        ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), position);
        EXPECT_EQ(record(position), before);
        EXPECT_EQ(messages->texts(),
                  std::vector<QString>{QStringLiteral(
                      "You must first select the data/text you want to edit the font for.")});
    }
}

TEST_F(FieldBoxMouse, TheScrollBarsMoveTheBoxesOverThePage)
{
    w.HScroll1->setMaximum(40);
    w.VScroll1->setMaximum(40);
    FieldBox &box = addField(1, 12, 4, 5);
    model::clssFields lost;
    lost.Index = 7; // a record whose box is gone
    model::CurrentLayout.ReportFields.Add(lost);

    w.VScroll1->setValue(3);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
    w.HScroll1->setValue(5);
    EXPECT_EQ(box.Left(), 7);
    EXPECT_EQ(box.Top(), 1);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 1);

    // A drop while scrolled stores the page position.
    w.state().GrabX = 0;
    w.state().GrabY = 0;
    w.Picture2_DragDrop(box, 2, 2);
    EXPECT_EQ(record(1).Left, 7);
    EXPECT_EQ(record(1).Top, 5);

    w.HScroll1->setValue(0);
    w.VScroll1->setValue(0);
    EXPECT_EQ(box.Left(), 7);
    EXPECT_EQ(box.Top(), 5);
}

TEST_F(FieldBoxMouse, ResolveBoxOverlapPushesABoxPastTheOthersOnTheCanvas)
{
    addField(1, 10, 2, 5);
    FieldBox &b = addField(2, 12, 2, 4);
    std::int16_t k = 2;
    w.ResolveBoxOverlap(k);
    EXPECT_EQ(b.Left(), 16);
    EXPECT_EQ(b.Top(), 2);
    EXPECT_EQ(record(2).Left, 12); // the caller stores the final position

    // At the page's right edge it goes to the first column of the next line.
    const float pageWidth = w.Picture2->ScaleWidth() + float(w.HScroll1->maximum());
    FieldBox &edge = addField(3, pageWidth - 6, 5, 5);
    FieldBox &c = addField(4, pageWidth - 4, 5, 3);
    k = 4;
    w.ResolveBoxOverlap(k);
    EXPECT_EQ(c.Left(), 0);
    EXPECT_EQ(c.Top(), 6);
    EXPECT_EQ(edge.Left(), pageWidth - 6);
}

// The mouse filter reads the window's canvas, so it must be gone before the
// boxes are: a box destroyed after the window's own part sends its last
// events to a filter whose window is half taken down.
using WindowTeardown = designertest::DesignerFixture;

TEST_F(WindowTeardown, TheBoxMouseGoesBeforeTheBoxesWhenTheWindowCloses)
{
    auto *window = new frmCustomReport(designer::customReportState());
    window->Pic().Load(1).show();
    window->Pic().Load(2).show();
    std::vector<QString> destroyed;
    auto *mouse = window->findChild<designer::BoxMouse *>();
    ASSERT_NE(mouse, nullptr);
    QObject::connect(mouse, &QObject::destroyed, [&] { destroyed.push_back("mouse"); });
    for (FieldBox *box : window->findChildren<FieldBox *>())
        QObject::connect(box, &QObject::destroyed, [&] { destroyed.push_back("box"); });
    delete window;
    ASSERT_EQ(destroyed.size(), 4u); // the template too
    EXPECT_EQ(destroyed.front(), "mouse");
}

} // namespace
