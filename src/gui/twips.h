#pragma once
// Twips (1/1440 inch), the unit every window size and position is given in,
// at a fixed 15 twips a pixel.
namespace gui {

constexpr int TwipsPerPixel = 15;

inline int TwipsPerPixelX()
{
    return TwipsPerPixel;
}
inline int TwipsPerPixelY()
{
    return TwipsPerPixel;
}

inline double pixelsToTwips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}
int twipsToPixels(double twips); // rounded to the nearest pixel

// The primary screen's size in twips.
double screenWidthTwips();
double screenHeightTwips();

} // namespace gui
