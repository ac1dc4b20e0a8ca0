#include "designer/canvas/boxmouse.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/inputcodes.h"
#include "designer/canvas/windowcells.h"
#include "runtime/error.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QRubberBand>

namespace designer {

namespace {

// A field box of the canvas; the template never takes the mouse.
FieldBox *fieldBoxOf(QObject *object, const Canvas &canvas)
{
    auto *box = qobject_cast<FieldBox *>(object);
    if (!box || box->Index() == 0 || &box->canvas() != &canvas)
        return nullptr;
    return box;
}

} // namespace

BoxMouse::BoxMouse(QWidget &window, QWidget &client, Canvas &canvas, FieldBoxArray &boxes,
                   BoxMouseTarget &target)
    : QObject(&window), m_client(client), m_canvas(canvas), m_boxes(boxes), m_target(target),
      m_outline(new QRubberBand(QRubberBand::Rectangle, canvas.client()))
{
    // The outline lies above the boxes, so mouse events have to pass through it to reach them.
    m_outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_outline->hide();
    watchBoxes();
}

void BoxMouse::watchBoxes()
{
    QWidget *client = m_canvas.client();
    client->installEventFilter(this);
    // The boxes and the layers that hold them.
    for (QWidget *child : client->findChildren<QWidget *>())
        child->installEventFilter(this);
}

QPointF BoxMouse::boxUnits(const FieldBox &box, const QPointF &pixel)
{
    // Scale mode 1 measures in twips; otherwise the units are columns and lines.
    if (box.ScaleMode() == 1)
        return pixel * gui::TwipsPerPixel;
    return {pixel.x() / PixelsPerColumn, pixel.y() / PixelsPerLine};
}

bool BoxMouse::eventFilter(QObject *watched, QEvent *event)
{
    // Boxes are loaded onto the canvas by several parts of the program;
    // each is watched from the moment it arrives, in its layer, which is
    // watched from the moment it arrives in the inner area.
    if (event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        return false;
    }
    if (watched == m_canvas.client())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    FieldBox *box = fieldBoxOf(watched, m_canvas);
    if (!box)
        return false;
    try {
        boxMouseEvent(*box, *static_cast<QMouseEvent *>(event));
    } catch (const rt::RuntimeError &) {
        // The box handlers tell the user nothing; a failure leaves things
        // where they got to.
    }
    // Taken here, so a move over a box never reaches the bare canvas, which
    // would put the default pointer back.
    return true;
}

bool BoxMouse::boxMouseEvent(FieldBox &box, QMouseEvent &event)
{
    const QPointF at = boxUnits(box, event.position());
    const auto x = float(at.x()), y = float(at.y());
    const std::int16_t shift = shiftCode(event.modifiers());
    const auto index = std::int16_t(box.Index());
    switch (event.type()) {
    // Qt sends a double click in place of the second press, so it is treated as a press; otherwise
    // that press would be lost.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_target.Pic_MouseDown(index, buttonCode(event.button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        // A dragged box gets no moves of its own; only the outline follows.
        if (dragging())
            showOutline(event.globalPosition());
        else
            m_target.Pic_MouseMove(index, buttonCode(event.buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        // Has to be stored before Pic_MouseUp, as an endDrag called from there drops at this
        // point.
        m_releaseAt = event.globalPosition();
        m_target.Pic_MouseUp(index, buttonCode(event.button()), shift, x, y);
        // A drag the release did not drop ends here, dropping nothing.
        m_dragIndex = 0;
        m_outline->hide();
        break;
    default:
        break;
    }
    return true;
}

void BoxMouse::beginDrag(int index)
{
    m_dragIndex = index;
}

void BoxMouse::showOutline(const QPointF &globalPos)
{
    // The box may have been unloaded since the drag began.
    if (!m_boxes.exists(m_dragIndex))
        return;
    const FieldBox &source = m_boxes.Item(m_dragIndex);
    const QPointF p = m_canvas.unitsAt(m_canvas.client()->mapFromGlobal(globalPos).toPoint());
    const QPointF grab = m_target.dragGrab(); // floats, held exactly
    // The outline keeps the pointer at the point where the box was grabbed: with the pointer at
    // column 30 and a grab at 4, it starts at 26. It is not snapped to cells here.
    m_outline->setGeometry(m_canvas.pixelRect(float(p.x()) - float(grab.x()),
                                              float(p.y()) - float(grab.y()), source.Width(),
                                              source.Height()));
    m_outline->show();
    m_outline->raise();
}

void BoxMouse::endDrag(int index)
{
    // Without a drag, or for another box than the dragged one, nothing happens.
    if (m_dragIndex == 0 || m_dragIndex != index)
        return;
    // Cleared before the drop, so a handler that fails or calls back in finds no drag running.
    m_dragIndex = 0;
    // Hidden first, since dropAt looks for the visible child under the point and the outline could
    // be in the way.
    m_outline->hide();
    if (m_boxes.exists(index))
        dropAt(m_boxes.Item(index), m_releaseAt);
}

void BoxMouse::dropAt(FieldBox &source, const QPointF &globalPos)
{
    QWidget *client = &m_client;
    // A release outside the window's client area drops nothing.
    const QPoint inClient = client->mapFromGlobal(globalPos).toPoint();
    if (!client->rect().contains(inClient))
        return;
    const Canvas &canvas = m_canvas;
    // Climbs from the innermost widget under the point, so a box is found before the canvas it
    // lies on. If neither is met by the time the client is reached, nothing is dropped.
    for (QWidget *w = client->childAt(inClient); w && w != client; w = w->parentWidget()) {
        if (FieldBox *target = fieldBoxOf(w, canvas)) {
            // The position is in the units of the box dropped on. That can be the source itself,
            // when it is let go over its old place.
            const QPointF at = boxUnits(*target, target->mapFromGlobal(globalPos));
            m_target.Pic_DragDrop(std::int16_t(target->Index()), source, float(at.x()),
                                  float(at.y()));
            return;
        }
        if (w == &canvas || w == canvas.client()) {
            // The position is taken relative to the canvas's client even when the widget found is
            // the canvas around it.
            const QPointF at = canvas.unitsAt(canvas.client()->mapFromGlobal(globalPos).toPoint());
            m_target.Picture2_DragDrop(source, float(at.x()), float(at.y()));
            return;
        }
    }
}

} // namespace designer
