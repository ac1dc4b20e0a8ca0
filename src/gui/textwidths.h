#pragma once
// Text measured as a word processor and the printer lay it out: the font's
// own advance widths with its pair kerning, unhinted, in twips. A screen font
// is hinted and comes in whole pixels, so the same text measures a few per
// cent wider or narrower on the screen than on paper; the canvas draws with
// the screen's, everything an output lays out uses these.
//
// Each font keeps a table of advances and kerning pairs, filled a character
// (and a pair) at a time the first time a text uses them, so measuring a text
// is a sum, not a shaping. Needs a QGuiApplication, on any platform
// (offscreen included); a window is not needed.
#include <QString>
#include <QStringView>

namespace gui {

struct TextFont {
    QString family; // as a layout names it; blanks around it do not count
    double points = 10;
    bool bold = false;
    bool italic = false;
};

// The width in twips of `text`, one line, in the font: the sum of its
// characters' advances and of the kerning between each two of them.
double textWidthTwips(const TextFont &font, QStringView text);

} // namespace gui
