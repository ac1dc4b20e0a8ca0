#include "designer/textfields/textplacement.h"

#include "designer/canvas/boxrecord.h"
#include "designer/canvas/windowcells.h"
#include "model/globals.h"

#include <cmath>

namespace designer {

PageAcross TextCanvas::across() const
{
    return {pageWidth(), -float(hScrollValue), float(model::GridScaleX), float(model::GridScaleY)};
}

std::int16_t newTextBoxNumber(const model::collFields &texts, const model::collFields &fields,
                              const std::function<bool(int)> &taken)
{
    return lowestFreeBoxNumber(fields, [&](int n) {
        for (const model::clssFields &t : texts)
            if (t.Index == n)
                return true;
        // The callback may be empty; then the two lists alone decide.
        return taken && taken(n);
    });
}

float textBoxWidth(float wX)
{
    return wholeCells(wX);
}

float newTextHeight(float hX, float hT)
{
    const float whole = std::floor(hT);
    return whole < hX ? std::floor(hX) + 1 : std::floor(hX);
}

BoxRect placeNewText(const std::optional<BoxRect> &reference, float width, float height,
                     const TextCanvas &canvas)
{
    const float firstColumn = -float(canvas.hScrollValue);
    BoxRect b{firstColumn, -float(canvas.vScrollValue), width, height};
    if (reference) {
        b.top = reference->top;
        b.left = reference->right() + 1;
    }
    // Compared in page coordinates. Scrolled by 500, a box at 9000 with width 1500 ends at 11000;
    // on a page 10800 wide it moves one grid step down, to -500.
    if (b.left + b.width + float(canvas.hScrollValue) > canvas.pageWidth()) {
        b.top += float(model::GridScaleY);
        b.left = firstColumn;
    }
    if (b.top < 0)
        b.top = 0;
    return b;
}

} // namespace designer
