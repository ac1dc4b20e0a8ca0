#include "gui/textwidths.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using gui::TextFont;

// The widths a word processor lays these texts out with, worked out by hand
// from the advance widths (hmtx) and kerning pairs (kern) of the Liberation
// faces that stand for the three fonts, all of 2048 units an em: units x
// points x 20 / 2048 twips. LibreOffice Writer kerns these faces, so the
// pairs count.
TEST(TextWidths, AreTheFontsDesignWidthsWithItsKerning)
{
    struct Case {
        TextFont font;
        QString text;
        double twips;
    };
    const std::vector<Case> cases = {
        // 9159 units, kerned by -201 (" T", "TA", "AP"): 8958.
        {{"Times New Roman", 8}, " TAPE-5M", 8958 * 160.0 / 2048},
        // Nine pairs of "AV" and "VA" take 2376 units off 14790.
        {{"Times New Roman", 8}, "AVAVAVAVAV", (14790 - 2376) * 160.0 / 2048},
        {{"Times New Roman", 8}, "Hex bolt M6 x 25mm zinc", 21672 * 160.0 / 2048},
        {{"Times New Roman", 9, true}, "Quantity On Hand", 16503 * 180.0 / 2048},
        {{"Times New Roman", 9, true}, "XXXXXXXXXXXXXXXX", 23664 * 180.0 / 2048},
        {{"Arial", 10, true}, "WAVE", (6144 - 265) * 200.0 / 2048},
        {{"Arial", 12, false, true}, "Yearly Tally", (10698 - 301) * 240.0 / 2048},
        // Every character of Courier New is 1229 units: 12 of them.
        {{" Courier New ", 10}, "SCR-MC-M4-12", 12 * 1229 * 200.0 / 2048},
    };
    for (const Case &c : cases) {
        QFont probe(c.font.family.trimmed());
        ASSERT_TRUE(QFontInfo(probe).family().startsWith(QStringLiteral("Liberation")))
            << "fonts-liberation is missing";
        EXPECT_NEAR(gui::textWidthTwips(c.font, c.text), c.twips, 0.5) << c.text.toStdString();
    }
}

// A table is per face: the same text doubles with the size, and the sum of
// its pieces is the whole once the kerning where they meet is counted.
TEST(TextWidths, ScaleWithTheSizeAndAddUp)
{
    const TextFont ten{"Times New Roman", 10};
    const TextFont twenty{"Times New Roman", 20};
    const QString text = QStringLiteral("Wall plug 6mm brown");
    EXPECT_NEAR(gui::textWidthTwips(twenty, text), 2 * gui::textWidthTwips(ten, text), 1e-6);

    const double whole = gui::textWidthTwips(ten, QStringLiteral("AVA"));
    const double a = gui::textWidthTwips(ten, QStringLiteral("A"));
    const double v = gui::textWidthTwips(ten, QStringLiteral("V"));
    const double av = gui::textWidthTwips(ten, QStringLiteral("AV"));
    const double va = gui::textWidthTwips(ten, QStringLiteral("VA"));
    EXPECT_LT(av, a + v); // the pair is kerned
    EXPECT_NEAR(whole, (av - a - v) + (va - v - a) + a + v + a, 1e-6);
}

TEST(TextWidths, NothingToMeasure)
{
    EXPECT_EQ(gui::textWidthTwips({"Arial", 10}, QString()), 0);
    EXPECT_EQ(gui::textWidthTwips({"Arial", 0}, QStringLiteral("Name")), 0);
    EXPECT_EQ(gui::textWidthTwips({"Arial", -3}, QStringLiteral("Name")), 0);
    // A font the machine lacks is measured in the face that stands in for it.
    EXPECT_GT(gui::textWidthTwips({"No Such Font At All", 10}, QStringLiteral("Name")), 0);
    // Characters outside the first plane are measured whole.
    EXPECT_GT(gui::textWidthTwips({"Arial", 10}, QStringLiteral("a\U0001F600b")),
              gui::textWidthTwips({"Arial", 10}, QStringLiteral("ab")));
}

} // namespace
