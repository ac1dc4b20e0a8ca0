#include "gui/richtext/richtextparser.h"

#include "gui/richtext/richtextscan.h"
#include "runtime/cp1252.h"

#include <algorithm>

namespace gui::richtext {
namespace {

constexpr std::size_t MaxGroupStates = 1000; // deeper groups only count their braces

} // namespace

// The state pushed here is never popped, so group() has one to answer even before the first brace
// and after the last.
Parser::Parser(const QByteArray &bytes, qsizetype start, QTextDocument &doc)
    : m_bytes(bytes), m_pos(start), m_document(doc, m_fonts, m_colours)
{
    m_groups.push_back(GroupState{}); // outside the document's own group
}

// Only the first problem is kept, since later ones often follow from it.
void Parser::noteProblem(Problem problem, qsizetype at)
{
    if (m_problem != Problem::None)
        return;
    m_problem = problem;
    m_problemAt = at;
}

// Called before anything that counts as content, to notice text that goes on after the outermost
// group has closed.
void Parser::noteContent()
{
    if (m_openBraces.empty() && m_closedAt >= 0)
        noteProblem(Problem::ClosedEarly, m_closedAt);
}

void Parser::read()
{
    readSome(m_bytes.size());
}

// At least one byte is asked for, so a call with zero or less still moves on and a loop that waits
// for true comes to an end.
bool Parser::readSome(qsizetype bytes)
{
    const qsizetype size = m_bytes.size();
    if (m_finished)
        return true;
    // Whole tokens only: the last one read may end past the stop.
    const qsizetype stop = std::min(size, m_pos + std::max<qsizetype>(bytes, 1));
    while (m_pos < stop) {
        const char c = m_bytes.at(m_pos);
        switch (c) {
        case '{':
            noteContent();
            // The position moves on only after the call, because openGroup records it as the place
            // of the brace; closeGroup relies on the same order.
            openGroup();
            ++m_pos;
            break;
        case '}':
            closeGroup();
            ++m_pos;
            break;
        case '\\':
            noteContent();
            ++m_pos;
            // A backslash may be the last byte, with nothing after it to look at.
            if (m_pos >= size)
                break;
            if (isLetter(m_bytes.at(m_pos)))
                controlWord();
            else
                controlSymbol(m_bytes.at(m_pos++));
            break;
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
    if (m_pos < size)
        return false;
    // The innermost open brace is the one reported: in "{\rtf1 {abc" that is offset 7, not 0.
    if (!m_openBraces.empty())
        noteProblem(Problem::Unclosed, m_openBraces.back());
    m_document.finish(group().para);
    m_finished = true;
    return true;
}

void Parser::openGroup()
{
    // A brace ends both a waiting \* and any fallback characters still to be dropped.
    m_ignorable = false;
    m_fallbackLeft = 0;
    m_openBraces.push_back(m_pos);
    // At the limit a deeper group gets no state of its own and shares the innermost one kept, so
    // its changes outlast it.
    if (m_groups.size() < MaxGroupStates)
        m_groups.push_back(group());
}

void Parser::closeGroup()
{
    m_ignorable = false;
    m_fallbackLeft = 0;
    if (m_openBraces.empty()) {
        noteProblem(Problem::StrayBrace, m_pos);
        return;
    }
    // Tells whether this group has a state of its own. With 1000 states and 1000 open braces the
    // closing one has none and nothing is popped; at the next, 1000 states stand against 999
    // braces and one goes.
    if (m_groups.size() > m_openBraces.size()) {
        if (group().destination == Destination::FontTable)
            m_fonts.closeEntry();
        m_groups.pop_back();
    }
    m_openBraces.pop_back();
    if (m_openBraces.empty())
        m_closedAt = m_pos;
}

void Parser::controlSymbol(char c)
{
    // The mark holds for the word right after it; whatever else comes between clears it.
    if (c == '*') {
        m_ignorable = true;
        return;
    }
    m_ignorable = false;
    // This comes before the fallback check because text() counts the character itself; checking
    // first would count it apart from its digits, which would then show as text.
    if (c == '\'') {
        // Two hex digits make one character of the code page; anything else
        // is passed over.
        if (const int byte = scanHexByte(m_bytes, m_pos); byte >= 0)
            text(QString(rt::charOfCp1252(static_cast<unsigned char>(byte))));
        return;
    }
    // Any other symbol, an escaped brace included, counts as one fallback character.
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
        text(QString(QChar(0x2011)));
        break;
    case '\r':
    case '\n':
        if (group().destination == Destination::Text)
            m_document.endParagraph(group().para);
        break;
    default:
        break; // optional hyphens and other marks show nothing
    }
}

void Parser::controlWord()
{
    const ControlWord word = scanControlWord(m_bytes, m_pos);
    // Handled ahead of the fallback check, so that the data is jumped over even there. A negative
    // length counts as none, and one too long stops at the end of the bytes.
    if (word.name == "bin") {
        // Binary data of that many bytes follows, never as text.
        m_ignorable = false;
        m_pos = std::min(m_bytes.size(), m_pos + std::max(0, word.parameter));
        return;
    }
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        m_ignorable = false;
        return;
    }
    applyWord(word.name, word.hasParameter, word.parameter);
}

void Parser::applyWord(const QByteArray &name, bool hasParameter, int parameter)
{
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    GroupState &state = group();
    // Groups inside a skipped one copy its destination, so everything down to its closing brace is
    // passed over.
    if (state.destination == Destination::Skipped)
        return;
    // None of the optional destinations is read.
    if (ignorable) {
        state.destination = Destination::Skipped;
        return;
    }
    // An unknown word is ignored by itself; the text of its group is still read.
    const auto found = words().constFind(name);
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
        // Codes may be written as signed 16-bit numbers: -3913 stands for 61623. Zero and values
        // out of range place no character, yet their fallback is still dropped.
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        if (hasParameter && code > 0 && code <= 0xFFFF)
            text(QString(QChar(char16_t(code))));
        m_fallbackLeft = state.fallbackChars;
        return;
    }
    switch (state.destination) {
    case Destination::FontTable:
        if (info.word == Word::Font)
            m_fonts.startEntry(parameter);
        return;
    case Destination::ColourTable:
        applyColourWord(info.word, parameter);
        return;
    case Destination::Text:
        applyTextWord(info, hasParameter, parameter);
        return;
    case Destination::Skipped:
        return;
    }
}

void Parser::applyColourWord(Word word, int parameter)
{
    if (word == Word::Red)
        m_colours.setRed(parameter);
    else if (word == Word::Green)
        m_colours.setGreen(parameter);
    else if (word == Word::Blue)
        m_colours.setBlue(parameter);
}

void Parser::applyTextWord(const WordInfo &info, bool hasParameter, int parameter)
{
    GroupState &state = group();
    if (applyCharacterWord(state.chars, info.word, hasParameter, parameter))
        return;
    if (const ParagraphEdit edit = paragraphEdit(info.word, parameter)) {
        editParagraph(edit);
        return;
    }
    switch (info.word) {
    case Word::Par:
    case Word::Sect:
        m_document.endParagraph(state.para);
        break;
    case Word::Line:
        appendText(QString(QChar::LineSeparator));
        break;
    case Word::Tab:
        appendText(QStringLiteral("\t"));
        break;
    case Word::Character:
        appendText(QString(QChar(info.character)));
        break;
    case Word::Page:
        m_document.pageBreak(state.para);
        break;
    case Word::DefaultFont:
        m_fonts.setDefault(parameter);
        break;
    case Word::DefaultTab:
        if (parameter > 0)
            m_defaultTab = parameter;
        break;
    case Word::RowDefaults:
        m_document.defineRow();
        break;
    case Word::CellEdge:
        m_document.addCellEdge(parameter);
        break;
    case Word::RowLeft:
        m_document.setRowLeft(parameter);
        break;
    case Word::RowGap:
        m_document.setRowGap(parameter);
        break;
    case Word::RowHeight:
        m_document.setRowHeight(parameter);
        break;
    case Word::Cell:
        m_document.endCell(state.para);
        break;
    case Word::Row:
        m_document.endRow(state.para);
        break;
    case Word::FontTable:
        state.destination = Destination::FontTable;
        m_fonts.begin();
        break;
    case Word::ColourTable:
        state.destination = Destination::ColourTable;
        m_colours.begin();
        break;
    default:
        break;
    }
}

void Parser::plainText()
{
    const QString run = rt::fromCp1252(scanPlainRun(m_bytes, m_pos));
    // Blanks alone after the closing brace, such as trailing spaces, are not taken for more text.
    if (!isBlank(run))
        noteContent();
    text(run);
}

void Parser::text(const QString &chars)
{
    m_ignorable = false;
    QString rest = chars;
    if (m_fallbackLeft > 0) {
        // The count may run over several pieces: with 3 left, "ab" is dropped whole and 1 remains
        // for the next; with 1 left, "?abc" becomes "abc".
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
        m_fonts.text(rest);
        break;
    case Destination::ColourTable:
        m_colours.text(rest);
        break;
    case Destination::Skipped:
        break;
    }
}

void Parser::appendText(const QString &chars)
{
    m_document.appendText(chars, group().chars);
}

// A paragraph word sets the paragraph in hand and what the group restores.
void Parser::editParagraph(const ParagraphEdit &edit)
{
    // Both are needed: a change made in an inner group still holds for the paragraph in hand after
    // that group closes, while a paragraph started later takes the outer group's copy.
    m_document.editParagraph(edit);
    edit(group().para);
}

} // namespace gui::richtext
