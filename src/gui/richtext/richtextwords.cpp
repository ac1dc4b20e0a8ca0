#include "gui/richtext/richtextwords.h"

namespace gui::richtext {

const QHash<QByteArray, WordInfo> &words()
{
    static const QHash<QByteArray, WordInfo> table = [] {
        QHash<QByteArray, WordInfo> t{
            {"par", {Word::Par}},
            {"line", {Word::Line}},
            {"tab", {Word::Tab}},
            {"page", {Word::Page}},
            {"sect", {Word::Sect}},
            {"pard", {Word::Pard}},
            {"plain", {Word::Plain}},
            {"f", {Word::Font}},
            {"fs", {Word::FontSize}},
            {"cf", {Word::Fore}},
            {"cb", {Word::Back}},
            {"chcbpat", {Word::Back}},
            {"highlight", {Word::Back}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ulnone", {Word::UnderlineNone}},
            {"u", {Word::Unicode}},
            {"uc", {Word::FallbackCount}},
            {"deff", {Word::DefaultFont}},
            {"deftab", {Word::DefaultTab}},
            {"tx", {Word::TabStop}},
            {"tb", {Word::BarTab}},
            {"tqr", {Word::RightTab}},
            {"tqc", {Word::CentreTab}},
            {"tqdec", {Word::DecimalTab}},
            {"li", {Word::LeftIndent}},
            {"ri", {Word::RightIndent}},
            {"fi", {Word::FirstIndent}},
            {"ql", {Word::AlignLeft}},
            {"qr", {Word::AlignRight}},
            {"qc", {Word::AlignCentre}},
            {"qj", {Word::AlignJustify}},
            {"intbl", {Word::InTable}},
            {"pagebb", {Word::BreakBefore}},
            {"trowd", {Word::RowDefaults}},
            {"cellx", {Word::CellEdge}},
            {"trleft", {Word::RowLeft}},
            {"trgaph", {Word::RowGap}},
            {"trrh", {Word::RowHeight}},
            {"cell", {Word::Cell}},
            {"row", {Word::Row}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColourTable}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"bin", {Word::Binary}},
            {"emdash", {Word::Character, u'\u2014'}},
            {"endash", {Word::Character, u'\u2013'}},
            {"emspace", {Word::Character, u'\u2003'}},
            {"enspace", {Word::Character, u'\u2002'}},
            {"bullet", {Word::Character, u'\u2022'}},
            {"lquote", {Word::Character, u'\u2018'}},
            {"rquote", {Word::Character, u'\u2019'}},
            {"ldblquote", {Word::Character, u'\u201C'}},
            {"rdblquote", {Word::Character, u'\u201D'}},
        };
        const QByteArray underlines = "ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulth "
                                      "ulthd ulthdash ulthdashd ulthdashdd ulthldash ululdbwave "
                                      "ulw ulwave";
        for (const QByteArray &word : underlines.split(' '))
            t.insert(word, {Word::Underline});
        // Groups whose text is never part of the document's own text.
        const QByteArray skipped = "info stylesheet pict object header headerl headerr headerf "
                                   "footer footerl footerr footerf footnote annotation fldinst xe "
                                   "tc txe rxe bkmkstart bkmkend pn pntxta pntxtb shp shpgrp "
                                   "filetbl listtable listoverridetable revtbl rsidtbl template";
        for (const QByteArray &word : skipped.split(' '))
            t.insert(word, {Word::SkippedDestination});
        return t;
    }();
    return table;
}

} // namespace gui::richtext
