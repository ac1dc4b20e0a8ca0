// Group breaks between records and the sub-total and grand-total lines.
#include "report/reportengine.h"
#include "report/textoutput.h"
#include "runtime/strings.h"
#include "runtime/value.h"

namespace report {

namespace {

bool differsWithin(const core::clssFields &field, int width)
{
    return rt::Left(rt::Trim(field.LastValue), width) != rt::Left(rt::Trim(field.ThisValue), width);
}

} // namespace

void ReportEngine::CheckGroupBreaks(RunValues &v, const QString &section)
{
    if (isRichText(v.Flag) && !options().IsLabelReport) {
        writeLine(u"\\par"_qs);
        ++v.Ln;
    } else if (isTextOrMerge(v.Flag)) {
        if (v.Flag == u"E")
            closeWordPerfectRecord(v.OutLine);
        writeLine(v.OutLine);
        v.OutLine.clear();
        ++v.Ln;
    }
    // The secondary group also ends when the primary value changes.
    if (groupChanged(true)) {
        PrintSubTotals2(v, section);
        afterGroup(v, options().SpacesAfterSecondary, options().PageBreakSecondary);
    }
    if (groupChanged(false)) {
        PrintSubTotals1(v, section);
        afterGroup(v, options().SpacesAfterPrimary, options().PageBreakPrimary);
    }
}

bool ReportEngine::groupChanged(bool secondaryToo)
{
    const core::ReportOptionsRecord &o = options();
    for (const core::clssFields &field : fields()) {
        if (secondaryToo && field.SecondarySort && differsWithin(field, o.CharsToChangeSecondary))
            return true;
        if (field.PrimarySort && differsWithin(field, o.CharsToChangePrimary))
            return true;
    }
    return false;
}

void ReportEngine::afterGroup(RunValues &v, std::int16_t spaces, std::int16_t pageBreak)
{
    if (isRichText(v.Flag)) {
        for (int i = 0; i < spaces; ++i) {
            writeLine(u"\\par"_qs);
            ++v.Ln;
        }
    }
    if (pageBreak != 0) {
        if (isRichText(v.Flag))
            writeLine(u" {\\page}"_qs);
        v.Ln = 0;
        PrintPageHeading(v);
    }
}

void ReportEngine::PrintSubTotals2(RunValues &v, const QString &strPrintWhat)
{
    if (!printTotalLines(v, &core::clssFields::SubTotalFlag2, u"SUBTOTAL2A"_qs, u"SUBTOTAL2B"_qs,
                         strPrintWhat))
        return;
    for (core::clssFields &field : fields())
        field.SubTotal2 = field.CurrentTotal;
}

void ReportEngine::PrintSubTotals1(RunValues &v, const QString &strPrintWhat)
{
    if (!printTotalLines(v, &core::clssFields::SubTotalFlag1, u"SUBTOTAL1A"_qs, u"SUBTOTAL1B"_qs,
                         strPrintWhat))
        return;
    for (core::clssFields &field : fields()) {
        field.SubTotal1 = field.CurrentTotal;
        field.CurrentTotal = 0;
    }
}

void ReportEngine::PrintGrandTotals(RunValues &v, const QString &strPrintWhat)
{
    printTotalLines(v, &core::clssFields::GrandTotalFlag, u"GRANDA"_qs, u"GRANDB"_qs, strPrintWhat);
}

// The underline line and the value line of one total level, over the band
// from the first field of the first flagged field's line to the last flagged
// field. False when no field has the level's flag.
bool ReportEngine::printTotalLines(RunValues &v, bool core::clssFields::*flag,
                                   const QString &sectionA, const QString &sectionB,
                                   const QString &strPrintWhat)
{
    core::collFields &list = fields();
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
    const std::int32_t top = rt::toLong32(rt::roundHalfEven(lineTop));
    std::int32_t yPos = top;
    QString line;
    for (const QString &section : {sectionA, sectionB}) {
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

} // namespace report
