/*
 * Checks the sixteen colours in both forms, as an Rgb triple and as a packed long, and the error
 * raised outside 0 to 15. The long keeps red in its lowest byte and blue in its highest, the
 * reverse of the usual RRGGBB notation: index 1, {0, 0, 128}, is 0x800000.
 */
#include "runtime/error.h"
#include "runtime/palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, HoldsTheRuntimesSixteenColours)
{
    struct Case {
        int index;
        rt::Rgb rgb;
        long value;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, 0x000000},       {1, {0, 0, 128}, 0x800000},
        {2, {0, 128, 0}, 0x008000},     {3, {0, 128, 128}, 0x808000},
        {4, {128, 0, 0}, 0x000080},     {5, {128, 0, 128}, 0x800080},
        {6, {128, 128, 0}, 0x008080},   {7, {192, 192, 192}, 0xC0C0C0},
        {8, {128, 128, 128}, 0x808080}, {9, {0, 0, 255}, 0xFF0000},
        {10, {0, 255, 0}, 0x00FF00},    {11, {0, 255, 255}, 0xFFFF00},
        {12, {255, 0, 0}, 0x0000FF},    {13, {255, 0, 255}, 0xFF00FF},
        {14, {255, 255, 0}, 0x00FFFF},  {15, {255, 255, 255}, 0xFFFFFF},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rt::qbColorRgb(c.index), c.rgb) << c.index;
        EXPECT_EQ(rt::QBColor(c.index), c.value) << c.index;
    }
}

TEST(Palette, RefusesIndexesOutsideTheSixteen)
{
    // -1 and 16 are the nearest indexes outside the range, where an off-by-one check would slip.
    for (int index : {-1, 16, 100}) {
        try {
            rt::QBColor(index);
            ADD_FAILURE() << index;
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrInvalidProcedureCall);
        }
        EXPECT_THROW(rt::qbColorRgb(index), rt::RuntimeError);
    }
}

} // namespace
