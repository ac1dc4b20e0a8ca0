#pragma once
// The Qt text formats that the reader's properties stand for: characters,
// paragraphs, and the tables that rows of cells make.
#include "gui/richtext/richtextstate.h"
#include "gui/richtext/richtexttables.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

class QTextTable;

namespace gui::richtext {

QTextCharFormat charFormat(const CharProps &props, const FontTable &fonts,
                           const ColourTable &colours);

// The paragraph's tab stops, indents, alignment and its own page break.
QTextBlockFormat blockFormat(const ParaProps &para);

// A table for rows of the given definition, with no border or spacing of
// its own, starting on a new page when breakBefore.
QTextTableFormat tableFormat(const RowDefinition &row, bool breakBefore);

// Gives the cells of a table's row the row's gap at their sides only.
void padRowCells(QTextTable &table, int row, int gapTwips);

} // namespace gui::richtext
