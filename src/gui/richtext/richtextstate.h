#pragma once
// The records the Rich Text reader keeps as it reads: the character and
// paragraph properties a group sets, what a group restores when it closes,
// and the table row being defined. Lengths are in twips, as the text gives
// them, unless a field says otherwise.
#include "gui/twips.h"

#include <QList>
#include <QTextOption>
#include <vector>

namespace gui::richtext {

inline constexpr int DefaultHalfPoints = 24; // 12 points, for text before any \fs
inline constexpr int DefaultTabTwips = 720;  // half an inch, when the text sets no \deftab
inline constexpr int MaxColumns = 63; // as many cells as a row may have; more go into the last

// Twips as document pixels, at the program's 15 twips a pixel.
inline double pixelsOf(double twips)
{
    return twips / TwipsPerPixel;
}

struct CharProps {
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = DefaultHalfPoints;
    int fore = 0; // colour table entries; 0 is automatic
    int back = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const CharProps &, const CharProps &) = default;
};

struct ParaProps {
    QList<QTextOption::Tab> tabs; // in document pixels
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool inTable = false;
    bool breakBefore = false;
};

enum class Destination { Text, Skipped, FontTable, ColourTable };

// What a group restores when it closes.
struct GroupState {
    CharProps chars;
    ParaProps para;
    Destination destination = Destination::Text;
    int fallbackChars = 1; // \uc: characters after \uN that stand in for it
};

// The cells of the table row being defined; rows keep it until \trowd.
struct RowDefinition {
    std::vector<int> rightEdges; // twips
    int left = 0;
    int gap = 0;    // half the space between two cells' texts
    int height = 0; // \trrh: negative for exactly, positive for at least, 0 for none
};

} // namespace gui::richtext
