#include "gui/textwidth.h"

#include "gui/twips.h"

#include <QFontMetricsF>

namespace gui {

double textWidthTwips(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text) * TwipsPerPixel;
}

} // namespace gui
