#pragma once
// The body of a Rich Text report besides the field groups: line ends,
// row steps, page breaks, the label sheet's table rows and the close-out.
// Each is written as a line of its own unless said otherwise.
#include "model/reportoptions.h"

#include <QString>
#include <vector>

namespace rt {
class TextFile;
}

namespace report {

inline const QString RichTextLineEnd = QStringLiteral("\\par");   // end of a detail line
inline const QString RichTextBlankLine = QStringLiteral("\\par"); // blank line after a group
inline const QString RichTextRowStep = QStringLiteral(" \\par");  // one layout row stepped over
inline const QString RichTextPageBreak = QStringLiteral(" {\\page}");
inline const QString RichTextLabelCellEnd = QStringLiteral("}\\cell ");
inline const QString RichTextRowEnd = QStringLiteral("\\row");
// Between two label sheets: a break inside the table would keep the next
// sheet on the page, so the table's paragraph ends first and the break
// stands in a paragraph of its own, too small to move the labels after it.
inline const QString RichTextLabelSheetBreak = QStringLiteral("\\pard {\\fs2\\page\\par}");

// The table row that holds one row of labels. `columnLefts` holds the left
// edge in twips of label columns 1 to LabelsAcross at indexes 0 onwards;
// `nextRow` starts it by ending the row before.
QString richTextLabelRowHeader(const model::LabelGeometry &geometry,
                               const std::vector<double> &columnLefts, bool nextRow);

// Opens one label cell, with its tab at the first detail field's start.
QString richTextLabelCellStart(int firstDetailTwipStart);

// The document's end, including its line end; a label report whose last cell
// is still open ends that cell and its row first.
QString richTextCloseOut(bool labelCellOpen);
void writeRichTextCloseOut(rt::TextFile &file, bool labelCellOpen);

} // namespace report
