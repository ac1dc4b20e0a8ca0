// The field boxes of the designer window: selecting one, dragging it to a
// whole cell, resizing it by its right edge, opening its options, deleting
// it, the scroll bars moving the boxes over the page, and pushing a box
// clear of the others.
#include "designer/window/frmcustomreport.h"

#include "designer/canvas/boxdrag.h"
#include "designer/canvas/boxmouse.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/canvasscroll.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/inputcodes.h"
#include "designer/canvas/overlap.h"
#include "designer/fieldoptions/fieldoptionsopener.h"
#include "designer/window/toolbar.h"
#include "gui/mousepointer.h"
#include "model/globals.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QToolButton>

namespace designer {

namespace {

void showPointer(int code)
{
    gui::setMousePointer(code);
}

// A number without a button is ignored. QToolButton's setChecked sends toggled but not clicked, so
// this does not count as a user's click.
void setButtonValue(Toolbar &bar, int number, bool pressed)
{
    if (QToolButton *b = bar.button(number))
        b->setChecked(pressed);
}

} // namespace

// Needs the canvas, the box array and both scroll bars to exist already, since it dereferences or
// connects them. The window's destructor deletes m_boxMouse.
void frmCustomReport::wireFieldBoxes()
{
    m_boxMouse = new BoxMouse(*this, *client, *Picture2, Pic(), *this);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmCustomReport::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmCustomReport::VScroll1_Change);
}

void frmCustomReport::mirrorToolbars(const model::clssFields &field)
{
    // Only the chosen alignment button is set; the group releases the others.
    setButtonValue(*Toolbar2, alignmentButton(field.FontAllignment), true);
    setButtonValue(*Toolbar3[2], 1, field.FontUnderline);
    setButtonValue(*Toolbar3[1], 1, field.FontItalic);
    setButtonValue(*Toolbar3[0], 1, field.FontBold);
}

// The current mouse pointer decides what a press means: Pic_MouseMove sets it from the place over
// the box, and this method and Pic_MouseUp read it back. With the move pointer the left button
// starts a drag and any other button may open the field's options; with the resize pointer only
// the left button counts.
void frmCustomReport::Pic_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                    float X, float Y)
{
    (void)Shift;
    // Set before the record is looked up, so a box without a record still becomes the selected
    // one.
    m_state.SelectedBox = Index;
    // Positions count from 1 here; 0 means that no record carries this box number.
    const std::int32_t position = fieldPositionOfBox(layout().ReportFields, Index);
    if (position == 0)
        return;
    const model::clssFields &field = layout().ReportFields.Item(position);
    mirrorToolbars(field);
    const int pointer = gui::mousePointer();
    if (pointer == PointerMove) {
        if (Button == LeftButtonCode) {
            m_boxMouse->beginDrag(Index);
            // dropBox needs the grab point to place the box by the spot where it was held rather
            // than by its corner.
            m_state.GrabX = X;
            m_state.GrabY = Y;
        } else if (opensFieldOptions(field.Code)) {
            openFieldOptions(this, layout().ReportFields, position);
        }
    } else if (pointer == PointerResize && Button == LeftButtonCode) {
        // No drag: the box keeps the mouse until the button is released.
        m_state.GrabX = X;
        m_state.GrabY = Y;
    }
}

// The current pointer is passed in along with the button, so the choice can depend on the shape
// already showing, not just on X. A box that is already unloaded changes nothing.
void frmCustomReport::Pic_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                    float X, float Y)
{
    (void)Shift;
    (void)Y;
    if (!Pic().exists(Index))
        return;
    showPointer(pointerForMove(X, Pic().Item(Index).Width(), Button, gui::mousePointer()));
}

// Ends what Pic_MouseDown began, again going by the pointer. A move is handed to m_boxMouse; a
// resize is finished here by setting the box width and then the record's Length.
void frmCustomReport::Pic_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift,
                                  float X, float Y)
{
    (void)Button;
    (void)Shift;
    (void)Y;
    const int pointer = gui::mousePointer();
    if (pointer == PointerMove) {
        m_boxMouse->endDrag(Index);
        return;
    }
    if (pointer != PointerResize || !Pic().exists(Index))
        return;
    FieldBox &box = Pic().Item(Index);
    box.setWidth(resizedWidth(X, box.Width()));
    m_state.SelectedBox = Index;
    // Length is worked out from the width the box has after the change, so the record follows the
    // box as it now stands. A box without a record is only resized.
    if (const std::int32_t position = fieldPositionOfBox(layout().ReportFields, Index))
        layout().ReportFields.Item(position).Length =
            lengthForWidth(box.Width(), model::GridScaleX);
}

// The canvas is the target here, so X and Y are canvas positions already and need no shift.
void frmCustomReport::Picture2_DragDrop(FieldBox &Source, float X, float Y)
{
    dropBox(Source, X, Y);
}

void frmCustomReport::Pic_DragDrop(std::int16_t Index, FieldBox &Source, float X, float Y)
{
    if (!Pic().exists(Index))
        return;
    const FieldBox &target = Pic().Item(Index);
    // X and Y count from the corner of the box under the pointer. A drop at 3, 0 inside a box at
    // 20, 4 is canvas position 23, 4. The sum is taken before the source moves, so it holds even
    // when source and target are the same box.
    dropBox(Source, target.Left() + X, target.Top() + Y);
}

// Both drop handlers end here with a canvas position. The box moves first, then its record, if it
// has one, gets the matching page position.
void frmCustomReport::dropBox(FieldBox &source, float x, float y)
{
    const BoxPlace place =
        dropPlace(x, y, m_state.GrabX, m_state.GrabY, model::GridScaleX, model::GridScaleY);
    source.Move(place.left, place.top, source.Width(), source.Height());
    m_state.SelectedBox = std::int16_t(source.Index());
    if (const std::int32_t position = fieldPositionOfBox(layout().ReportFields, source.Index())) {
        // Boxes sit at canvas positions that shift with scrolling, while the record keeps page
        // positions; storing the canvas place would tie the layout to the current scroll values.
        const BoxPlace page = pagePlace(place, HScroll1->value(), VScroll1->value());
        model::clssFields &field = layout().ReportFields.Item(position);
        field.Left = page.left;
        field.Top = page.top;
    }
}

void frmCustomReport::Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    if (KeyCode != KeyDeleteCode || m_state.SelectedBox < 1)
        return;
    const std::int32_t position = fieldPositionOfBox(layout().ReportFields, m_state.SelectedBox);
    if (position == 0)
        return;
    layout().ReportFields.Remove(position);
    // Records and boxes go in pairs; a record that had lost its box is
    // still removed, and no box is unloaded for it.
    if (Pic().exists(m_state.SelectedBox))
        Pic().Unload(m_state.SelectedBox);
    m_state.SelectedBox = 0;
}

void frmCustomReport::HScroll1_Change()
{
    // The adapter lives only for this call; the records and the bar's new value go in with it, so
    // the boxes can be set from their page positions.
    PicScrolledBoxes boxes(Pic());
    scrollAcross(layout().ReportFields, boxes, HScroll1->value());
}

void frmCustomReport::VScroll1_Change()
{
    PicScrolledBoxes boxes(Pic());
    scrollDown(layout().ReportFields, boxes, VScroll1->value());
}

// Takes the rectangle of box k, lets resolveBoxOverlap find a free place among the other boxes and
// moves the box there. The size stays as it was, and this method writes nothing to the field's
// record.
void frmCustomReport::ResolveBoxOverlap(std::int16_t &k)
{
    if (!Pic().exists(k))
        return;
    FieldBox &b = Pic().Item(k);
    PageAcross page;
    page.limit = Picture2->ScaleWidth() + float(HScroll1->maximum());
    // Page column 0 in canvas terms: with the bar at 5 it lies at column -5, so a box wrapped to a
    // new line starts at the page's edge and not at the edge of the visible part.
    page.firstColumn = -float(HScroll1->value());
    page.gapX = model::GridScaleX;
    page.stepY = model::GridScaleY;
    const BoxRect moved = resolveBoxOverlap({b.Left(), b.Top(), b.Width(), b.Height()},
                                            otherBoxes(layout().ReportFields, Pic(), k), page);
    b.Move(moved.left, moved.top, b.Width(), b.Height());
}

} // namespace designer
