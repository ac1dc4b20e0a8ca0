#pragma once
// Pushing a newly placed field box clear of the boxes it overlaps: to the
// right past each one, leaving a free column, and to the start of the next
// line when it would pass the page's right edge, until a whole pass over the
// other boxes moves nothing. Positions are the boxes' window positions; the
// page edge is tested on page positions, scroll included.
#include "model/collfields.h"

#include <functional>
#include <vector>

namespace designer {

class FieldBoxArray;

struct BoxRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
};

struct PageAcross {
    float limit = 0;       // page width in columns: canvas scale width + scroll maximum
    float firstColumn = 0; // the page's first column in window units: minus the scroll value
    float gapX = 1;        // free columns left after a box passed
    float stepY = 1;       // lines a wrap goes down
};

// The boxes of the records in list order, leaving out those numbered `index`
// and records whose box is not loaded (they have nothing to overlap).
std::vector<BoxRect> otherBoxes(const model::collFields &fields, const FieldBoxArray &pic,
                                int index);

// Moves B past every box it shares area with (boxes that only touch share
// none), leaving a free column after each, until a whole pass moves nothing.
// When B's page position would then pass the page's right edge it goes to
// the page's first column one line down, and `onWrap` (when given) is told.
// Data fields and texts are placed by this one rule.
BoxRect resolveBoxOverlap(BoxRect b, const std::vector<BoxRect> &others, const PageAcross &page,
                          const std::function<void()> &onWrap = {});

} // namespace designer
