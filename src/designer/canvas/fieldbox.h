#pragma once
// One field box on the canvas: a picture box whose position and size are in
// the canvas's inner scale, whose own measures (text sizes, drawing position)
// are character cells, or twips once ScaleMode is 1, and whose drawing
// persists between repaints.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace designer {

class Canvas;

class FieldBox : public QWidget {
    Q_OBJECT
public:
    FieldBox(int index, Canvas *canvas);

    int Index() const { return m_index; }
    const Canvas &canvas() const { return *m_canvas; }

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void Move(float left, float top, float width, float height);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour);

    QString FontName() const;
    void setFontName(const QString &name);
    float FontSize() const;
    void setFontSize(float points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);

    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode) { m_scaleMode = mode; }

    float CurrentX() const { return m_currentX; }
    float CurrentY() const { return m_currentY; }
    void setCurrentX(float x) { m_currentX = x; }
    void setCurrentY(float y) { m_currentY = y; }

    float TextWidth(const QString &text) const;
    float TextHeight(const QString &text) const;
    // Clears to the fill colour and puts the drawing position at the top left.
    void Cls();
    // Draws the text at the drawing position in the box's font and text colour,
    // then moves the position to the start of the next line.
    void Print(const QString &text);

    // Takes another box's settings, as a new element takes the template's.
    void copyDesignFrom(const FieldBox &other);

    // Places the widget from the unit geometry and the canvas's scale.
    void relayout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void keepDrawing();
    double unitPixelsX() const; // pixels per unit of the box's own scale
    double unitPixelsY() const;

    int m_index;
    Canvas *m_canvas;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    int m_scaleMode = 0; // 0 character cells, 1 twips
    float m_currentX = 0, m_currentY = 0;
    QImage m_image; // the persistent drawing
};

} // namespace designer
