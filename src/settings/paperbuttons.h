#pragma once
// The paper sizes the report options dialog offers, one option button each,
// with the dialog's own captions (which differ in places from the label
// styles dialog's names for the same codes).
#include <cstdint>
#include <optional>

namespace settings {

struct PaperButton {
    std::int16_t code; // the Windows paper-size code the button stands for
    const char *caption;
    int column; // 0 or 1
    int row;    // from 0, top to bottom
};

constexpr int paperButtonCount = 18;
// The buttons in keyboard order: down the first column, then the second.
const PaperButton *paperButtons();

// The button of a code; none for a code the dialog cannot store.
const PaperButton *paperButtonForCode(int code);
// The code of a Double taken to the nearest whole number (halves to even);
// none when no button has it.
std::optional<std::int16_t> paperCodeOfNumber(double number);

} // namespace settings
