#include "gui/richtext/richtextdocument.h"

#include "gui/richtext/richtextformats.h"
#include "gui/richtext/richtextscan.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace gui::richtext {

DocumentBuilder::DocumentBuilder(QTextDocument &doc, const FontTable &fonts,
                                 const ColourTable &colours)
    : m_doc(doc), m_fonts(fonts), m_colours(colours), m_cursor(&doc)
{
}

void DocumentBuilder::appendText(const QString &chars, const CharProps &props)
{
    if (!m_pending.isEmpty() && m_pendingProps != props)
        flush();
    if (m_pending.isEmpty())
        m_pendingProps = props;
    m_pending += chars;
}

void DocumentBuilder::flush()
{
    if (m_pending.isEmpty())
        return;
    placeContent();
    m_cursor.insertText(m_pending, charFormat(m_pendingProps, m_fonts, m_colours));
    m_pending.clear();
    m_paragraphUsed = true;
}

void DocumentBuilder::editParagraph(const ParagraphEdit &edit)
{
    flush();
    edit(m_paragraph);
}

// Makes sure the cursor stands where the paragraph in hand goes: in a table
// cell when it is part of a row, else after any table.
void DocumentBuilder::placeContent()
{
    if (m_rowOpen) {
        if (m_cellOverflow) {
            // A row with more cells than it defined gets a column for them.
            if (m_table->columns() < MaxColumns)
                m_table->appendColumns(1);
            const int column = std::min(m_cell, m_table->columns() - 1);
            m_cursor = m_table->cellAt(m_table->rows() - 1, column).lastCursorPosition();
            m_cellOverflow = false;
        }
        return;
    }
    if (m_paragraph.inTable)
        beginRow();
    else
        m_tableContinues = false;
}

void DocumentBuilder::applyParagraphFormat()
{
    QTextBlockFormat format = blockFormat(m_paragraph);
    // A break that waits for the next paragraph goes to one outside a table row.
    if (m_breakPending && !m_rowOpen) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakPending = false;
    }
    m_cursor.setBlockFormat(format);
}

void DocumentBuilder::insertParagraphEnd()
{
    applyParagraphFormat();
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void DocumentBuilder::startParagraph(const ParaProps &next)
{
    m_paragraph = next;
    m_paragraphUsed = false;
}

void DocumentBuilder::endParagraph(const ParaProps &next)
{
    flush();
    // An empty paragraph opens a row only where a row was defined for it;
    // the one that follows a table's last row stands after the table.
    if (!m_rowOpen && m_paragraph.inTable && m_rowDefined)
        beginRow();
    if (m_rowOpen && m_cellOverflow)
        placeContent();
    if (!m_rowOpen)
        m_tableContinues = false;
    insertParagraphEnd();
    startParagraph(next);
}

void DocumentBuilder::pageBreak(const ParaProps &next)
{
    // Blanks that stand alone before the break separate it from the line
    // before; they are not text of the page that follows.
    if (!m_paragraphUsed && isBlank(m_pending))
        m_pending.clear();
    flush();
    if (m_rowOpen) {
        // A table row cannot be split over two pages: the break ends the
        // paragraph in the cell.
        endParagraph(next);
        return;
    }
    if (m_paragraphUsed)
        endParagraph(next);
    m_breakPending = true;
    m_tableContinues = false;
}

void DocumentBuilder::defineRow()
{
    flush();
    m_row = RowDefinition{};
    m_rowDefined = true;
}

void DocumentBuilder::addCellEdge(int twips)
{
    flush();
    if (m_row.rightEdges.size() < std::size_t(MaxColumns))
        m_row.rightEdges.push_back(twips);
}

void DocumentBuilder::setRowLeft(int twips)
{
    m_row.left = twips;
}

void DocumentBuilder::setRowGap(int twips)
{
    m_row.gap = std::max(0, twips);
}

void DocumentBuilder::setRowHeight(int twips)
{
    m_row.height = twips;
}

void DocumentBuilder::beginRow()
{
    const int columns = std::max<int>(1, int(m_row.rightEdges.size()));
    if (m_table && m_tableContinues && !m_breakPending && m_table->columns() == columns) {
        m_table->appendRows(1);
    } else {
        if (m_paragraphUsed) {
            insertParagraphEnd();
            m_paragraphUsed = false;
        }
        m_table = m_cursor.insertTable(1, columns, tableFormat(m_row, m_breakPending));
        m_breakPending = false;
    }
    const int row = m_table->rows() - 1;
    padRowCells(*m_table, row, m_row.gap);
    m_rowOpen = true;
    m_tableContinues = false;
    m_cell = 0;
    m_cellOverflow = false;
    m_cursor = m_table->cellAt(row, 0).firstCursorPosition();
}

void DocumentBuilder::endCell(const ParaProps &next)
{
    flush();
    if (!m_rowOpen)
        beginRow();
    if (!m_cellOverflow)
        applyParagraphFormat();
    ++m_cell;
    if (m_cell < m_table->columns())
        m_cursor = m_table->cellAt(m_table->rows() - 1, m_cell).firstCursorPosition();
    else
        m_cellOverflow = true;
    startParagraph(next);
}

void DocumentBuilder::endRow(const ParaProps &next)
{
    if (isBlank(m_pending))
        m_pending.clear();
    flush();
    m_rowDefined = false;
    if (!m_rowOpen)
        return;
    m_rowHeights.note(*m_table, m_table->rows() - 1, m_row.height);
    leaveTable(next);
    m_tableContinues = true;
}

void DocumentBuilder::leaveTable(const ParaProps &next)
{
    m_rowOpen = false;
    m_cellOverflow = false;
    m_cursor = m_table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    startParagraph(next);
}

void DocumentBuilder::finish(const ParaProps &next)
{
    flush();
    if (m_rowOpen)
        leaveTable(next);
    if (m_paragraphUsed) {
        applyParagraphFormat();
        return;
    }
    // The last line end ends the last paragraph; it does not start one more.
    const QTextBlock last = m_doc.lastBlock();
    const QTextBlock before = last.previous();
    if (last.length() > 1 || !before.isValid() || QTextCursor(before).currentTable() != nullptr)
        return;
    QTextCursor cursor(last);
    cursor.deletePreviousChar();
}

} // namespace gui::richtext
