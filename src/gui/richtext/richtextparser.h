#pragma once
// Walks the bytes of a Rich Text: groups and what each restores, control
// words and symbols, and plain text, which goes to the destination of its
// group: the document, the font or colour table, or nowhere.
#include "gui/richtext/richtextdocument.h"
#include "gui/richtext/richtextproperties.h"
#include "gui/richtext/richtextstate.h"
#include "gui/richtext/richtexttables.h"
#include "gui/richtext/richtextwords.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QTextDocument;

namespace gui::richtext {

class Parser {
public:
    enum class Problem { None, Unclosed, StrayBrace, ClosedEarly };

    // Reads bytes from start, where the document's group opens, into doc.
    Parser(const QByteArray &bytes, qsizetype start, QTextDocument &doc);

    void read();
    // Reads on for about so many bytes; true once the end has been read.
    bool readSome(qsizetype bytes);
    qsizetype position() const { return m_pos; }

    // The first damage found, and the offset of the brace it concerns.
    Problem problem() const { return m_problem; }
    qsizetype problemAt() const { return m_problemAt; }
    int defaultTab() const { return m_defaultTab; } // twips
    // Gives the table rows read so far their heights (outside an edit).
    void applyRowHeights() { m_document.applyRowHeights(); }

private:
    GroupState &group() { return m_groups.back(); }
    void noteProblem(Problem problem, qsizetype at);
    void noteContent();

    void openGroup();
    void closeGroup();
    void controlSymbol(char c);
    void controlWord();
    void applyWord(const QByteArray &name, bool hasParameter, int parameter);
    void applyColourWord(Word word, int parameter);
    void applyTextWord(const WordInfo &info, bool hasParameter, int parameter);
    void plainText();
    void text(const QString &chars);
    void appendText(const QString &chars);
    void editParagraph(const ParagraphEdit &edit);

    const QByteArray &m_bytes;
    qsizetype m_pos;

    std::vector<GroupState> m_groups;
    std::vector<qsizetype> m_openBraces; // where each open group began
    qsizetype m_closedAt = -1;           // the brace that closed the document's group
    bool m_ignorable = false;            // \* came: the group is skipped unless read
    int m_fallbackLeft = 0;
    Problem m_problem = Problem::None;
    qsizetype m_problemAt = -1;
    bool m_finished = false;

    FontTable m_fonts;
    ColourTable m_colours;
    int m_defaultTab = DefaultTabTwips;
    DocumentBuilder m_document; // after the tables, which it refers to
};

} // namespace gui::richtext
