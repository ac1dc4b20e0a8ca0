/*
 * Gives a field box its font, colours, size and caption from the field's record. The steps build
 * on each other: the font decides how text measures, the measured text decides the box size, and
 * the box width decides where the caption starts. dressNewBox runs them in that order.
 * fitFontToTwoLines also writes to the record, so that box and record agree on the font size.
 */
#include "designer/canvas/boxappearance.h"

#include "designer/canvas/boxsurface.h"
#include "designer/canvas/windowcells.h"
#include "model/globals.h"
#include "runtime/palette.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

constexpr double smallestFontSize = 1;

float lineHeight(const BoxSurface &box)
{
    return box.TextHeight(QStringLiteral("X"));
}

QString leftChars(const QString &text, int length)
{
    // A negative length counts as none.
    return rt::Left(text, std::max(0, length));
}

} // namespace

QColor paletteColour(int index)
{
    const rt::Rgb rgb = rt::qbColorRgb(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void applyFontAndColours(BoxSurface &box, const model::clssFields &record)
{
    box.setFontName(rt::Trim(record.FontName));
    box.setFontSize(float(record.FontSize));
    box.setFontBold(record.FontBold);
    box.setFontItalic(record.FontItalic);
    box.setFontUnderline(record.FontUnderline);
    box.setBackColor(paletteColour(record.FontBackColor));
    box.setForeColor(paletteColour(record.FontForeColor));
}

void fitFontToTwoLines(BoxSurface &box, model::clssFields &record)
{
    const float twoLines = 2.0f * float(model::GridScaleX);
    // The height is measured again on each pass, as the box's font has just changed. The test is
    // on the size after lowering, so 2 still goes to 1 and 1 stays.
    while (lineHeight(box) > twoLines && record.FontSize - 1 >= smallestFontSize) {
        box.setFontSize(float(record.FontSize - 1));
        record.FontSize -= 1;
    }
}

void sizeBoxToField(BoxSurface &box, const model::clssFields &record)
{
    // A negative Length must not reach the string's constructor as a count; the width is then 0.
    const QString xs(std::max(0, int(record.Length)), u'X');
    box.setWidth(record.Length > 0 ? wholeCells(box.TextWidth(xs)) : 0.0f);
    box.setHeight(wholeCells(lineHeight(box)));
}

float captionStart(const BoxSurface &box, const model::clssFields &record)
{
    // A centred caption is measured as it is drawn, trimmed; a right-aligned
    // one by its first Length characters as they stand, blanks included.
    if (record.FontAllignment == u"C") {
        const float textWidth = box.TextWidth(rt::Trim(record.Text));
        // A box 20 wide with a text 8 wide starts at 6 when centred and at 12 when right-aligned.
        // A text as wide as the box or wider starts at 0, so its beginning stays visible.
        if (box.Width() > textWidth)
            return (box.Width() - textWidth) / 2;
    } else if (record.FontAllignment == u"R") {
        const float textWidth = box.TextWidth(leftChars(record.Text, record.Length));
        if (box.Width() > textWidth)
            return box.Width() - textWidth;
    }
    return 0;
}

void drawCaption(BoxSurface &box, const model::clssFields &record, ClearFirst clear)
{
    if (clear == ClearFirst::Yes)
        box.Cls();
    box.setCurrentY(0);
    // Depends on the box's present font and width, so both must be set before a caption is drawn.
    box.setCurrentX(captionStart(box, record));
    box.Print(rt::Trim(record.Text));
}

void dressNewBox(BoxSurface &box, const model::clssFields &record)
{
    // The font comes first because both steps below measure text with it.
    applyFontAndColours(box, record);
    sizeBoxToField(box, record);
    drawCaption(box, record, ClearFirst::No);
}

} // namespace designer
