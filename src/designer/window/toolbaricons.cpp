/*
 * Paints the toolbar images with QPainter. toolbarIcon compares the key, case-sensitively, and
 * hands fixed parameters to one of the drawing helpers, each of which starts from a transparent
 * square so that the toolbar shows through around the drawing.
 */
#include "designer/window/toolbaricons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace designer {
namespace {

constexpr int side = 32;

QPixmap blank()
{
    // A new QPixmap has undefined contents, so it must be filled before anything is painted on it.
    QPixmap image(side, side);
    image.fill(Qt::transparent);
    return image;
}

QPixmap letter(const QString &text, bool bold, bool italic, bool underline)
{
    QPixmap image = blank();
    QPainter p(&image);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(22);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Lines of text, aligned as the button sets a caption.
QPixmap alignment(Qt::Alignment align)
{
    QPixmap image = blank();
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    const int widths[] = {22, 14, 22, 10, 18};
    for (int i = 0; i < 5; ++i) {
        const int w = widths[i];
        // The margin is 5 pixels on the aligned side. For the bar of width 14, x is 5 when left
        // aligned, 32 - 5 - 14 = 13 when right aligned and (32 - 14) / 2 = 9 when centred.
        const int x = align == Qt::AlignLeft    ? 5
                      : align == Qt::AlignRight ? side - 5 - w
                                                : (side - w) / 2;
        p.drawLine(x, 7 + i * 4, x + w, 7 + i * 4);
    }
    return image;
}

QPixmap page(int width, int height)
{
    QPixmap image = blank();
    QPainter p(&image);
    // Centres the sheet in the image: 28 x 20 starts at (2, 6) and 20 x 28 at (6, 2).
    const QRect sheet((side - width) / 2, (side - height) / 2, width, height);
    p.fillRect(sheet, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(sheet);
    p.setPen(Qt::darkGray);
    // QRect::bottom() is top + height - 1, so a sheet 20 high runs from 6 to 25 and gets lines at
    // 10, 13, 16, 19 and 22.
    for (int y = sheet.top() + 4; y < sheet.bottom() - 2; y += 3)
        p.drawLine(sheet.left() + 3, y, sheet.right() - 3, y);
    return image;
}

QPixmap colour(bool background)
{
    QPixmap image = blank();
    QPainter p(&image);
    // The block is filled before the letter is drawn, so the letter lands on top of it. The
    // foreground bar starts at y 24, just below the letter's box, which covers rows 2 to 23.
    if (background) {
        p.fillRect(QRect(4, 6, 24, 20), QColor(0, 0, 255));
        p.setPen(Qt::white);
    } else {
        p.fillRect(QRect(4, 24, 24, 5), QColor(255, 0, 0));
        p.setPen(Qt::black);
    }
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(4, 2, 24, 22), Qt::AlignCenter, QStringLiteral("A"));
    return image;
}

} // namespace

QIcon toolbarIcon(const QString &key)
{
    if (key == QLatin1String("Background"))
        return QIcon(colour(true));
    if (key == QLatin1String("Foreground"))
        return QIcon(colour(false));
    if (key == QLatin1String("Bold"))
        return QIcon(letter(QStringLiteral("B"), true, false, false));
    if (key == QLatin1String("Italic"))
        return QIcon(letter(QStringLiteral("I"), false, true, false));
    if (key == QLatin1String("Underline"))
        return QIcon(letter(QStringLiteral("U"), false, false, true));
    if (key == QLatin1String("Left"))
        return QIcon(alignment(Qt::AlignLeft));
    if (key == QLatin1String("Center"))
        return QIcon(alignment(Qt::AlignHCenter));
    if (key == QLatin1String("Right"))
        return QIcon(alignment(Qt::AlignRight));
    if (key == QLatin1String("Landscape"))
        return QIcon(page(28, 20));
    if (key == QLatin1String("Portrait"))
        return QIcon(page(20, 28));
    return QIcon();
}

} // namespace designer
