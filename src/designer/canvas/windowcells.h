#pragma once
// The designer window measures in character cells: a column is 120 twips
// (8 pixels) across, a line 240 twips (16 pixels) down.
#include "gui/twips.h"

#include <QRect>
#include <cmath>

namespace designer {

constexpr double PixelsPerColumn = 120.0 / gui::TwipsPerPixel;
constexpr double PixelsPerLine = 240.0 / gui::TwipsPerPixel;

inline QRect cellsRect(double left, double top, double width, double height)
{
    const int l = int(std::lround(left * PixelsPerColumn));
    const int t = int(std::lround(top * PixelsPerLine));
    return QRect(l, t, int(std::lround((left + width) * PixelsPerColumn)) - l,
                 int(std::lround((top + height) * PixelsPerLine)) - t);
}

// A width or height in cells rounded up to whole cells; a whole size stays.
inline float wholeCells(float size)
{
    const float whole = std::floor(size);
    return size == whole ? size : whole + 1;
}

// A rectangle designed in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(gui::twipsToPixels(left), gui::twipsToPixels(top), gui::twipsToPixels(width),
                 gui::twipsToPixels(height));
}

} // namespace designer
