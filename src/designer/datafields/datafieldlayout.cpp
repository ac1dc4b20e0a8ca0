/*
 * Works out where a new field's box goes and fills in its record, from the field list and the
 * canvas numbers passed in. List positions run from 1 to Count, which leaves 0 free to mean not
 * found.
 */
#include "designer/datafields/datafieldlayout.h"

#include "model/globals.h"

#include <cmath>

namespace designer {

int firstPositionOfCode(const model::collFields &fields, int code)
{
    for (int p = 1; p <= fields.Count(); ++p)
        if (fields.Item(p).Code == code)
            return p;
    return 0;
}

BoxGeometry placeNewBox(const std::optional<BoxGeometry> &after, float width, float height,
                        const CanvasSpan &canvas)
{
    BoxGeometry box{1, 0, width, height};
    if (after) {
        box.top = after->top;
        box.left = after->left + after->width + model::GridScaleX;
    }
    const float firstColumn = -float(canvas.hScrollValue);
    if (box.left + canvas.hScrollValue < 0)
        box.left = firstColumn;
    // Both sides are page columns. With scale width 80, scroll maximum 40 and scroll value 10, a
    // window left of 105 and a width of 6 end at 121, past 120, so the box goes to window column
    // -10.
    if (box.left + width + canvas.hScrollValue > canvas.scaleWidth + canvas.hScrollMax) {
        box.top += model::GridScaleY;
        box.left = firstColumn;
    }
    return box;
}

model::clssFields newDataFieldRecord(const model::collFields &fields, std::int16_t code,
                                     const QString &text, std::int16_t length, const QString &mask,
                                     std::int16_t boxNumber, float pageLeft, float pageTop)
{
    model::clssFields f;
    // The count is taken before the record is added, so the third record gets a blank and 3.
    f.Key = QStringLiteral(" %1").arg(fields.Count() + 1);
    f.Code = code;
    f.Text = text;
    f.Length = length;
    f.Index = boxNumber;
    f.Left = pageLeft;
    f.Top = pageTop;
    f.FontName = QStringLiteral("Times New Roman");
    f.FontSize = 8;
    f.FontForeColor = 0;
    f.FontBackColor = 15;
    f.FontAllignment = QStringLiteral("L");
    f.Mask = mask;
    return f;
}

} // namespace designer
