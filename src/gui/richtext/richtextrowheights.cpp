#include "gui/richtext/richtextrowheights.h"

#include "gui/richtext/richtextstate.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gui::richtext {

namespace {

// No row is taller than the longest paper there is, whatever a text asks.
constexpr int MaxRowTwips = 32767;

} // namespace

void RowHeights::note(QTextTable &table, int row, int twips)
{
    if (twips != 0)
        m_rows.push_back({&table, row, twips});
}

void RowHeights::apply(QTextDocument &doc)
{
    if (m_rows.empty())
        return;
    // Every row is measured before any is changed: a cell's lines do not
    // depend on the room below another's, and the layout is then redone once.
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    std::vector<std::pair<QTextTableCell, double>> room;
    for (const Noted &n : m_rows) {
        if (!n.table || n.row >= n.table->rows())
            continue;
        const double wanted = pixelsOf(std::min(std::abs(n.twips), MaxRowTwips));
        for (int column = 0; column < n.table->columns(); ++column) {
            const QTextTableCell cell = n.table->cellAt(n.row, column);
            if (cell.row() != n.row || cell.column() != column)
                continue;
            const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
            const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
            room.emplace_back(cell, std::max(0.0, wanted - (last.bottom() - first.top())));
        }
    }
    m_rows.clear();
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    for (auto &[cell, below] : room) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBottomPadding(below);
        cell.setFormat(format);
    }
    edit.endEditBlock();
}

} // namespace gui::richtext
