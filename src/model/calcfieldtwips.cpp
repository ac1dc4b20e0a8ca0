/*
 * Turns a field's cell position and box size into its four 16-bit twip edges.
 */
#include "model/calcfieldtwips.h"

#include "model/globals.h"
#include "runtime/value.h"

namespace model {

bool CalcFieldTwips(clssFields &field, const FieldBoxSizes &boxes)
{
    // Single-precision products, as the record's positions are Singles.
    const float columnTwips = float(GridScaleX) * float(TwipsPerColumn);
    const float rowTwips = float(GridScaleY) * float(TwipsPerRow);
    field.TwipStart = rt::toInteger16(float(GridScaleX) * field.Left * float(TwipsPerColumn));
    // With scale 1 and 120 twips a column, Left 3 and a box 10 wide give TwipStart 360 and TwipEnd
    // 1560. A missing box raises here, with TwipStart already written.
    field.TwipEnd = rt::toInteger16((field.Left + boxes.boxWidth(field.Index)) * columnTwips);
    field.TwipTop = rt::toInteger16(float(GridScaleY) * field.Top * float(TwipsPerRow));
    field.TwipBottom = rt::toInteger16((field.Top + boxes.boxHeight(field.Index)) * rowTwips);
    return true;
}

} // namespace model
