#pragma once
// The runtime's sixteen colours, indexed as QBColor: the designer's swatches,
// the printer and the Rich Text colour table all take their colours from here.
namespace rt {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The colour of a palette index 0..15; error 5 outside.
Rgb qbColorRgb(int index);
// The same colour as the runtime's Long: red + green * 256 + blue * 65536
// (dark blue, index 1, is &H800000).
long QBColor(int index);

} // namespace rt
