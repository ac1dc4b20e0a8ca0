/*
 * Paints two pictures with QPainter on filled pixmaps from blank. The main shapes are placed by
 * fractions of the width and height, so they grow with the size asked for, while margins in the
 * illustration are fixed pixels. Each call draws anew.
 */
#include "setup/wizardpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace setup {

namespace {
QPixmap blank(QSize size, const QColor &colour)
{
    // Raises each side to at least 1, since a null pixmap cannot be painted on.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(colour);
    return pixmap;
}
} // namespace

QPixmap wizardIllustration(QSize size)
{
    QPixmap pixmap = blank(size, QColor(0, 128, 128));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pixmap.width(), h = pixmap.height();

    // A report page with a heading, columns of figures and a total.
    const QRectF page(w * 0.14, h * 0.10, w * 0.62, h * 0.78);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow goes first; the page then covers it but for a strip at the right and bottom.
    p.drawRect(page.translated(3, 3));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawLine(QPointF(page.left() + 6, page.top() + 10),
               QPointF(page.right() - 6, page.top() + 10));
    p.setPen(QPen(Qt::darkGray, 1));
    for (int line = 0; line < 8; ++line) {
        // With a page 220 high the lines are 20 apart, from 22 to 162 below its top, clear of the
        // total at 210.
        const qreal y = page.top() + 22 + line * (page.height() - 40) / 9;
        p.drawLine(QPointF(page.left() + 6, y), QPointF(page.left() + page.width() * 0.45, y));
        p.drawLine(QPointF(page.left() + page.width() * 0.6, y), QPointF(page.right() - 6, y));
    }
    p.setPen(QPen(Qt::black, 2));
    const qreal total = page.bottom() - 10;
    p.drawLine(QPointF(page.left() + page.width() * 0.6, total), QPointF(page.right() - 6, total));

    // A pencil across the corner: the page is being laid out.
    p.save();
    // The origin moves to the page's corner and the axes turn, so the body drawn along positive x
    // rises to the right and the tip points down left.
    p.translate(page.right() - 4, page.bottom() - 6);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(QRectF(0, -5, w * 0.30, 10));
    QPainterPath tip;
    tip.moveTo(0, -5);
    tip.lineTo(-10, 0);
    tip.lineTo(0, 5);
    tip.closeSubpath();
    p.setBrush(QColor(255, 224, 160));
    p.drawPath(tip);
    p.restore();
    return pixmap;
}

QPixmap linkPicture(QSize size)
{
    QPixmap pixmap = blank(size, QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pixmap.width(), h = pixmap.height();
    p.setPen(QPen(QColor(0, 0, 128), qMax<qreal>(2, h / 8)));
    p.setBrush(Qt::NoBrush);
    const QRectF left(w * 0.10, h * 0.25, w * 0.48, h * 0.50);
    p.drawRoundedRect(left, h * 0.25, h * 0.25);
    // The links span 0.10 to 0.58 and 0.42 to 0.90 of the width, so they overlap.
    p.drawRoundedRect(left.translated(w * 0.32, 0), h * 0.25, h * 0.25);
    return pixmap;
}

} // namespace setup
