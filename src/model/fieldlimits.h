#pragma once
// Where on a page a layout's field can lie and the font sizes it can print
// in: a layout file that holds more is damaged.
namespace model {

// The largest paper of the report options is 17 inches along either side: 6
// lines and 12 columns an inch. A field lies at most that far from the
// page's top left corner, either way (a box dropped partly above or left of
// the canvas keeps its negative place).
constexpr float LargestPageLines = 102;
constexpr float LargestPageColumns = 204;

// Font sizes in points: above 0 up to the largest a printer prints. A size
// below that range is brought to the smallest the designer shrinks a box's
// font to.
constexpr double SmallestFontSize = 1;
constexpr double LargestFontSize = 2160;

} // namespace model
