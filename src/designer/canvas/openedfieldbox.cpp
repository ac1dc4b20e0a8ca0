/*
 * Turns a record read from a layout into a visible box: it gets the box by the record's number,
 * places it, applies font and colours, then sizes it and draws the caption. The look goes on
 * before the sizing because a tall font needs a taller box.
 */
#include "designer/canvas/openedfieldbox.h"

#include "designer/canvas/boxappearance.h"
#include "designer/canvas/boxsurface.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "runtime/strings.h"

namespace designer {

namespace {

bool isPaletteIndex(std::int32_t index)
{
    // Both ends count: 0 and 15 pass, -1 and 16 are refused before the palette lookup.
    return index >= 0 && index <= 15;
}

// A colour index the palette does not have leaves the box in the
// template's colour; the record keeps the index as read.
void applyOpenedLook(BoxSurface &box, const model::clssFields &record)
{
    box.setFontBold(record.FontBold);
    box.setFontItalic(record.FontItalic);
    box.setFontUnderline(record.FontUnderline);
    if (isPaletteIndex(record.FontForeColor))
        box.setForeColor(paletteColour(record.FontForeColor));
    if (isPaletteIndex(record.FontBackColor))
        box.setBackColor(paletteColour(record.FontBackColor));
    box.setFontName(rt::Trim(record.FontName));
    box.setFontSize(float(record.FontSize));
}

} // namespace

FieldBox &makeOpenedFieldBox(FieldBoxArray &pic, const model::clssFields &record)
{
    // Load raises an error for a number already loaded, so a box that is still there is reused.
    FieldBox &box = pic.exists(record.Index) ? pic.Item(record.Index) : pic.Load(record.Index);
    box.setTop(record.Top);
    box.setLeft(record.Left);
    FieldBoxSurface surface(box);
    applyOpenedLook(surface, record);
    box.show();
    sizeBoxToField(surface, record);
    drawCaption(surface, record, ClearFirst::No);
    return box;
}

} // namespace designer
