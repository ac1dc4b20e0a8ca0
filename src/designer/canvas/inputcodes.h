#pragma once
// Mouse buttons, shift states and key codes as the window's handlers take
// them: buttons 1 left, 2 right, 4 middle; shift 1, control 2, alt 4.
#include <Qt>
#include <cstdint>

namespace designer {

enum MouseButtonCode : std::int16_t {
    LeftButtonCode = 1,
    RightButtonCode = 2,
    MiddleButtonCode = 4,
};

enum KeyCode : std::int16_t {
    KeyDeleteCode = 46,
};

// One button, or the sum of several held ones.
std::int16_t buttonCode(Qt::MouseButtons buttons);
std::int16_t shiftCode(Qt::KeyboardModifiers modifiers);
// 0 for a key the window's key-down handler does not know.
std::int16_t keyDownCode(int qtKey);

} // namespace designer
