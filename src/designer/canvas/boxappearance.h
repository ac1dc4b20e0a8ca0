#pragma once
// How a field box takes its look from its record: font and colours, the fit
// of a tall font into two lines, the width from the field's length in
// characters, the height in whole lines, and the caption placed by the
// field's alignment. Each operation on a box applies the steps it needs.
#include "model/clssfields.h"

#include <QColor>

namespace designer {

class BoxSurface;

// Colour i (0 to 15) of the designer's palette; error 5 outside.
QColor paletteColour(int index);

// Font name (trimmed), size, bold, italic, underline and both colours from the record.
void applyFontAndColours(BoxSurface &box, const model::clssFields &record);

// Lowers a font whose line is taller than two lines a point at a time, in the
// box and in the record, which keeps the lowered size. It stops at 1 point,
// below which a box takes no size.
void fitFontToTwoLines(BoxSurface &box, model::clssFields &record);

// Width: Length capital Xs of the box's font; height: one line of it; each
// rounded up to whole cells.
void sizeBoxToField(BoxSurface &box, const model::clssFields &record);

// Where the caption starts across the box, in columns, for the box's width.
float captionStart(const BoxSurface &box, const model::clssFields &record);

enum class ClearFirst { Yes, No };

// Draws the trimmed caption once on the top line from captionStart, clearing
// the box to its fill colour first unless it was cleared already or is new.
void drawCaption(BoxSurface &box, const model::clssFields &record,
                 ClearFirst clear = ClearFirst::Yes);

// A box made for a field that is opened or inserted: everything but the fit,
// the new box not cleared first.
void dressNewBox(BoxSurface &box, const model::clssFields &record);

} // namespace designer
