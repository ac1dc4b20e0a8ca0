// The record loop: every record of the report query, with its group breaks
// and, for a label report, its cell of the label sheet.
#include "db/recordset.h"
#include "report/fields/fieldvalue.h"
#include "report/run/reportengine.h"

namespace report {

void ReportEngine::ProcessRecords(db::Recordset &Shadow, RunValues &v)
{
    Shadow.MoveFirst();
    findFieldSources(Shadow, v);
    if (isLabelReport()) {
        setLabelCellGeometry(v);
        m_writer->labelSheetStart(v);
    }
    m_writer->beginRecord();
    // The first record opens a group: no group test before it.
    writeDetailFields(v, &Shadow);
    v.boolJustDidAPageBreak = false;
    m_writer->storeRecord();
    Shadow.MoveNext();
    while (!Shadow.isEOF()) {
        if (isLabelReport())
            moveToNextLabel(v);
        m_writer->beginRecord();
        readDetailValues(Shadow, v);
        CheckGroupBreaks(v);
        if (isLabelReport())
            setLabelCellGeometry(v);
        writeDetailFields(v, nullptr);
        v.boolJustDidAPageBreak = false;
        const bool showing = m_pace.due();
        if (showing)
            m_host.yieldToEvents();
        if (CancelRequested) {
            showProgress();
            return;
        }
        stepProgress(showing);
        m_writer->storeRecord();
        Shadow.MoveNext();
    }
    showProgress();
    // Emptied values make every sort field with a value break, so the last
    // group's sub-totals follow its last record. The last record's value
    // moves to LastValue first: compared with the one before it, a group of
    // a single record would never close.
    for (model::clssFields &field : fields()) {
        field.CurrentTotal = 0;
        field.LastValue = field.ThisValue;
        field.ThisValue.clear();
    }
    CheckGroupBreaks(v);
}

void ReportEngine::findFieldSources(const db::Recordset &Shadow, const RunValues &v)
{
    m_sources.assign(std::size_t(fields().Count()) + 1, FieldSource());
    for (int i = v.HeadEnd + 1; i <= fields().Count(); ++i)
        m_sources[std::size_t(i)] = findFieldSource(*m_catalogue, Shadow, fields().Item(i));
}

void ReportEngine::readDetailValues(db::Recordset &Shadow, const RunValues &v)
{
    for (int i = v.HeadEnd + 1; i <= fields().Count(); ++i)
        GetFieldValue(m_sources[std::size_t(i)], Shadow, fields().Item(i));
}

// Steps each detail field to its line and writes it; with `readAlong` each
// field's value is read right before it is written (the first record).
void ReportEngine::writeDetailFields(RunValues &v, db::Recordset *readAlong)
{
    for (int i = v.HeadEnd + 1; i <= fields().Count(); ++i) {
        AdvanceToFieldLine(v, v.YPos, v.OutLine, i, Section::Normal);
        if (readAlong)
            GetFieldValue(m_sources[std::size_t(i)], *readAlong, fields().Item(i));
        WriteReportField(v, i, v.OutLine, Section::Normal);
    }
}

// The label's lines start at the top of its row on the sheet.
void ReportEngine::setLabelCellGeometry(RunValues &v)
{
    const auto row = std::size_t(Labels.LabelRow - 1);
    v.LineHolder = row < Labels.LabelRowTops.size() ? Labels.LabelRowTops[row] : 0.0;
    const model::clssFields &sizer = fields().Item(v.HeadEnd > 0 ? v.HeadEnd : 1);
    v.NextLineHolder = v.LineHolder + (sizer.TwipBottom - sizer.TwipTop);
}

void ReportEngine::moveToNextLabel(RunValues &v)
{
    const model::LabelGeometry &g = options().LabelGeometry;
    LabelMove move = LabelMove::NextCell;
    if (Labels.LabelColumn < g.LabelsAcross) {
        ++Labels.LabelColumn;
    } else if (Labels.LabelRow < g.LabelsDown) {
        Labels.LabelColumn = 1;
        ++Labels.LabelRow;
        move = LabelMove::NextRow;
    } else {
        Labels.LabelColumn = 1;
        Labels.LabelRow = 1;
        move = LabelMove::NextSheet;
    }
    m_writer->labelMove(v, move);
}

void ReportEngine::stepProgress(bool showing)
{
    if (m_progressMax >= m_progressValue + 1)
        ++m_progressValue;
    if (showing)
        showProgress();
}

void ReportEngine::showProgress()
{
    m_host.setProgressValue(m_progressValue);
}

} // namespace report
