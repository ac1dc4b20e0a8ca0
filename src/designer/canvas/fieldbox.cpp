#include "designer/canvas/fieldbox.h"

#include "designer/canvas/canvas.h"
#include "designer/canvas/windowcells.h"
#include "gui/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace designer {

namespace {
constexpr double twipsPerColumn = 120;
constexpr double twipsPerLine = 240;

// A widget takes a changed font only as a whole.
template <typename Change> void changeFont(QWidget &widget, Change change)
{
    QFont f = widget.font();
    change(f);
    widget.setFont(f);
}
} // namespace

FieldBox::FieldBox(int index, Canvas *canvas)
    : QWidget(canvas->layerForNewBox()), m_index(index), m_canvas(canvas)
{
    setObjectName(QStringLiteral("Pic(%1)").arg(index));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves over a box are the box's own, not the bare canvas's.
    setMouseTracking(true);
}

void FieldBox::setLeft(float left)
{
    m_left = left;
    relayout();
}

void FieldBox::setTop(float top)
{
    m_top = top;
    relayout();
}

void FieldBox::setWidth(float width)
{
    m_width = width;
    relayout();
}

void FieldBox::setHeight(float height)
{
    m_height = height;
    relayout();
}

void FieldBox::Move(float left, float top, float width, float height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    relayout();
}

void FieldBox::setBackColor(const QColor &colour)
{
    // As a picture box does, a new fill colour clears the drawing.
    m_backColor = colour;
    Cls();
}

void FieldBox::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
}

QString FieldBox::FontName() const
{
    return font().family();
}

void FieldBox::setFontName(const QString &name)
{
    changeFont(*this, [&](QFont &f) { f.setFamily(name); });
}

float FieldBox::FontSize() const
{
    return float(font().pointSizeF());
}

void FieldBox::setFontSize(float points)
{
    changeFont(*this, [&](QFont &f) { f.setPointSizeF(points); });
}

void FieldBox::setFontBold(bool on)
{
    changeFont(*this, [&](QFont &f) { f.setBold(on); });
}

void FieldBox::setFontItalic(bool on)
{
    changeFont(*this, [&](QFont &f) { f.setItalic(on); });
}

void FieldBox::setFontUnderline(bool on)
{
    changeFont(*this, [&](QFont &f) { f.setUnderline(on); });
}

double FieldBox::unitPixelsX() const
{
    return m_scaleMode == 1 ? 1.0 / gui::TwipsPerPixel : twipsPerColumn / gui::TwipsPerPixel;
}

double FieldBox::unitPixelsY() const
{
    return m_scaleMode == 1 ? 1.0 / gui::TwipsPerPixel : twipsPerLine / gui::TwipsPerPixel;
}

float FieldBox::TextWidth(const QString &text) const
{
    return float(QFontMetricsF(font()).horizontalAdvance(text) / unitPixelsX());
}

float FieldBox::TextHeight(const QString &text) const
{
    // The height of a line of the font, as text is drawn, not of its letters.
    const int lines = int(text.count(u'\n')) + 1;
    return float(QFontMetricsF(font()).height() * lines / unitPixelsY());
}

void FieldBox::Cls()
{
    m_image.fill(m_backColor);
    m_currentX = 0;
    m_currentY = 0;
    update();
}

void FieldBox::Print(const QString &text)
{
    if (m_image.isNull())
        return;
    QPainter p(&m_image);
    p.setFont(font());
    p.setPen(m_foreColor);
    const QFontMetricsF metrics(font());
    const QPointF at(m_currentX * unitPixelsX(), m_currentY * unitPixelsY() + metrics.ascent());
    p.drawText(at, text);
    m_currentX = 0;
    m_currentY += float(metrics.height() / unitPixelsY());
    update();
}

void FieldBox::copyDesignFrom(const FieldBox &other)
{
    setFont(other.font());
    m_backColor = other.m_backColor;
    m_foreColor = other.m_foreColor;
    m_scaleMode = other.m_scaleMode;
    m_left = other.m_left;
    m_top = other.m_top;
    m_width = other.m_width;
    m_height = other.m_height;
    relayout();
    Cls();
}

void FieldBox::relayout()
{
    setGeometry(m_canvas->pixelRect(m_left, m_top, m_width, m_height));
    keepDrawing();
}

void FieldBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    p.drawImage(0, 0, m_image);
}

void FieldBox::keepDrawing()
{
    // Done here, not on resize events, which a hidden box does not get: a box
    // is often drawn before it is shown. Growing uncovers fill colour; what
    // was drawn stays where it was. The drawing follows the box's own size
    // in cells, not the pixels the canvas gives it: the canvas passes through
    // other scales while it is sized to a page or a label, and a drawing cut
    // to those would lose its caption for good.
    const QSize wanted = QSize(int(std::lround(m_width * PixelsPerColumn)),
                               int(std::lround(m_height * PixelsPerLine)))
                             .expandedTo(QSize(1, 1));
    if (wanted == m_image.size())
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(m_backColor);
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

} // namespace designer
