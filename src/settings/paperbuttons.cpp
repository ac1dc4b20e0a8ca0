/*
 * Holds the fixed table of paper-size buttons and the lookups into it. A lookup by code scans the
 * constant table, so a pointer it returns stays valid for the whole run, and a code without a row
 * gives nullptr. A Double is checked and rounded first, then goes through the same scan.
 */
#include "settings/paperbuttons.h"

#include "runtime/value.h"

#include <cmath>

namespace settings {

namespace {
// Column 0 holds rows 0 to 11, and column 1 starts again at row 0. A new row needs
// paperButtonCount raised with it; a count above the rows given would leave zeroed entries with a
// null caption.
constexpr PaperButton kButtons[paperButtonCount] = {
    {1, "Letter, 8 1/2 x 11in.", 0, 0},
    {2, "Letter Small, 8 1/2 x 11 in.", 0, 1},
    {3, "Tabloid, 11 x 17 in.", 0, 2},
    {4, "Ledger, 17 x 11 in.", 0, 3},
    {5, "Legal, 8 1/2 x 14 in.", 0, 4},
    {6, "Statement, 5 1/2 x 8 1/2 in.", 0, 5},
    {7, "Executive, 7 1/2 x 10 1/2 in.", 0, 6},
    {16, "10 x 14 in.", 0, 7},
    {19, "Envelope #9, 3 7/8 x 8 7/8 in.", 0, 8},
    {20, "Envelope #10, 4 1/8 x 9 1/2", 0, 9},
    {21, "Envelope #11, 4 1/2 x 10 3/8 in.", 0, 10},
    {22, "Envelope #12, 4 1/2 x 11 in.", 0, 11},
    {23, "Envelope #14, 5 x 11 1/2 in.", 1, 0},
    {37, "Envelope Monarch, 3 7/8 x 7 1/2 in.", 1, 1},
    {38, "Envelope, 3 5/8 x 6 1/2 in.", 1, 2},
    {39, "US Standard Fanfold, 14 7/8 x 11 in.", 1, 3},
    {40, "German Std Fanfold, 8 1/2 x 12 in.", 1, 4},
    {41, "German Legal Fanfold, 8 1/2 x 13 in.", 1, 5},
};
} // namespace

const PaperButton *paperButtons()
{
    return kButtons;
}

const PaperButton *paperButtonForCode(int code)
{
    for (const PaperButton &button : kButtons)
        if (button.code == code)
            return &button;
    return nullptr;
}

std::optional<std::int16_t> paperCodeOfNumber(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    // Halves go to the even neighbour, so 19.5 and 20.5 both find code 20. The bound below also
    // keeps the cast to int within range.
    const double whole = rt::roundHalfEven(number);
    // Only small codes have buttons, so a huge number simply has none.
    if (std::fabs(whole) > 1000)
        return std::nullopt;
    if (const PaperButton *button = paperButtonForCode(static_cast<int>(whole)))
        return button->code;
    return std::nullopt;
}

} // namespace settings
