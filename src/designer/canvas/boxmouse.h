#pragma once
// Turns the mouse events of the window's field boxes into the window's box
// handlers, in the boxes' own units, and carries a drag: the outline that
// follows the pointer, and on release the drop on the box or the canvas
// under the pointer. A release over any other control drops nothing.
#include <QObject>
#include <QPointF>

class QMouseEvent;
class QRubberBand;

namespace designer {

class FieldBox;
class frmCustomReport;

class BoxMouse : public QObject {
    Q_OBJECT
public:
    explicit BoxMouse(frmCustomReport &window);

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

    frmCustomReport &m_window;
    QRubberBand *m_outline;
    int m_dragIndex = 0;
    QPointF m_releaseAt; // global pixels of the last release on a box
};

} // namespace designer
