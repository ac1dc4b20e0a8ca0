/*
 * Checks the printer's font list, read by an index from 0 to the count less one, and the search
 * for a font by name.
 */
#include "gui/printerfonts.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace {

using testsupport::errorOf;

TEST(PrinterFonts, ListsFontsByIndex)
{
    const int count = gui::printerFontCount();
    // With an empty list the loop below would check nothing, and the next test reads font 0.
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i)
        EXPECT_FALSE(gui::printerFonts(i).isEmpty()) << i;
    // count itself is already one past the last font, so it raises 381 just as -1 does.
    for (int bad : {-1, count, count + 5})
        EXPECT_EQ(errorOf([&] { gui::printerFonts(bad); }), 381) << bad;
}

TEST(PrinterFonts, FindsANameWhateverItsCaseAndBlanks)
{
    const QString first = gui::printerFonts(0);
    EXPECT_TRUE(gui::printerHasFont(first));
    EXPECT_TRUE(gui::printerHasFont(QStringLiteral("  ") + first.toLower() + QStringLiteral(" ")));
    EXPECT_TRUE(gui::printerHasFont(first.toUpper()));
    EXPECT_TRUE(gui::printerHasFont(QStringLiteral("LIBERATION SERIF")));
    EXPECT_FALSE(gui::printerHasFont(QStringLiteral("No Such Face At All")));
    // An empty name matches no font.
    EXPECT_FALSE(gui::printerHasFont(QString()));
}

// Layouts made elsewhere name these; they print in their metric-compatible
// faces, so the printer must not take them for missing fonts.
TEST(PrinterFonts, KnowsTheFacesLayoutsAreMadeIn)
{
    for (const char *name : {"Times New Roman", "Arial", "Courier New", "ARIAL"})
        EXPECT_TRUE(gui::printerHasFont(QString::fromLatin1(name))) << name;
}

} // namespace
