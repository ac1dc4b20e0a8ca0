#pragma once
// Where a new free text's box goes and how big it is: sized to the text in
// its own font, one free column behind the box of the layout's last record
// (or at the page's first column and line) and wrapped to the next line at
// the page's right edge; the overlap rule of data fields then pushes it clear.
// Positions are canvas (window) positions in cells unless named page ones.
#include "designer/canvas/overlap.h"
#include "model/collfields.h"

#include <functional>
#include <optional>

namespace designer {

// The canvas and scroll bars as the placement sees them.
struct TextCanvas {
    float scaleWidth = 0; // visible width in columns
    int hScrollValue = 0;
    int hScrollMax = 0;
    int vScrollValue = 0;

    float pageWidth() const { return scaleWidth + float(hScrollMax); }
    PageAcross across() const;
};

// The lowest box number from 1 that neither list's records use and that
// `taken` (when given) does not refuse, so a box still loaded without a
// record is never loaded twice.
std::int16_t newTextBoxNumber(const model::collFields &texts, const model::collFields &fields,
                              const std::function<bool(int)> &taken = {});

// A text's width, new or edited, from the measure of as many capital Xs as
// the text has characters (wX): wX rounded up to whole cells. A layout file
// keeps the length and not the box, and this is the width the box is opened
// with, so a text's box and the extents a run takes from it are the same
// whether it was made here or read from the file.
float textBoxWidth(float wX);
// Height from the measures of "X" (hX) and of the text (hT).
float newTextHeight(float hX, float hT);

// The first place of a new box, before the overlap resolution: behind the
// reference box on its line, or at page column 0 and line 0 without one;
// wrapped when it passes the page's right edge, and never above the canvas.
BoxRect placeNewText(const std::optional<BoxRect> &reference, float width, float height,
                     const TextCanvas &canvas);

} // namespace designer
