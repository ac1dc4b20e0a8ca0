#include "report/writers/richtextwriter.h"

#include "report/fields/fieldtext.h"
#include "report/richtext/richtextbody.h"
#include "report/richtext/richtextfield.h"
#include "report/richtext/tabstops.h"
#include "report/writers/pagelimits.h"

namespace report {

RichTextWriter::RichTextWriter(RunContext &context, QString fileName, bool preview)
    : FileWriter(context, std::move(fileName)), m_preview(preview)
{
}

void RichTextWriter::open()
{
    FileWriter::open();
    CreateRTF(file(), m_run.fields, m_run.host.boxSizes(), m_run.options,
              m_run.host.applicationTitle(), m_run.fonts);
    if (m_preview)
        ComputeTabStops(m_run.fields);
    // A label's lines keep the default stops: a paragraph's own would have to
    // be cleared without leaving the sheet's table.
    if (!m_run.isLabelReport())
        m_rowStops.prepare(m_run.fields);
}

// A row whose fields are all hidden writes nothing, so that the next row
// takes its place; a hidden field beside shown ones keeps its tabs, so the
// rest of its row stays in its columns.
bool RichTextWriter::rowHasShownField(const RunValues &v, int FieldNo) const
{
    const float top = m_run.fields.Item(FieldNo).Top;
    // Starts after the heading band, so a heading field with the same Top cannot keep a detail row
    // alive.
    for (int i = v.HeadEnd + 1; i <= m_run.fields.Count(); ++i) {
        const model::clssFields &field = m_run.fields.Item(i);
        if (field.Top == top && isShown(field, v.boolJustDidAPageBreak))
            return true;
    }
    return false;
}

void RichTextWriter::writeField(RunValues &v, int FieldNo, QString &OutLine, Section section,
                                const QString &text, bool isNumber)
{
    const model::collFields &fields = m_run.fields;
    const model::clssFields &field = fields.Item(FieldNo);
    if (section == Section::Normal && !isShown(field, v.boolJustDidAPageBreak) &&
        !rowHasShownField(v, FieldNo))
        return;
    RunHost &host = m_run.host;
    writeRichTextField(
        file(), OutLine, fields, FieldNo, fitToField(text, field.Length, isNumber),
        m_preview ? QStringLiteral("D") : QStringLiteral("R"), m_run.options, m_run.fonts,
        [&host](const model::clssFields &f, const QString &s) { return host.textWidth(f, s); },
        m_rowStops);
}

bool RichTextWriter::endRecordLine(QString &)
{
    if (m_run.isLabelReport())
        return false;
    m_rowStops.rowEnds();
    writeLine(RichTextLineEnd);
    return true;
}

int RichTextWriter::blankLines(RunValues &, int count)
{
    for (int i = 0; i < count; ++i)
        writeLine(RichTextBlankLine);
    return count;
}

void RichTextWriter::groupPageBreak(RunValues &)
{
    writeLine(RichTextPageBreak);
}

void RichTextWriter::rowStart(RunValues &v, int FieldNo, bool startsRow, std::int32_t &)
{
    if (m_run.isLabelReport() || !(FieldNo == 1 || startsRow) || v.Ln <= RichTextPageLines ||
        !v.pageBreakAllowed())
        return;
    writeLine(RichTextPageBreak);
    m_run.PrintPageHeading(v);
}

void RichTextWriter::stepRow(RunValues &, int FieldNo, float, std::int32_t &, QString &)
{
    if (!(m_run.isLabelReport() && FieldNo <= 1))
        writeLine(m_rowStops.rowEnds() ? RichTextOwnStopsRowStep : RichTextRowStep);
}

int RichTextWriter::pageLineLimit() const
{
    // Label pages end through labelMove, not by counting lines.
    return m_run.isLabelReport() ? 0 : RichTextPageLines;
}

void RichTextWriter::pageCountBreak(RunValues &)
{
    writeLine(RichTextPageBreak);
}

void RichTextWriter::writeLabelCellStart(const RunValues &v)
{
    // The cell takes its start from the first field after the heading band, so the layout needs at
    // least one.
    writeLine(richTextLabelCellStart(m_run.fields.Item(v.HeadEnd + 1).TwipStart));
    m_labelCellOpen = true;
}

void RichTextWriter::labelSheetStart(RunValues &v)
{
    const LabelSheet &sheet = m_run.labels;
    writeLine(richTextLabelRowHeader(m_run.options.LabelGeometry, sheet.LabelColumnLefts, false));
    writeLabelCellStart(v);
}

void RichTextWriter::labelMove(RunValues &v, LabelMove move)
{
    const LabelSheet &sheet = m_run.labels;
    const model::LabelGeometry &geometry = m_run.options.LabelGeometry;
    writeLine(RichTextLabelCellEnd);
    switch (move) {
    case LabelMove::NextCell:
        break;
    case LabelMove::NextRow:
        writeLine(richTextLabelRowHeader(geometry, sheet.LabelColumnLefts, true));
        break;
    case LabelMove::NextSheet:
        writeLine(RichTextRowEnd);
        writeLine(RichTextLabelSheetBreak);
        writeLine(richTextLabelRowHeader(geometry, sheet.LabelColumnLefts, false));
        break;
    }
    writeLabelCellStart(v);
}

void RichTextWriter::close()
{
    // The close-out needs the file still open, so it comes before the base class drops it. If the
    // file never opened, file() raises an error here.
    writeRichTextCloseOut(file(), m_labelCellOpen);
    m_labelCellOpen = false;
    FileWriter::close();
}

} // namespace report
