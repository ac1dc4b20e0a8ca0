#pragma once
// Builds the QTextDocument as the reader hands it text and the words that
// shape it: runs of text in their character formats, paragraphs, page breaks,
// and table rows with their cells. Consecutive rows of the same number of
// cells make one table.
//
// Several calls take next: the properties the paragraph that follows starts
// with, which are those of the group being read.
#include "gui/richtext/richtextproperties.h"
#include "gui/richtext/richtextrowheights.h"
#include "gui/richtext/richtextstate.h"
#include "gui/richtext/richtexttables.h"

#include <QString>
#include <QTextCursor>

class QTextDocument;
class QTextTable;

namespace gui::richtext {

class DocumentBuilder {
public:
    // The tables are read as characters are placed, so a text may refer to
    // entries defined after it.
    DocumentBuilder(QTextDocument &doc, const FontTable &fonts, const ColourTable &colours);

    void appendText(const QString &chars, const CharProps &props);
    // Places the text not yet placed.
    void flush();
    // Changes the paragraph in hand; the text before the change keeps the
    // paragraph as it was.
    void editParagraph(const ParagraphEdit &edit);
    void endParagraph(const ParaProps &next);
    void pageBreak(const ParaProps &next);

    void defineRow(); // \trowd
    void addCellEdge(int twips);
    void setRowLeft(int twips);
    void setRowGap(int twips);
    void setRowHeight(int twips);
    void endCell(const ParaProps &next);
    void endRow(const ParaProps &next);

    // At the end of the text: closes what is open and drops the empty
    // paragraph after the last line end.
    void finish(const ParaProps &next);
    // The rows ended so far take the heights their definitions give; the
    // document must not be in an edit (the rows' lines are measured).
    void applyRowHeights() { m_rowHeights.apply(m_doc); }

private:
    void placeContent();
    void applyParagraphFormat();
    void insertParagraphEnd();
    void beginRow();
    void leaveTable(const ParaProps &next);
    void startParagraph(const ParaProps &next);

    QTextDocument &m_doc;
    const FontTable &m_fonts;
    const ColourTable &m_colours;
    QTextCursor m_cursor;

    QString m_pending; // text not yet inserted, all in m_pendingProps
    CharProps m_pendingProps;
    ParaProps m_paragraph; // the paragraph in hand, as its words have set it
    bool m_paragraphUsed = false;
    bool m_breakPending = false;

    RowDefinition m_row;
    bool m_rowDefined = false; // \trowd came since the last \row
    QTextTable *m_table = nullptr;
    bool m_rowOpen = false;
    bool m_tableContinues = false; // nothing came between the last \row and now
    int m_cell = 0;
    bool m_cellOverflow = false; // more \cell than the row defines
    RowHeights m_rowHeights;
};

} // namespace gui::richtext
