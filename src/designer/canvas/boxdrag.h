#pragma once
// The rules of pressing, dragging, dropping and resizing field boxes, kept
// apart from the widgets so they can be checked on plain values. Positions
// are in cells: columns across, lines down.
#include "gui/mousepointer.h"
#include "model/clssfields.h"
#include "model/collfields.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace designer {

// Screen pointer codes that decide what a press on a box does.
enum BoxPointer : int {
    PointerMove = gui::vbDefault,  // a left press drags
    PointerResize = gui::vbSizeWE, // a left press resizes
};

// The 1-based position of the first record whose Index is the box number;
// 0 when none has it.
std::int32_t fieldPositionOfBox(const model::collFields &fields, int box);

// Pointer to show for a move over a box `width` columns wide, at X inside
// it, with `buttons` held (1 left, 2 right, 4 middle, summed); `current` is
// the pointer shown now. The right tenth of a box is its resize zone, and a
// held left button keeps whatever pointer the press found.
int pointerForMove(float x, float width, int buttons, int current);

// Toolbar2's button (1 Left, 2 Center, 3 Right) that mirrors an alignment;
// anything but an exact "L" or "C" is right.
int alignmentButton(const QString &alignment);

// Whether a press with another button than the left one opens the field's
// sorting and totalling options: data fields and the page number do.
bool opensFieldOptions(int code);

// The width a resize released at X inside the box gives, in whole columns.
// A release left of the box's left edge keeps the old width: a negative
// width has no meaning, and the gesture was most likely abandoned.
float resizedWidth(float x, float oldWidth);

// A record's Length for a box width: width / gridScaleX, halves to even.
// Error 6 when it does not fit 16 bits.
std::int16_t lengthForWidth(float width, int gridScaleX);

// Rounds a position to a whole cell: a fraction above a half goes up one
// step, a half or less down; a value that is already whole gives nothing,
// as it is left as it is.
std::optional<double> snapToCell(double value, double step);

struct BoxPlace {
    float left = 0;
    float top = 0;
};

// Where a dragged box lands: the drop point minus the grab point, snapped to
// whole cells (lines first, then columns).
BoxPlace dropPlace(float dropX, float dropY, float grabX, float grabY, int gridScaleX,
                   int gridScaleY);

// The page position a record keeps for a box shown at `place` while the
// canvas is scrolled by the given values.
BoxPlace pagePlace(BoxPlace place, int hScroll, int vScroll);

} // namespace designer
