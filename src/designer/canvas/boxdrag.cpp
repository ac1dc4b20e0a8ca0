/*
 * Computes the outcomes of mouse gestures on field boxes from plain numbers, holding no state. A
 * drop goes through dropPlace, which snaps to whole cells, and pagePlace then adds the scroll; a
 * resize goes through resizedWidth, whose result lengthForWidth can turn into a record's Length.
 */
#include "designer/canvas/boxdrag.h"

#include "runtime/value.h"

#include <cmath>

namespace designer {

namespace {
constexpr int LeftButton = 1;
}

std::int32_t fieldPositionOfBox(const model::collFields &fields, int box)
{
    const std::int32_t n = fields.Count();
    for (std::int32_t k = 1; k <= n; ++k)
        if (fields.Item(k).Index == box)
            return k;
    return 0;
}

int pointerForMove(float x, float width, int buttons, int current)
{
    const float zone = 0.9f * width;
    // The zone is tested before the buttons: in a box 10 wide, a move at 9.5 gives the resize
    // pointer even with the left button held.
    if (x > zone)
        return PointerResize;
    if (buttons == LeftButton)
        return current;
    return PointerMove;
}

int alignmentButton(const QString &alignment)
{
    if (alignment == QStringLiteral("L"))
        return 1;
    if (alignment == QStringLiteral("C"))
        return 2;
    return 3;
}

bool opensFieldOptions(int code)
{
    return code >= 1 && code <= model::PageNumberCode;
}

float resizedWidth(float x, float oldWidth)
{
    if (x < 0)
        return oldWidth;
    // Cuts off and does not round: 7.8 gives 7.
    return std::floor(x);
}

std::int16_t lengthForWidth(float width, int gridScaleX)
{
    // 5 over a scale of 2 is 2.5 and gives 2; 7 over 2 is 3.5 and gives 4.
    return rt::toInteger16(rt::roundHalfEven(double(width) / gridScaleX));
}

std::optional<double> snapToCell(double value, double step)
{
    const double whole = std::floor(value);
    if (whole == value)
        return std::nullopt;
    // With step 1, 3.5 goes down to 3 and 3.6 up to 4; -1.3 has the floor -2 and goes up to -1.
    return value - whole > 0.5 ? whole + step : whole;
}

BoxPlace dropPlace(float dropX, float dropY, float grabX, float grabY, int gridScaleX,
                   int gridScaleY)
{
    BoxPlace place{dropX - grabX, dropY - grabY};
    // The box holds single precision; the rounding reads it back wider.
    if (const auto top = snapToCell(double(place.top), gridScaleY))
        place.top = float(*top);
    if (const auto left = snapToCell(double(place.left), gridScaleX))
        place.left = float(*left);
    return place;
}

BoxPlace pagePlace(BoxPlace place, int hScroll, int vScroll)
{
    // A box shown at column 5 with the canvas scrolled by 20 is kept at 25.
    return {float(place.left + hScroll), float(place.top + vScroll)};
}

} // namespace designer
