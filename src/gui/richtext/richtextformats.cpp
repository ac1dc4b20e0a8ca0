#include "gui/richtext/richtextformats.h"

#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace gui::richtext {

namespace {

// Screen type comes in whole pixels: 8 points, 10.67 pixels at the
// document's 15 twips a pixel, is set in 11-pixel type, three per cent wider
// than on paper, while the tab stops the writer counted on stay in twips. So
// the type is set at the nearest whole pixel size, unhinted, with its
// advances scaled back to the exact size: each text is as wide as on paper.
void setExactSize(QTextCharFormat &format, int halfPoints)
{
    const double pixels = pixelsOf(halfPoints * 10.0);
    const int whole = std::max(1, int(std::lround(pixels)));
    format.setProperty(QTextFormat::FontPixelSize, whole);
    if (pixels != whole) {
        format.setFontLetterSpacingType(QFont::PercentageSpacing);
        format.setFontLetterSpacing(100.0 * pixels / whole);
    }
    format.setFontHintingPreference(QFont::PreferNoHinting);
}

} // namespace

QTextCharFormat charFormat(const CharProps &props, const FontTable &fonts,
                           const ColourTable &colours)
{
    QTextCharFormat format;
    if (const QString family = fonts.family(props.font); !family.isEmpty())
        format.setFontFamilies({family});
    setExactSize(format, props.halfPoints);
    if (props.bold)
        format.setFontWeight(QFont::Bold);
    if (props.italic)
        format.setFontItalic(true);
    if (props.underline)
        format.setFontUnderline(true);
    if (const QColor fore = colours.colour(props.fore); fore.isValid())
        format.setForeground(fore);
    // The report's fields all give white as their background: on the white
    // page that is no background at all.
    if (const QColor back = colours.colour(props.back); back.isValid() && back != QColor(Qt::white))
        format.setBackground(back);
    return format;
}

QTextBlockFormat blockFormat(const ParaProps &para)
{
    QTextBlockFormat format;
    QList<QTextOption::Tab> tabs = para.tabs;
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const QTextOption::Tab &a, const QTextOption::Tab &b) {
                         return a.position < b.position;
                     });
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    if (para.leftIndent != 0)
        format.setLeftMargin(pixelsOf(para.leftIndent));
    if (para.rightIndent != 0)
        format.setRightMargin(pixelsOf(para.rightIndent));
    if (para.firstIndent != 0)
        format.setTextIndent(pixelsOf(para.firstIndent));
    if (para.alignment != Qt::AlignLeft)
        format.setAlignment(para.alignment);
    if (para.breakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

QTextTableFormat tableFormat(const RowDefinition &row, bool breakBefore)
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    // A row starts at its left edge, which is left of the margin by the gap
    // when the cells' texts are to stand on the margin.
    format.setLeftMargin(pixelsOf(row.left));
    QList<QTextLength> widths;
    int left = row.left;
    for (int right : row.rightEdges) {
        widths.append(right > left ? QTextLength(QTextLength::FixedLength, pixelsOf(right - left))
                                   : QTextLength());
        left = right;
    }
    if (!widths.isEmpty())
        format.setColumnWidthConstraints(widths);
    if (breakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

void padRowCells(QTextTable &table, int row, int gapTwips)
{
    // The gap is between the cells' texts, not above or below them.
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setLeftPadding(pixelsOf(gapTwips));
        format.setRightPadding(pixelsOf(gapTwips));
        format.setTopPadding(0);
        format.setBottomPadding(0);
        cell.setFormat(format);
    }
}

} // namespace gui::richtext
