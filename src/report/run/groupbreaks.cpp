// Group breaks between records and the sub-total and grand-total lines.
#include "report/run/reportengine.h"
#include "runtime/error.h"
#include "runtime/strings.h"
#include "runtime/value.h"

#include <cmath>

namespace report {

namespace {

// Made for every sort field of every record, so without copies.
bool differsWithin(const model::clssFields &field, int width)
{
    if (width < 0)
        rt::raise(rt::ErrInvalidProcedureCall);
    return rt::TrimmedView(field.LastValue).left(width) !=
           rt::TrimmedView(field.ThisValue).left(width);
}

} // namespace

void ReportEngine::CheckGroupBreaks(RunValues &v)
{
    if (m_writer->endRecordLine(v.OutLine)) {
        ++v.Ln;
        // A page of counted lines is full after a record as much as after a
        // line inside one.
        if (m_writer->checksPageAfterRecords())
            NewReportPage(v);
    }
    // The secondary group also ends when the primary value changes.
    if (groupChanged(true)) {
        PrintSubTotals2(v, Section::Normal);
        afterGroup(v, options().SpacesAfterSecondary, options().PageBreakSecondary);
    }
    if (groupChanged(false)) {
        PrintSubTotals1(v, Section::Normal);
        afterGroup(v, options().SpacesAfterPrimary, options().PageBreakPrimary);
    }
}

bool ReportEngine::groupChanged(bool secondaryToo)
{
    const model::ReportOptionsRecord &o = options();
    for (const model::clssFields &field : fields()) {
        if (secondaryToo && field.SecondarySort && differsWithin(field, o.CharsToChangeSecondary))
            return true;
        if (field.PrimarySort && differsWithin(field, o.CharsToChangePrimary))
            return true;
    }
    return false;
}

// A label sheet is changed only by the record loop: a page break here would
// land inside a label.
void ReportEngine::afterGroup(RunValues &v, std::int16_t spaces, std::int16_t pageBreak)
{
    for (int i = 0; i < spaces; ++i) {
        v.Ln += m_writer->blankLines(v, 1);
        if (cancelledAfterLine())
            break;
    }
    if (pageBreak == 0 || isLabelReport() || !m_writer->hasPages())
        return;
    m_writer->groupPageBreak(v);
    v.Ln = 0;
    PrintPageHeading(v);
    m_writer->afterGroupHeading(v);
}

void ReportEngine::PrintSubTotals2(RunValues &v, Section strPrintWhat)
{
    if (!printTotalLines(v, &model::clssFields::SubTotalFlag2, Section::SubTotal2A,
                         Section::SubTotal2B, strPrintWhat))
        return;
    for (model::clssFields &field : fields())
        field.SubTotal2 = field.CurrentTotal;
}

void ReportEngine::PrintSubTotals1(RunValues &v, Section strPrintWhat)
{
    if (!printTotalLines(v, &model::clssFields::SubTotalFlag1, Section::SubTotal1A,
                         Section::SubTotal1B, strPrintWhat))
        return;
    for (model::clssFields &field : fields()) {
        field.SubTotal1 = field.CurrentTotal;
        field.CurrentTotal = 0;
    }
}

void ReportEngine::PrintGrandTotals(RunValues &v, Section strPrintWhat)
{
    printTotalLines(v, &model::clssFields::GrandTotalFlag, Section::GrandA, Section::GrandB,
                    strPrintWhat);
}

// The underline line and the value line of one total level, over the band
// from the first field of the first flagged field's line to the last flagged
// field. False when no field has the level's flag.
bool ReportEngine::printTotalLines(RunValues &v, bool model::clssFields::*flag, Section sectionA,
                                   Section sectionB, Section strPrintWhat)
{
    model::collFields &list = fields();
    int first = 0, last = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        if (list.Item(i).*flag) {
            if (first == 0)
                first = i;
            last = i;
        }
    }
    if (first == 0)
        return false;
    const float lineTop = list.Item(first).Top;
    while (first > 1 && list.Item(first - 1).Top == lineTop)
        --first;
    keepTotalLinesTogether(v, first, last);
    const std::int32_t top = rt::toLong32(rt::roundHalfEven(lineTop));
    std::int32_t yPos = top;
    QString line;
    for (const Section section : {sectionA, sectionB}) {
        v.LineHolder = v.NextLineHolder;
        for (int i = first; i <= last; ++i) {
            AdvanceToFieldLine(v, yPos, line, i, strPrintWhat, false);
            WriteReportField(v, i, line, section);
        }
        yPos = top - 1;
    }
    AdvanceToFieldLine(v, yPos, line, first, strPrintWhat, false);
    return true;
}

// An underline must stand on the page of its total: when the lines of both
// would not fit on a page counted in lines, the page is broken before them.
void ReportEngine::keepTotalLinesTogether(RunValues &v, int first, int last)
{
    const int limit = m_writer->pageLineLimit();
    if (limit == 0 || v.Ln == 0)
        return;
    const double bandLines =
        std::floor(double(fields().Item(last).Top)) - std::floor(double(fields().Item(first).Top));
    const int lines = 2 * (int(bandLines) + 1);
    if (v.Ln + lines - 1 > limit)
        breakPage(v);
}

} // namespace report
