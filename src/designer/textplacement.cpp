/*
 * Sizes a new text box, gives it a free number, finds its first position and then moves it off the
 * boxes already there. placeNewText sets the starting rectangle, which resolveTextOverlap pushes
 * right or down until a whole pass over the other boxes moves nothing. Rectangles are in canvas
 * cells, so the scroll values are subtracted to find page column 0 and added back to test against
 * the page width.
 */
#include "designer/textplacement.h"

#include "core/globals.h"
#include "designer/datafieldlayout.h"

#include <cmath>

namespace designer {

namespace {

bool within(float start, float v, float end)
{
    return start <= v && v < end;
}

} // namespace

PageAcross TextCanvas::across() const
{
    return {pageWidth(), -float(hScrollValue), float(core::GridScaleX), float(core::GridScaleY)};
}

std::int16_t newTextBoxNumber(const core::collFields &texts, const core::collFields &fields,
                              const std::function<bool(int)> &taken)
{
    return lowestFreeBoxNumber(fields, [&](int n) {
        for (const core::clssFields &t : texts)
            if (t.Index == n)
                return true;
        return taken && taken(n);
    });
}

float newTextWidth(float wX, float wT)
{
    // With wX 7.5 the whole part is 7; a text measuring 7.8 gets 8 cells, one measuring 6.2 gets
    // 7.
    const float whole = std::floor(wX);
    return whole < wT ? whole + 1 : whole;
}

float newTextHeight(float hX, float hT)
{
    const float whole = std::floor(hT);
    return whole < hX ? std::floor(hX) + 1 : std::floor(hX);
}

float editedTextWidth(float wX)
{
    return wholeCells(wX);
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
    // The scroll value turns the canvas column back into a page column. With a page of 100 columns
    // scrolled by 10, a box 12 wide at canvas column 80 would end at 102, so it wraps to canvas
    // column -10; one ending exactly at 100 stays.
    if (b.left + b.width + float(canvas.hScrollValue) > canvas.pageWidth()) {
        b.top += float(core::GridScaleY);
        b.left = firstColumn;
    }
    if (b.top < 0)
        b.top = 0;
    return b;
}

BoxRect resolveTextOverlap(BoxRect b, const std::vector<BoxRect> &others, const PageAcross &page)
{
    bool moved = true;
    auto moveBehind = [&](const BoxRect &o) {
        moved = true;
        b.left = o.right() + page.gapX;
        if (b.right() >= page.limit) {
            b.left = page.firstColumn;
            b.top += page.stepY;
        }
    };
    // Each test sees B where the tests before it left it.
    auto acrossTests = [&](const BoxRect &o) {
        if (within(o.left, b.right(), o.right()))
            moveBehind(o);
        if (within(o.left, b.left, o.right()))
            moveBehind(o);
    };
    // A push can land the box on one that was tested earlier, so any move starts another full
    // pass. With no other boxes the first pass ends the loop.
    while (moved) {
        moved = false;
        for (const BoxRect &o : others) {
            if (within(o.top, b.top, o.bottom()))
                acrossTests(o);
            if (within(o.top, b.bottom(), o.bottom()))
                acrossTests(o);
        }
    }
    return b;
}

} // namespace designer
