#pragma once
// The rules by which the data-field dialog adds a field to the layout and
// takes it off again, over the field list alone: which box number a new
// field gets, where its box goes and what its record holds.
#include "model/collfields.h"

#include <functional>
#include <optional>

namespace designer {

// The first position whose record carries the code; 0 when none does.
int firstPositionOfCode(const model::collFields &fields, int code);

// A box's place and size in canvas window units (cells).
struct BoxGeometry {
    float left = 0, top = 0, width = 0, height = 0;
};

// What the placement needs of the canvas and its horizontal scroll bar.
struct CanvasSpan {
    float scaleWidth = 0; // the visible width in columns
    int hScrollValue = 0;
    int hScrollMax = 0;
};

// Where a new box of the given width first goes: one free column after the
// box of the last record (`after`), or at column 1 of line 0 when there is
// none; kept right of the page's first column and moved to the next line's
// first column when it would pass the page's right edge.
BoxGeometry placeNewBox(const std::optional<BoxGeometry> &after, float width, float height,
                        const CanvasSpan &canvas);

// The record of a newly inserted field; its twip extents are left at 0.
model::clssFields newDataFieldRecord(const model::collFields &fields, std::int16_t code,
                                     const QString &text, std::int16_t length, const QString &mask,
                                     std::int16_t boxNumber, float pageLeft, float pageTop);

} // namespace designer
