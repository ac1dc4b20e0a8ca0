#include "designer/canvas/canvas.h"

#include "designer/canvas/fieldbox.h"
#include "designer/canvas/windowcells.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace designer {

namespace {
constexpr int borderPixels = 2;
// Qt paints the overlapping children of one widget by recursion, a call
// deep for each; a layout's tens of thousands of boxes side by side in
// the inner area would overflow the stack. In layers of this many the
// depth stays a few hundred calls for every box number a layout can use.
constexpr int boxesPerLayer = 256;
} // namespace

Canvas::Canvas(QWidget *parent) : QFrame(parent), m_client(new QWidget(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderPixels);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, m_foreColor);
    setPalette(colours);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    setFont(courier);
    setMouseTracking(true);
    // Without tracking, moves would arrive only while a button is held.
    m_client->setMouseTracking(true);
    m_client->installEventFilter(this);
}

void Canvas::Move(float left, float top, float width, float height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    setGeometry(cellsRect(left, top, width, height));
    // A hidden widget gets its resize event only when shown; the boxes need
    // the new inner area at once.
    placeClient();
    relayoutBoxes();
    update();
}

QWidget *Canvas::layerForNewBox()
{
    // Layers emptied by unloading go first, so they do not pile up; a new
    // box always goes over every box loaded before it.
    std::erase_if(m_layers, [](QWidget *layer) {
        if (!layer->children().isEmpty())
            return false;
        delete layer;
        return true;
    });
    if (m_layers.empty() || m_layers.back()->children().size() >= boxesPerLayer) {
        auto *layer = new QWidget(m_client);
        layer->setObjectName(QStringLiteral("boxLayer"));
        layer->setGeometry(m_client->rect());
        // Moves over the bare layer reach the inner area, as they would
        // without it.
        layer->setMouseTracking(true);
        layer->show();
        m_layers.push_back(layer);
    }
    return m_layers.back();
}

void Canvas::placeClient()
{
    m_client->setGeometry(contentsRect());
    for (QWidget *layer : m_layers)
        layer->setGeometry(m_client->rect());
}

void Canvas::setScaleWidth(float units)
{
    m_scaleWidth = units;
    relayoutBoxes();
    update();
}

void Canvas::setScaleHeight(float units)
{
    m_scaleHeight = units;
    relayoutBoxes();
    update();
}

// Measured inside the border: 76 columns make 608 pixels, less 2 on each side is 604, and a scale
// of 75.5 gives 8 a unit. An unset scale gives 0, which unitsAt tests before dividing.
double Canvas::pixelsPerUnitX() const
{
    return m_scaleWidth > 0 ? contentsRect().width() / double(m_scaleWidth) : 0.0;
}

double Canvas::pixelsPerUnitY() const
{
    return m_scaleHeight > 0 ? contentsRect().height() / double(m_scaleHeight) : 0.0;
}

// Rounds the edges rather than the size, so neighbours meet exactly. At 15.6 pixels a unit, a box
// at top 1 with height 1 spans 16 to 31, and the next starts at 31; a height rounded alone would
// be 16 and overlap it.
QRect Canvas::pixelRect(float left, float top, float width, float height) const
{
    const double x = pixelsPerUnitX(), y = pixelsPerUnitY();
    const int l = int(std::lround(left * x));
    const int t = int(std::lround(top * y));
    const int r = int(std::lround((double(left) + width) * x));
    const int b = int(std::lround((double(top) + height) * y));
    return QRect(l, t, std::max(0, r - l), std::max(0, b - t));
}

QPointF Canvas::unitsAt(const QPoint &pixel) const
{
    const double x = pixelsPerUnitX(), y = pixelsPerUnitY();
    return QPointF(x > 0 ? pixel.x() / x : 0.0, y > 0 ? pixel.y() / y : 0.0);
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The grid covers more of the page than the canvas ever shows and stays
    // put when the canvas scrolls; the boxes move instead.
    QPainter p(this);
    // Keeps the grid off the border and starts it at the inner area's corner, where the boxes'
    // units start too.
    p.setClipRect(contentsRect());
    p.translate(contentsRect().topLeft());
    p.setPen(QPen(m_foreColor, 1, Qt::DotLine));
    const double x = pixelsPerUnitX(), y = pixelsPerUnitY();
    for (int i = 1; i <= 25; ++i)
        p.drawLine(QLineF(0, i * y, 120 * x, i * y));
    // A line at every second unit, the last at 120, where the horizontal lines end.
    for (int i = 1; i <= 60; ++i)
        p.drawLine(QLineF(2 * i * x, 0, 2 * i * x, 25 * y));
}

void Canvas::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeClient();
    relayoutBoxes();
}

bool Canvas::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event still goes on to the inner widget.
    if (watched == m_client && event->type() == QEvent::MouseMove)
        emit mouseMoved();
    return QFrame::eventFilter(watched, event);
}

void Canvas::relayoutBoxes()
{
    for (QWidget *layer : m_layers)
        for (FieldBox *box : layer->findChildren<FieldBox *>(Qt::FindDirectChildrenOnly))
            box->relayout();
}

} // namespace designer
