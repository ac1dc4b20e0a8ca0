#pragma once
// Turns the mouse events of the window's field boxes into the window's box
// handlers, in the boxes' own units, and carries a drag: the outline that
// follows the pointer, and on release the drop on the box or the canvas
// under the pointer. A release over any other control drops nothing.
#include <QObject>
#include <QPointF>
#include <cstdint>

class QMouseEvent;
class QRubberBand;
class QWidget;

namespace designer {

class Canvas;
class FieldBox;
class FieldBoxArray;

// The box handlers the mouse events become, in the boxes' own units, and
// where the pointer holds a dragged box. The designer window implements them.
class BoxMouseTarget {
public:
    virtual ~BoxMouseTarget() = default;

    virtual void Pic_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                               float Y) = 0;
    virtual void Pic_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                               float Y) = 0;
    virtual void Pic_MouseUp(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X,
                             float Y) = 0;
    virtual void Picture2_DragDrop(FieldBox &Source, float X, float Y) = 0;
    virtual void Pic_DragDrop(std::int16_t Index, FieldBox &Source, float X, float Y) = 0;
    // Where the pointer took hold of the dragged box, from its top left, in cells.
    virtual QPointF dragGrab() const = 0;
};

class BoxMouse : public QObject {
    Q_OBJECT
public:
    // Watches the boxes of `canvas`; a drop counts only inside `client`, the
    // window's client area. The mouse is a child of `window`.
    BoxMouse(QWidget &window, QWidget &client, Canvas &canvas, FieldBoxArray &boxes,
             BoxMouseTarget &target);

    // The box follows the pointer from now until its button is released.
    void beginDrag(int index);
    bool dragging() const { return m_dragIndex != 0; }
    // Drops box `index` where its button was released, when it is the one
    // being dragged; otherwise nothing.
    void endDrag(int index);

    // A position in a box's own units: cells, or twips once its ScaleMode is 1.
    static QPointF boxUnits(const FieldBox &box, const QPointF &pixel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchBoxes();
    bool boxMouseEvent(FieldBox &box, QMouseEvent &event);
    void showOutline(const QPointF &globalPos);
    void dropAt(FieldBox &source, const QPointF &globalPos);

    QWidget &m_client;
    Canvas &m_canvas;
    FieldBoxArray &m_boxes;
    BoxMouseTarget &m_target;
    QRubberBand *m_outline;
    int m_dragIndex = 0;
    QPointF m_releaseAt; // global pixels of the last release on a box
};

} // namespace designer
