#include "designer/canvas/overlap.h"

#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"

namespace designer {

namespace {

// Past O with a free column; back to the first column one line down when B
// would then pass the page's right edge. The edge is a page column, so the
// window position is taken back to the page first: compared as it stands, a
// box on a canvas scrolled across would run past the edge unwrapped. True on
// a wrap.
bool pushPast(BoxRect &b, const BoxRect &o, const PageAcross &page)
{
    b.left = o.right() + page.gapX;
    if (b.right() - page.firstColumn > page.limit) {
        b.left = page.firstColumn;
        b.top = b.top + page.stepY;
        return true;
    }
    return false;
}

bool sharesArea(const BoxRect &b, const BoxRect &o)
{
    return b.bottom() > o.top && b.top < o.bottom() && b.right() > o.left && b.left < o.right();
}

} // namespace

std::vector<BoxRect> otherBoxes(const model::collFields &fields, const FieldBoxArray &pic,
                                int index)
{
    std::vector<BoxRect> boxes;
    for (const model::clssFields &r : fields) {
        if (r.Index == index || !pic.exists(r.Index))
            continue;
        const FieldBox &o = pic.Item(r.Index);
        boxes.push_back({o.Left(), o.Top(), o.Width(), o.Height()});
    }
    return boxes;
}

BoxRect resolveBoxOverlap(BoxRect b, const std::vector<BoxRect> &others, const PageAcross &page,
                          const std::function<void()> &onWrap)
{
    bool clear = false;
    while (!clear) {
        clear = true;
        for (const BoxRect &o : others) {
            if (!sharesArea(b, o))
                continue;
            clear = false;
            if (pushPast(b, o, page) && onWrap)
                onWrap();
        }
    }
    return b;
}

} // namespace designer
