/*
 * Reads Rich Text bytes in one pass into a QTextDocument. readInto empties the document, checks
 * how the text begins and runs a Reader, whose loop sends braces to openGroup and closeGroup,
 * backslashes to controlSymbol or controlWord, and other text to plainText. Document text gathers
 * in m_pending; flush inserts it, and the ends of paragraphs, cells and rows call flush before
 * they change anything, so text goes in with the state it was read under. Damage does not stop the
 * reading: the first problem is kept and becomes the message.
 */
#include "gui/richtextreader.h"

#include "gui/twips.h"
#include "runtime/cp1252.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gui {
namespace {

constexpr int DefaultHalfPoints = 24;        // 12 points, for text before any \fs
constexpr int DefaultTabTwips = 720;         // half an inch, when the text sets no \deftab
constexpr std::size_t MaxGroupStates = 1000; // deeper groups only count their braces
constexpr qint64 MaxParameter = 0x7FFFFFFF;
constexpr int MaxColumns = 63; // as many cells as a row may have; more go into the last

// A default tab of 720 twips is 48 pixels.
double pixelsOf(double twips)
{
    return twips / TwipsPerPixel;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An empty text counts as blank, and so do tabs, no-break spaces and line separators, which
// matters where pageBreak and endRow drop blanks.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// appendText compares these records to decide whether new text can join the pending text, so
// whatever charFormat uses has to be a field here.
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

// Two of these are in use at a time: the one in the group's state, which later paragraphs start
// from, and m_paragraph for the paragraph in hand.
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

// An inner group starts with the destination of the group around it, so all that is nested in a
// skipped group is skipped too.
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
    int gap = 0; // half the space between two cells' texts
};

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

// Built on the first call and unchanged after it, so applyWord can hold a reference to an entry.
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
        // The names are split at single spaces; the space that ends each piece keeps its last name
        // apart from the first of the next.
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

// Holds the state of one pass over the bytes: open groups, both tables, pending text, and the
// paragraph and row in hand. It keeps references to the bytes and the document, which must both
// outlive it, and it is meant for a single call of read.
class Reader {
public:
    enum class Problem { None, Unclosed, StrayBrace, ClosedEarly };

    Reader(const QByteArray &bytes, qsizetype start, QTextDocument &doc)
        : m_bytes(bytes), m_pos(start), m_doc(doc), m_cursor(&doc)
    {
        // This state is never popped, as closeGroup pops only while there are more states than
        // open braces and at least one brace is open. So group() has something to return even
        // after the last brace.
        m_groups.push_back(GroupState{}); // outside the document's own group
    }

    void read();

    Problem problem() const { return m_problem; }
    qsizetype problemAt() const { return m_problemAt; }
    int defaultTab() const { return m_defaultTab; }

private:
    GroupState &group() { return m_groups.back(); }
    void noteProblem(Problem problem, qsizetype at);
    void noteContent();

    void openGroup();
    void closeGroup();
    void controlSymbol(char c);
    void controlWord();
    void applyWord(const QByteArray &name, bool hasParameter, int parameter);
    void applyTextWord(const WordInfo &info, bool hasParameter, int parameter);
    void plainText();
    void text(const QString &chars);

    void fontTableText(const QString &chars);
    void colourTableText(const QString &chars);
    void addFont();

    // Text not yet placed belongs to the paragraph as it was, so it goes in
    // before the paragraph changes.
    template <typename Edit> void editParagraph(Edit edit)
    {
        flush();
        // The group's copy serves the paragraphs to come, m_paragraph the one in hand. In {\qc
        // Title}\par the group is closed before the paragraph ends, yet the title is centred,
        // since m_paragraph still says so; the next paragraph is not.
        edit(group().para);
        edit(m_paragraph);
    }
    void appendText(const QString &chars);
    void flush();
    void placeContent();
    void applyParagraphFormat();
    void endParagraph();
    void pageBreak();
    void beginRow();
    void endCell();
    void endRow();
    void leaveTable();
    void finish();
    QTextCharFormat charFormat(const CharProps &props) const;
    QColor colour(int entry) const;

    const QByteArray &m_bytes;
    qsizetype m_pos;
    QTextDocument &m_doc;
    QTextCursor m_cursor;

    std::vector<GroupState> m_groups;
    std::vector<qsizetype> m_openBraces; // where each open group began
    qsizetype m_closedAt = -1;           // the brace that closed the document's group
    bool m_ignorable = false;            // \* came: the group is skipped unless read
    int m_fallbackLeft = 0;
    Problem m_problem = Problem::None;
    qsizetype m_problemAt = -1;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontEntry = -1;
    QString m_fontName;
    QList<QColor> m_colours; // invalid: automatic
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
    int m_defaultTab = DefaultTabTwips;

    QString m_pending; // text not yet inserted, all in m_pendingProps
    CharProps m_pendingProps;
    ParaProps m_paragraph; // the paragraph in hand, as its words have set it
    // Set when text has been inserted in the paragraph in hand; text still in m_pending does not
    // count yet.
    bool m_paragraphUsed = false;
    // A \page was read, and the next paragraph outside a row, or the next new table, is to begin a
    // page.
    bool m_breakPending = false;

    RowDefinition m_row;
    bool m_rowDefined = false; // \trowd came since the last \row
    // The last table begun, owned by the document. It stays set after its row has ended, so that
    // the next row can be added to it.
    QTextTable *m_table = nullptr;
    bool m_rowOpen = false;
    bool m_tableContinues = false; // nothing came between the last \row and now
    // Counts the \cell words of the row, so it may go past the table's last column.
    int m_cell = 0;
    bool m_cellOverflow = false; // more \cell than the row defines
};

void Reader::noteProblem(Problem problem, qsizetype at)
{
    // Later problems often follow from the first, so the first is the one to report.
    if (m_problem != Problem::None)
        return;
    m_problem = problem;
    m_problemAt = at;
}

void Reader::noteContent()
{
    // Content counts as too late only when the document's own group has closed and no other is
    // open; the offset reported is that of the closing brace.
    if (m_openBraces.empty() && m_closedAt >= 0)
        noteProblem(Problem::ClosedEarly, m_closedAt);
}

void Reader::read()
{
    const qsizetype size = m_bytes.size();
    while (m_pos < size) {
        const char c = m_bytes.at(m_pos);
        switch (c) {
        case '{':
            // This has to come before openGroup, which records the new brace and would hide that
            // the document was already closed.
            noteContent();
            openGroup();
            ++m_pos;
            break;
        case '}':
            // closeGroup takes m_pos for the offset of the brace, so the position moves on only
            // afterwards; openGroup relies on the same.
            closeGroup();
            ++m_pos;
            break;
        case '\\':
            noteContent();
            ++m_pos;
            // A backslash may be the last byte.
            if (m_pos >= size)
                break;
            if (isLetter(m_bytes.at(m_pos)))
                controlWord();
            else
                controlSymbol(m_bytes.at(m_pos++));
            break;
        // These do not call noteContent, so line ends and zero bytes after the last brace do not
        // make the text damaged.
        case '\r':
        case '\n':
        case '\0':
            ++m_pos; // line ends in the file are not text
            break;
        case '\t':
            noteContent();
            ++m_pos;
            text(QStringLiteral("\t"));
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                ++m_pos;
                break;
            }
            plainText();
            break;
        }
    }
    // The innermost group still open is named: in "{\rtf1 {\b x" it is the brace at offset 7, not
    // the one at 0.
    if (!m_openBraces.empty())
        noteProblem(Problem::Unclosed, m_openBraces.back());
    // This runs for a damaged text as well, so that what was read is kept with its formats.
    finish();
}

void Reader::openGroup()
{
    // A brace ends the reach of a \* and of the fallback characters, on opening and on closing.
    m_ignorable = false;
    m_fallbackLeft = 0;
    m_openBraces.push_back(m_pos);
    // With the outer state already there, groups 1 to 999 each get a copy of the state around
    // them. From the 1000th on they share the state of the 999th, which bounds the memory that
    // deep nesting can take.
    if (m_groups.size() < MaxGroupStates)
        m_groups.push_back(group());
}

void Reader::closeGroup()
{
    m_ignorable = false;
    m_fallbackLeft = 0;
    if (m_openBraces.empty()) {
        noteProblem(Problem::StrayBrace, m_pos);
        return;
    }
    // The counts tell whether the closing group had a state of its own: with 1000 braces open
    // there are 1000 states and none is popped; with 999 open there is one more state than braces.
    if (m_groups.size() > m_openBraces.size()) {
        // This has to be done before the pop, while the group's destination is still known.
        if (group().destination == Destination::FontTable && !m_fontName.isEmpty())
            addFont(); // an entry whose ";" is missing
        m_groups.pop_back();
    }
    m_openBraces.pop_back();
    if (m_openBraces.empty())
        m_closedAt = m_pos;
}

void Reader::controlSymbol(char c)
{
    if (c == '*') {
        // The mark waits for the next control word, where applyWord turns the group into a skipped
        // one; any other symbol or text takes it back.
        m_ignorable = true;
        return;
    }
    m_ignorable = false;
    if (c == '\'') {
        // Two hex digits make one character of the code page; anything else
        // is passed over.
        const int high = m_pos < m_bytes.size() ? hexValue(m_bytes.at(m_pos)) : -1;
        const int low = m_pos + 1 < m_bytes.size() ? hexValue(m_bytes.at(m_pos + 1)) : -1;
        if (high < 0 || low < 0)
            return;
        // The position moves only past two good digits; otherwise what follows the \' is read as
        // usual.
        m_pos += 2;
        text(QString(rt::charOfCp1252(static_cast<unsigned char>(high * 16 + low))));
        return;
    }
    // Any other symbol counts as one fallback character and has no effect of its own.
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(QString(QChar::fromLatin1(c)));
        break;
    case '~':
        text(QString(QChar::Nbsp));
        break;
    case '_':
        // U+2011 is a hyphen at which the line does not break.
        text(QString(QChar(0x2011)));
        break;
    // A backslash before a line end is a paragraph end. Of a CR LF pair it takes the CR, and read
    // passes over the LF, so one paragraph ends and not two.
    case '\r':
    case '\n':
        if (group().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break; // optional hyphens and other marks show nothing
    }
}

void Reader::controlWord()
{
    const qsizetype size = m_bytes.size();
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_bytes.at(m_pos)))
        ++m_pos;
    const QByteArray name = m_bytes.mid(start, m_pos - start);

    bool negative = false;
    // Without a digit after it, a minus is text and not a sign.
    if (m_pos + 1 < size && m_bytes.at(m_pos) == '-' && isDigit(m_bytes.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    bool hasParameter = false;
    double value = 0;
    while (m_pos < size && isDigit(m_bytes.at(m_pos))) {
        hasParameter = true;
        // Capped at every digit, so a long row of digits cannot carry the whole part past what an
        // int holds.
        value = std::min(value * 10 + (m_bytes.at(m_pos) - '0'), double(MaxParameter));
        ++m_pos;
    }
    // Our own writer gives label sizes with decimals ("\cellx2674.5"); the
    // fraction belongs to the number and must not show as text.
    if (hasParameter && m_pos + 1 < size && m_bytes.at(m_pos) == '.' &&
        isDigit(m_bytes.at(m_pos + 1))) {
        ++m_pos;
        double scale = 0.1;
        while (m_pos < size && isDigit(m_bytes.at(m_pos))) {
            value += (m_bytes.at(m_pos) - '0') * scale;
            scale /= 10;
            ++m_pos;
        }
    }
    // Only one space belongs to the word; any more are text.
    if (m_pos < size && m_bytes.at(m_pos) == ' ')
        ++m_pos;
    // A size such as 2674.5 becomes 2675, halves going away from zero.
    const int parameter = int(std::lround(negative ? -value : value));

    // This comes before the fallback test, because the data must be jumped over even where words
    // are being dropped: a brace byte within it would otherwise open or close a group.
    if (name == "bin") {
        // Binary data of that many bytes follows, never as text.
        m_ignorable = false;
        // A count larger than what is left stops at the end of the bytes, and a negative one skips
        // nothing.
        m_pos = std::min(size, m_pos + std::max(0, parameter));
        return;
    }
    // A whole control word, with its parameter, counts as one fallback character.
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        m_ignorable = false;
        return;
    }
    applyWord(name, hasParameter, parameter);
}

void Reader::applyWord(const QByteArray &name, bool hasParameter, int parameter)
{
    // The flag is copied and cleared first, so each of the returns below leaves it clear for the
    // next word.
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    GroupState &state = group();
    // Nothing inside a skipped group can bring it back; only its closing brace does, by restoring
    // the state around it.
    if (state.destination == Destination::Skipped)
        return;
    // None of the optional destinations is read.
    if (ignorable) {
        state.destination = Destination::Skipped;
        return;
    }
    const auto found = words().constFind(name);
    // An unknown word changes nothing, and the text of its group is still shown.
    if (found == words().constEnd())
        return;
    const WordInfo &info = *found;
    if (info.word == Word::SkippedDestination) {
        state.destination = Destination::Skipped;
        return;
    }
    if (info.word == Word::FallbackCount) {
        state.fallbackChars = std::max(0, parameter);
        return;
    }
    if (info.word == Word::Unicode) {
        int code = parameter;
        if (code < 0)
            code += 65536;
        if (hasParameter && code > 0 && code <= 0xFFFF)
            text(QString(QChar(char16_t(code))));
        // Set only after the call of text(), which would otherwise drop the character itself as
        // its own fallback. It is set even when the number gave no character.
        m_fallbackLeft = state.fallbackChars;
        return;
    }
    switch (state.destination) {
    case Destination::FontTable:
        if (info.word == Word::Font) {
            // The entry before this one had no ";", so its name is stored under the old number
            // before the number changes.
            if (!m_fontName.isEmpty())
                addFont();
            m_fontEntry = parameter;
        }
        return;
    case Destination::ColourTable:
        if (info.word == Word::Red)
            m_red = parameter;
        else if (info.word == Word::Green)
            m_green = parameter;
        else if (info.word == Word::Blue)
            m_blue = parameter;
        else
            return;
        // Reached for the three component words only. It keeps \red0\green0\blue0; as black, apart
        // from an entry with no components, which is automatic.
        m_colourGiven = true;
        return;
    case Destination::Text:
        applyTextWord(info, hasParameter, parameter);
        return;
    case Destination::Skipped:
        return;
    }
}

void Reader::applyTextWord(const WordInfo &info, bool hasParameter, int parameter)
{
    GroupState &state = group();
    // \b and \b1 turn the property on, \b0 off.
    const bool on = !hasParameter || parameter != 0;
    switch (info.word) {
    case Word::Par:
    case Word::Sect:
        endParagraph();
        break;
    case Word::Line:
        // A line separator breaks the line inside the paragraph, so tab stops and alignment carry
        // on after it.
        appendText(QString(QChar::LineSeparator));
        break;
    case Word::Tab:
        appendText(QStringLiteral("\t"));
        break;
    case Word::Character:
        appendText(QString(QChar(info.character)));
        break;
    case Word::Page:
        pageBreak();
        break;
    case Word::Pard:
        editParagraph([](ParaProps &p) { p = ParaProps{}; });
        break;
    case Word::Plain:
        // Character words need no flush: appendText compares the properties when the next text
        // comes, and \b\b0 with nothing between them does not split the run.
        state.chars = CharProps{};
        break;
    case Word::Font:
        state.chars.font = parameter;
        break;
    case Word::FontSize:
        // A missing, zero or negative size gives 12 points again.
        state.chars.halfPoints = parameter > 0 ? parameter : DefaultHalfPoints;
        break;
    case Word::Fore:
        state.chars.fore = parameter;
        break;
    case Word::Back:
        state.chars.back = parameter;
        break;
    case Word::Bold:
        state.chars.bold = on;
        break;
    case Word::Italic:
        state.chars.italic = on;
        break;
    case Word::Underline:
        state.chars.underline = on;
        break;
    case Word::UnderlineNone:
        state.chars.underline = false;
        break;
    case Word::DefaultFont:
        m_defaultFont = parameter;
        break;
    case Word::DefaultTab:
        // A zero or negative distance is passed over. The last good one holds for the whole
        // document, as readInto sets it after reading.
        if (parameter > 0)
            m_defaultTab = parameter;
        break;
    case Word::TabStop:
    case Word::BarTab: {
        const double position = pixelsOf(parameter);
        editParagraph([&](ParaProps &p) {
            // Asked of each of the two records in turn, so the stop gets the type that record was
            // waiting with.
            const QTextOption::TabType type =
                info.word == Word::BarTab ? QTextOption::LeftTab : p.nextTabType;
            QTextOption::Tab tab(position, type);
            if (type == QTextOption::DelimiterTab)
                tab.delimiter = u'.';
            p.tabs.append(tab);
            // The type serves one stop only: in \tqr\tx1440\tx2880 the first stop is a right one
            // and the second a left one.
            p.nextTabType = QTextOption::LeftTab;
        });
        break;
    }
    case Word::RightTab:
        editParagraph([](ParaProps &p) { p.nextTabType = QTextOption::RightTab; });
        break;
    case Word::CentreTab:
        editParagraph([](ParaProps &p) { p.nextTabType = QTextOption::CenterTab; });
        break;
    case Word::DecimalTab:
        editParagraph([](ParaProps &p) { p.nextTabType = QTextOption::DelimiterTab; });
        break;
    case Word::LeftIndent:
        editParagraph([&](ParaProps &p) { p.leftIndent = parameter; });
        break;
    case Word::RightIndent:
        editParagraph([&](ParaProps &p) { p.rightIndent = parameter; });
        break;
    case Word::FirstIndent:
        editParagraph([&](ParaProps &p) { p.firstIndent = parameter; });
        break;
    case Word::AlignLeft:
        editParagraph([](ParaProps &p) { p.alignment = Qt::AlignLeft; });
        break;
    case Word::AlignRight:
        editParagraph([](ParaProps &p) { p.alignment = Qt::AlignRight; });
        break;
    case Word::AlignCentre:
        editParagraph([](ParaProps &p) { p.alignment = Qt::AlignHCenter; });
        break;
    case Word::AlignJustify:
        editParagraph([](ParaProps &p) { p.alignment = Qt::AlignJustify; });
        break;
    case Word::InTable:
        editParagraph([](ParaProps &p) { p.inTable = true; });
        break;
    case Word::BreakBefore:
        editParagraph([](ParaProps &p) { p.breakBefore = true; });
        break;
    case Word::RowDefaults:
        // Pending text may still have to open a row, and beginRow takes that row's cells from
        // m_row, so it must be placed before the definition is replaced.
        flush();
        m_row = RowDefinition{};
        m_rowDefined = true;
        break;
    case Word::CellEdge:
        flush();
        // Edges beyond the 63rd are dropped; the text of such cells ends up in the last column
        // through placeContent.
        if (m_row.rightEdges.size() < std::size_t(MaxColumns))
            m_row.rightEdges.push_back(parameter);
        break;
    case Word::RowLeft:
        m_row.left = parameter;
        break;
    case Word::RowGap:
        m_row.gap = std::max(0, parameter);
        break;
    case Word::Cell:
        endCell();
        break;
    case Word::Row:
        endRow();
        break;
    case Word::FontTable:
        // Only this group's state changes, so its closing brace brings the text destination back.
        // Fonts of an earlier table are kept, while a new colour table starts empty.
        state.destination = Destination::FontTable;
        m_fontEntry = -1;
        m_fontName.clear();
        break;
    case Word::ColourTable:
        state.destination = Destination::ColourTable;
        m_colours.clear();
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
        break;
    default:
        break;
    }
}

void Reader::plainText()
{
    const qsizetype size = m_bytes.size();
    const qsizetype start = m_pos;
    while (m_pos < size) {
        const char c = m_bytes.at(m_pos);
        if (c == '\\' || c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20)
            break;
        ++m_pos;
    }
    const QString run = rt::fromCp1252(m_bytes.mid(start, m_pos - start));
    // Blanks after the last brace are no content, so a file that ends in spaces is not reported as
    // closed early.
    if (!isBlank(run))
        noteContent();
    text(run);
}

void Reader::text(const QString &chars)
{
    m_ignorable = false;
    QString rest = chars;
    if (m_fallbackLeft > 0) {
        const int dropped = std::min<qsizetype>(m_fallbackLeft, rest.size());
        rest.remove(0, dropped);
        m_fallbackLeft -= dropped;
    }
    if (rest.isEmpty())
        return;
    switch (group().destination) {
    case Destination::Text:
        appendText(rest);
        break;
    case Destination::FontTable:
        fontTableText(rest);
        break;
    case Destination::ColourTable:
        colourTableText(rest);
        break;
    case Destination::Skipped:
        break;
    }
}

void Reader::fontTableText(const QString &chars)
{
    // A name can come in several pieces, for example around a \'xx, so m_fontName is kept from one
    // call to the next until the ";".
    for (QChar c : chars) {
        if (c == u';')
            addFont();
        else
            m_fontName += c;
    }
}

void Reader::addFont()
{
    // A name with no \fN before it has no number and is dropped, but m_fontName is cleared either
    // way, so it cannot run into the next one.
    if (m_fontEntry >= 0)
        m_fonts.insert(m_fontEntry, m_fontName.trimmed());
    m_fontName.clear();
}

void Reader::colourTableText(const QString &chars)
{
    for (QChar c : chars) {
        // Spaces and other text between the components mean nothing here.
        if (c != u';')
            continue;
        // In {\colortbl;\red255\green0\blue0;} the first ";" makes the automatic entry 0, so red
        // is entry 1. Components out of range are brought to 0 or 255, as QColor would not be
        // valid with them.
        m_colours.append(m_colourGiven
                             ? QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                      std::clamp(m_blue, 0, 255))
                             : QColor());
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    }
}

QColor Reader::colour(int entry) const
{
    // Entry 0 is automatic whatever the table says, and a number past the end or below zero is
    // treated the same.
    return entry > 0 && entry < m_colours.size() ? m_colours.at(entry) : QColor();
}

QTextCharFormat Reader::charFormat(const CharProps &props) const
{
    QTextCharFormat format;
    // The default font is looked up when text is inserted, not when the word came, so \deff may
    // stand before the font table.
    const auto font = m_fonts.constFind(props.font >= 0 ? props.font : m_defaultFont);
    if (font != m_fonts.constEnd() && !font->isEmpty())
        format.setFontFamilies({*font});
    // Divided by 2.0 and not 2, so \fs23 gives 11.5 points.
    format.setFontPointSize(props.halfPoints / 2.0);
    if (props.bold)
        format.setFontWeight(QFont::Bold);
    if (props.italic)
        format.setFontItalic(true);
    if (props.underline)
        format.setFontUnderline(true);
    if (const QColor fore = colour(props.fore); fore.isValid())
        format.setForeground(fore);
    // The report's fields all give white as their background: on the white
    // page that is no background at all.
    if (const QColor back = colour(props.back); back.isValid() && back != QColor(Qt::white))
        format.setBackground(back);
    return format;
}

void Reader::appendText(const QString &chars)
{
    // A run is inserted as soon as text with other properties arrives, so "a{\b b}c" goes in as
    // three pieces.
    if (!m_pending.isEmpty() && m_pendingProps != group().chars)
        flush();
    // The properties are taken when a run begins; words that come later do not reach back to it.
    if (m_pending.isEmpty())
        m_pendingProps = group().chars;
    m_pending += chars;
}

void Reader::flush()
{
    // With nothing pending this must do nothing at all: placeContent could open a table row for a
    // paragraph that has no text.
    if (m_pending.isEmpty())
        return;
    // Placing may move the cursor to another cell or into a new table, so it comes before the
    // insertion.
    placeContent();
    m_cursor.insertText(m_pending, charFormat(m_pendingProps));
    m_pending.clear();
    m_paragraphUsed = true;
}

// Makes sure the cursor stands where the paragraph in hand goes: in a table
// cell when it is part of a row, else after any table.
void Reader::placeContent()
{
    if (m_rowOpen) {
        if (m_cellOverflow) {
            // A row with more cells than it defined gets a column for them.
            if (m_table->columns() < MaxColumns)
                m_table->appendColumns(1);
            // A third cell in a row of two has m_cell 2 and goes into the new third column. At 63
            // columns none is added and the last one is taken, where the text goes after what is
            // already there.
            const int column = std::min(m_cell, m_table->columns() - 1);
            m_cursor = m_table->cellAt(m_table->rows() - 1, column).lastCursorPosition();
            // The cursor now stands in the right cell, so more text for it needs no move until the
            // next \cell.
            m_cellOverflow = false;
        }
        return;
    }
    // The first text of a table paragraph opens its row, while text outside a table ends the run
    // of rows that could share one table.
    if (m_paragraph.inTable)
        beginRow();
    else
        m_tableContinues = false;
}

void Reader::applyParagraphFormat()
{
    QTextBlockFormat format;
    QList<QTextOption::Tab> tabs = m_paragraph.tabs;
    // Stops may be given in any order. The copy is sorted, not the paragraph's own list, and stops
    // at the same place keep the order they came in.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const QTextOption::Tab &a, const QTextOption::Tab &b) {
                         return a.position < b.position;
                     });
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    if (m_paragraph.leftIndent != 0)
        format.setLeftMargin(pixelsOf(m_paragraph.leftIndent));
    if (m_paragraph.rightIndent != 0)
        format.setRightMargin(pixelsOf(m_paragraph.rightIndent));
    if (m_paragraph.firstIndent != 0)
        format.setTextIndent(pixelsOf(m_paragraph.firstIndent));
    if (m_paragraph.alignment != Qt::AlignLeft)
        format.setAlignment(m_paragraph.alignment);
    // Inside a row the break keeps waiting, as a cell's paragraph is not to use it up; the first
    // paragraph after the table takes it.
    const bool breakHere = m_breakPending && !m_rowOpen;
    if (breakHere || m_paragraph.breakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (breakHere)
        m_breakPending = false;
    // This replaces the block's whole format, so what was left out above falls back to its
    // default.
    m_cursor.setBlockFormat(format);
}

void Reader::endParagraph()
{
    flush();
    // An empty paragraph opens a row only where a row was defined for it;
    // the one that follows a table's last row stands after the table.
    if (!m_rowOpen && m_paragraph.inTable && m_rowDefined)
        beginRow();
    // The paragraph belongs to a cell beyond the defined ones, but the cursor still stands in the
    // one before; without the move that cell would get this format and the new line.
    if (m_rowOpen && m_cellOverflow)
        placeContent();
    if (!m_rowOpen)
        m_tableContinues = false;
    applyParagraphFormat();
    // Empty formats are given outright, as the new block would otherwise take over those of the
    // paragraph just ended.
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // The next paragraph starts from the group's properties, so what an inner, closed group had
    // set is gone.
    m_paragraph = group().para;
    m_paragraphUsed = false;
}

void Reader::pageBreak()
{
    // Blanks that stand alone before the break separate it from the line
    // before; they are not text of the page that follows.
    if (!m_paragraphUsed && isBlank(m_pending))
        m_pending.clear();
    flush();
    if (m_rowOpen) {
        // A table row cannot be split over two pages: the break ends the
        // paragraph in the cell.
        endParagraph();
        return;
    }
    // An empty paragraph is not ended but becomes the first one on the new page.
    if (m_paragraphUsed)
        endParagraph();
    // Set after endParagraph, which would otherwise put the break before the paragraph that has
    // just ended. Two \page with nothing between them make one break.
    m_breakPending = true;
    m_tableContinues = false;
}

void Reader::beginRow()
{
    // A row without any \cellx still gets one column.
    const int columns = std::max<int>(1, int(m_row.rightEdges.size()));
    // A row joins the table above only when nothing came between, no page break is due and the
    // number of columns is the same. It then takes that table's column widths, even if its own
    // edges differ.
    if (m_table && m_tableContinues && !m_breakPending && m_table->columns() == columns) {
        m_table->appendRows(1);
    } else {
        // Text already stands in this paragraph, so it is finished first and the table begins on a
        // block of its own.
        if (m_paragraphUsed) {
            applyParagraphFormat();
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_paragraphUsed = false;
        }
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        // A row starts at its left edge, which is left of the margin by the
        // gap when the cells' texts are to stand on the margin.
        format.setLeftMargin(pixelsOf(m_row.left));
        QList<QTextLength> widths;
        int left = m_row.left;
        for (int right : m_row.rightEdges) {
            // Edges are positions and widths are their differences: \cellx1440\cellx4320 from a
            // left edge of 0 gives 96 and 192 pixels. An edge that does not lie to the right of
            // the one before gives a column of free width.
            widths.append(right > left
                              ? QTextLength(QTextLength::FixedLength, pixelsOf(right - left))
                              : QTextLength());
            left = right;
        }
        if (!widths.isEmpty())
            format.setColumnWidthConstraints(widths);
        // The table itself carries the break, and the flag is cleared so that the paragraph after
        // it does not break again.
        if (m_breakPending)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakPending = false;
        m_table = m_cursor.insertTable(1, columns, format);
    }
    const int row = m_table->rows() - 1;
    // The gap is between the cells' texts, not above or below them.
    for (int column = 0; column < m_table->columns(); ++column) {
        // The cell's present format is read first and only its padding changed, so its other
        // properties are kept.
        QTextTableCell cell = m_table->cellAt(row, column);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setLeftPadding(pixelsOf(m_row.gap));
        format.setRightPadding(pixelsOf(m_row.gap));
        format.setTopPadding(0);
        format.setBottomPadding(0);
        cell.setFormat(format);
    }
    m_rowOpen = true;
    // It stays false until endRow sets it, so a row left without its \row is not continued.
    m_tableContinues = false;
    m_cell = 0;
    m_cellOverflow = false;
    m_cursor = m_table->cellAt(row, 0).firstCursorPosition();
}

void Reader::endCell()
{
    flush();
    // An empty first cell has no text to open the row, so the row is opened here.
    if (!m_rowOpen)
        beginRow();
    // In an empty cell beyond the defined ones the cursor still stands in the cell before, whose
    // format must not be overwritten; such a cell adds no column either.
    if (!m_cellOverflow)
        applyParagraphFormat();
    ++m_cell;
    // In a row of two, the first \cell moves the cursor to column 1 and the second sets the
    // overflow flag. The column is added only if text or a \par follows before \row.
    if (m_cell < m_table->columns())
        m_cursor = m_table->cellAt(m_table->rows() - 1, m_cell).firstCursorPosition();
    else
        m_cellOverflow = true;
    m_paragraph = group().para;
    m_paragraphUsed = false;
}

void Reader::endRow()
{
    // Blanks between the last \cell and \row would otherwise count as text of one more cell and
    // add a column.
    if (isBlank(m_pending))
        m_pending.clear();
    flush();
    // Cleared even when no row is open. The cells in m_row stay, so a later row may use them
    // without a new \trowd.
    m_rowDefined = false;
    if (!m_rowOpen)
        return;
    leaveTable();
    // Now the next row may join this table, until other content comes between.
    m_tableContinues = true;
}

void Reader::leaveTable()
{
    m_rowOpen = false;
    m_cellOverflow = false;
    // Qt keeps a block after every table, so the step from the table's last position leads to
    // where the text goes on.
    m_cursor = m_table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_paragraph = group().para;
    m_paragraphUsed = false;
}

void Reader::finish()
{
    flush();
    // The text ended without a \row.
    if (m_rowOpen)
        leaveTable();
    // The last paragraph had no \par to end it, so its format is set here; there is then no empty
    // block to take away.
    if (m_paragraphUsed) {
        applyParagraphFormat();
        return;
    }
    // The last line end ends the last paragraph; it does not start one more.
    const QTextBlock last = m_doc.lastBlock();
    const QTextBlock before = last.previous();
    // A block's length counts its end mark, so 1 means empty. The block stays if it holds text, is
    // the only one, or follows a table, which cannot be the last thing in a document.
    if (last.length() > 1 || !before.isValid() || QTextCursor(before).currentTable() != nullptr)
        return;
    QTextCursor cursor(last);
    cursor.deletePreviousChar();
}

QString position(const QByteArray &bytes, qsizetype offset)
{
    // (A search from -1 would start at the end.)
    const qsizetype lineStart = offset > 0 ? bytes.lastIndexOf('\n', offset - 1) + 1 : 0;
    const qsizetype line = bytes.left(lineStart).count('\n') + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

enum class Outcome { Read, NotRichText, Damaged };

Outcome readInto(const QByteArray &bytes, QTextDocument &doc, QString *detail)
{
    // Switching undo off drops the history and keeps the loading out of it; both ways out put the
    // caller's setting back.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(pixelsOf(DefaultTabTwips));
    doc.setDefaultTextOption(option);

    qsizetype start = 0;
    // White space before the first brace is allowed. start is handed on, not cut away, so that
    // offsets in messages count from the beginning of the bytes.
    while (start < bytes.size() && QChar::isSpace(uchar(bytes.at(start))))
        ++start;
    if (!bytes.mid(start).startsWith("{\\rtf")) {
        doc.setUndoRedoEnabled(undo);
        return Outcome::NotRichText;
    }

    Reader reader(bytes, start, doc);
    {
        // One edit, so the document is laid out once, when it is complete.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        reader.read();
        edit.endEditBlock();
    }
    // \deftab is known only after the reading, so the distance set before is replaced here.
    option.setTabStopDistance(pixelsOf(reader.defaultTab()));
    doc.setDefaultTextOption(option);
    doc.setUndoRedoEnabled(undo);

    if (reader.problem() == Reader::Problem::None)
        return Outcome::Read;
    const QString at = position(bytes, reader.problemAt());
    switch (reader.problem()) {
    case Reader::Problem::None:
        break;
    case Reader::Problem::Unclosed:
        *detail = QStringLiteral("the group opened at %1 is not closed").arg(at);
        break;
    case Reader::Problem::StrayBrace:
        *detail = QStringLiteral("the brace at %1 closes no group").arg(at);
        break;
    case Reader::Problem::ClosedEarly:
        *detail =
            QStringLiteral("the document is closed at %1, before the end of its text").arg(at);
        break;
    }
    return Outcome::Damaged;
}

} // namespace

bool readRichText(const QByteArray &bytes, QTextDocument &doc, QString *error)
{
    QString detail;
    const Outcome outcome = readInto(bytes, doc, &detail);
    if (outcome == Outcome::Read)
        return true;
    if (error)
        *error = outcome == Outcome::NotRichText
                     ? QStringLiteral("This is not Rich Text: it does not begin with {\\rtf.")
                     : QStringLiteral("This Rich Text is damaged: %1.").arg(detail);
    return false;
}

bool loadRichTextFile(const QString &path, QTextDocument &doc, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The former text is cleared here because readInto, which does it otherwise, is not
        // reached.
        doc.clear();
        return fail(
            QStringLiteral("The file %1 cannot be opened: %2.").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // readAll can return part of a file after a failure, so the error state is asked before the
    // bytes are used.
    if (file.error() != QFileDevice::NoError) {
        doc.clear();
        return fail(
            QStringLiteral("The file %1 cannot be read: %2.").arg(path, file.errorString()));
    }
    QString detail;
    switch (readInto(bytes, doc, &detail)) {
    case Outcome::Read:
        return true;
    case Outcome::NotRichText:
        return fail(QStringLiteral("The file %1 is not Rich Text: it does not begin with {\\rtf.")
                        .arg(path));
    case Outcome::Damaged:
        return fail(QStringLiteral("The file %1 is damaged: %2.").arg(path, detail));
    }
    return false;
}

} // namespace gui
