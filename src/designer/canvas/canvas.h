#pragma once
// The designer's canvas (Picture2): a bordered white picture box whose outer
// size is given in the window's character cells and whose inner area has a
// scale of its own, in which the field boxes stand and the dotted cell grid
// is drawn.
#include <QColor>
#include <QFrame>
#include <vector>

namespace designer {

class Canvas : public QFrame {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    // The inner area, which clips the field boxes.
    QWidget *client() const { return m_client; }
    // The widget a new field box is made in: one of the layers of boxes that
    // cover the inner area, the top one unless it is full.
    QWidget *layerForNewBox();

    // Place and outer size in the window's cells (a column 8, a line 16 pixels).
    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void Move(float left, float top, float width, float height);
    void setWidth(float width) { Move(m_left, m_top, width, m_height); }
    void setHeight(float height) { Move(m_left, m_top, m_width, height); }

    float ScaleWidth() const { return m_scaleWidth; }
    float ScaleHeight() const { return m_scaleHeight; }
    void setScaleWidth(float units);
    void setScaleHeight(float units);

    QColor ForeColor() const { return m_foreColor; }

    // A rectangle in inner-scale units, in pixels of the inner area.
    QRect pixelRect(float left, float top, float width, float height) const;
    // A point of the inner area, in inner-scale units.
    QPointF unitsAt(const QPoint &pixel) const;

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    void placeClient();
    void relayoutBoxes();

    QWidget *m_client;
    std::vector<QWidget *> m_layers; // bottom first; children of m_client
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    float m_scaleWidth = 0, m_scaleHeight = 0;
    QColor m_foreColor = QColor(192, 192, 192);
};

} // namespace designer
