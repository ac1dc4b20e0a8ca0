/*
 * Converts twips to whole pixels and gives the primary screen's size in twips, 0 when there is no
 * primary screen.
 */
#include "gui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace gui {

int twipsToPixels(double twips)
{
    // lround takes halves away from zero: 22.5 twips are 1.5 pixels and give 2.
    return int(std::lround(twips / TwipsPerPixel));
}

double screenWidthTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 0.0;
}

double screenHeightTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().height()) : 0.0;
}

} // namespace gui
