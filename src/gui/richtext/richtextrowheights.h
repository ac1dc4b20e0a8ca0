#pragma once
// Table rows of a height of their own (\trrh): a row of a QTextTable is as
// tall as the lines of its tallest cell, so a row that is to be taller gets
// the rest as room below each cell's lines. The lines' heights are known only
// once the document has laid them out, so rows are noted as they are read and
// given their heights after each piece of the text.
#include <QPointer>
#include <QTextTable>
#include <vector>

class QTextDocument;

namespace gui::richtext {

class RowHeights {
public:
    // twips as \trrh gives it: negative for exactly, positive for at least
    // (a row whose lines need more takes it either way); 0 for no height.
    void note(QTextTable &table, int row, int twips);
    // Gives the rows noted since the last call their heights, laying the
    // document out as far as they go.
    void apply(QTextDocument &doc);

private:
    struct Noted {
        QPointer<QTextTable> table;
        int row;
        int twips;
    };
    std::vector<Noted> m_rows;
};

} // namespace gui::richtext
