/*
 * Translates Qt's button, modifier and key values into the small integer codes of the window's
 * handlers. Each held button or modifier sets its own bit, so combinations add up: left with
 * middle gives 1 + 4 = 5.
 */
#include "designer/canvas/inputcodes.h"

namespace designer {

std::int16_t buttonCode(Qt::MouseButtons buttons)
{
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButtonCode;
    if (buttons & Qt::RightButton)
        code |= RightButtonCode;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButtonCode;
    return code;
}

std::int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

std::int16_t keyDownCode(int qtKey)
{
    return qtKey == Qt::Key_Delete ? KeyDeleteCode : 0;
}

} // namespace designer
