#pragma once
// The control words the Rich Text reader knows, and what each one means to it.
// A word not in the table is passed over wherever it stands.
#include <QByteArray>
#include <QHash>

namespace gui::richtext {

enum class Word {
    Par,
    Line,
    Tab,
    Page,
    Sect,
    Pard,
    Plain,
    Font,
    FontSize,
    Fore,
    Back,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Unicode,
    FallbackCount,
    DefaultFont,
    DefaultTab,
    TabStop,
    BarTab,
    RightTab,
    CentreTab,
    DecimalTab,
    LeftIndent,
    RightIndent,
    FirstIndent,
    AlignLeft,
    AlignRight,
    AlignCentre,
    AlignJustify,
    InTable,
    BreakBefore,
    RowDefaults,
    CellEdge,
    RowLeft,
    RowGap,
    RowHeight,
    Cell,
    Row,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    Binary,
    SkippedDestination,
    Character,
};

struct WordInfo {
    Word word;
    char16_t character = 0; // for Word::Character
};

// Control words by name; several names may share a meaning (\cb, \highlight).
const QHash<QByteArray, WordInfo> &words();

} // namespace gui::richtext
