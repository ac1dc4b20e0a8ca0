#include "runtime/palette.h"

#include "runtime/error.h"

namespace rt {

Rgb qbColorRgb(int index)
{
    // Dark colours at half strength, light grey at 192, the bright ones at full.
    static constexpr Rgb colours[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    if (index < 0 || index > 15)
        raise(ErrInvalidProcedureCall);
    return colours[index];
}

long QBColor(int index)
{
    const Rgb c = qbColorRgb(index);
    return c.red + c.green * 256L + c.blue * 65536L;
}

} // namespace rt
