/*
 * Moves a field box away from other boxes by pushing it right past each obstacle, or back to the
 * first column one step down when the line is full. otherBoxes collects the rectangles to avoid,
 * and the two resolvers work on a copy of the box and return its new place. They go through the
 * list again until a pass moves nothing, because a push can land the box on one checked earlier.
 * One resolver tests for shared area, the other for edges lying strictly inside another box.
 */
#include "designer/overlap.h"

#include "designer/fieldbox.h"
#include "designer/fieldboxarray.h"

namespace designer {

namespace {

bool strictlyBetween(float low, float v, float high)
{
    return low < v && v < high;
}

// Past O with a free column; back to the first column one line down when B
// would then pass the page's right edge. True on a wrap.
bool pushPast(BoxRect &b, const BoxRect &o, const PageAcross &page)
{
    b.left = o.left + o.width + page.gapX;
    // A box that ends exactly at the limit still fits. With o at 10, 40 wide, and a gap of 5, b
    // moves to 55; if b is 30 wide it ends at 85 and wraps only when the limit is below 85.
    if (b.left + b.width > page.limit) {
        b.left = page.firstColumn;
        b.top = b.top + page.stepY;
        return true;
    }
    return false;
}

bool sharesArea(const BoxRect &b, const BoxRect &o)
{
    // Boxes that merely touch share no area: one ending at 100 is clear of one starting at 100.
    return b.bottom() > o.top && b.top < o.bottom() && b.right() > o.left && b.left < o.right();
}

} // namespace

std::vector<BoxRect> otherBoxes(const core::collFields &fields, const FieldBoxArray &pic, int index)
{
    std::vector<BoxRect> boxes;
    for (const core::clssFields &r : fields) {
        // The box being placed must not be its own obstacle, and a record without a box on the
        // canvas has no rectangle to avoid.
        if (r.Index == index || !pic.exists(r.Index))
            continue;
        const FieldBox &o = pic.Item(r.Index);
        boxes.push_back({o.Left(), o.Top(), o.Width(), o.Height()});
    }
    return boxes;
}

BoxRect resolveBoxOverlap(BoxRect b, const std::vector<BoxRect> &others, const PageAcross &page)
{
    bool clear = false;
    while (!clear) {
        clear = true;
        for (const BoxRect &o : others) {
            if (!sharesArea(b, o))
                continue;
            clear = false;
            pushPast(b, o, page);
        }
    }
    return b;
}

BoxRect resolveEdgeOverlap(BoxRect b, const std::vector<BoxRect> &others, const PageAcross &page,
                           const std::function<void()> &onWrap)
{
    bool clear = false;
    auto push = [&](const BoxRect &o) {
        clear = false;
        if (pushPast(b, o, page) && onWrap)
            onWrap();
    };
    // Each test sees B where the tests before it left it.
    auto acrossTests = [&](const BoxRect &o) {
        if (strictlyBetween(o.left, b.right(), o.right()))
            push(o);
        if (strictlyBetween(o.left, b.left, o.right()))
            push(o);
    };
    while (!clear) {
        clear = true;
        for (const BoxRect &o : others) {
            if (strictlyBetween(o.top, b.top, o.bottom()))
                acrossTests(o);
            if (strictlyBetween(o.top, b.bottom(), o.bottom()))
                acrossTests(o);
        }
    }
    return b;
}

} // namespace designer
