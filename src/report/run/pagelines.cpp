// Layout lines to output lines and pages, and the page heading.
#include "model/clssfields.h"
#include "report/fields/fieldtext.h"
#include "report/fields/headingband.h"
#include "report/run/reportengine.h"
#include "report/writers/pagelimits.h"
#include "runtime/dates.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "runtime/value.h"

#include <cmath>
#include <exception>
#include <tuple>
#include <utility>
#include <vector>

namespace report {

namespace {

std::int32_t layoutLine(float top)
{
    return rt::toLong32(rt::roundHalfEven(top));
}

} // namespace

bool ReportEngine::rowBeforeIsEmpty(int FieldNo, bool justDidAPageBreak)
{
    const float rowTop = fields().Item(FieldNo - 1).Top;
    for (int i = 1; i < FieldNo; ++i) {
        const model::clssFields &field = fields().Item(i);
        if (field.Top == rowTop && isShown(field, justDidAPageBreak))
            return false;
    }
    return true;
}

// Steps the output down to the line of the field at `FieldNo`. A row whose
// fields all stayed empty gives no line. `suppressEmptyRows` is false for
// the total lines, whose own two lines must each end whatever the detail
// fields above them showed. On a page that may not be broken the stepping
// ends at its foot; a cancel ends it too.
void ReportEngine::AdvanceToFieldLine(RunValues &v, std::int32_t &YPos, QString &OutLine,
                                      int FieldNo, Section section, bool suppressEmptyRows)
{
    const model::clssFields &field = fields().Item(FieldNo);
    const bool startsRow = FieldNo > 1 && field.Top > fields().Item(FieldNo - 1).Top;
    if (suppressEmptyRows && section != Section::Heading && startsRow &&
        rowBeforeIsEmpty(FieldNo, v.boolJustDidAPageBreak)) {
        YPos = layoutLine(field.Top);
        return;
    }
    m_writer->rowStart(v, FieldNo, startsRow, YPos);
    const double wholeTop = std::floor(double(field.Top));
    while (wholeTop > YPos && !v.pageOverrun()) {
        m_writer->stepRow(v, FieldNo, field.Top, YPos, OutLine);
        ++v.Ln;
        YPos += 1;
        NewReportPage(v);
        if (cancelledAfterLine())
            break;
    }
    YPos = layoutLine(field.Top);
}

// The page check after a line: a label sheet is changed only by the record
// loop, so a label report gets no page of counted lines.
void ReportEngine::NewReportPage(RunValues &v)
{
    if (v.Ln <= PageCheckLines || isLabelReport() || !m_writer->hasPages())
        return;
    breakPage(v);
}

void ReportEngine::breakPage(RunValues &v)
{
    if (!v.pageBreakAllowed())
        return;
    m_writer->pageCountBreak(v);
    PrintPageHeading(v);
}

// A page heading never starts a page: one that would needs more than a
// page, and the page it started would need another. The run refuses such a
// layout before it writes anything.
void ReportEngine::PrintPageHeading(RunValues &v)
{
    const bool held = v.HoldPageBreaks;
    v.HoldPageBreaks = true;
    v.PageBreakHeld = false;
    v.Ln = 0;
    ++v.Page;
    std::int32_t yPos = 0; // the canvas's template box stands on line 0
    QString line;
    m_writer->headingStarts(v);
    for (int i = 1; i <= v.HeadEnd; ++i) {
        model::clssFields &field = fields().Item(i);
        if (!printsInHeading(field))
            continue;
        AdvanceToFieldLine(v, yPos, line, i, Section::Heading);
        field.LastValue = field.ThisValue;
        field.ThisValue = headingValue(field, v.Page);
        WriteReportField(v, i, line, Section::Heading);
    }
    AdvanceToFieldLine(v, yPos, line, v.HeadEnd + 1, Section::Heading);
    v.boolJustDidAPageBreak = true;
    v.HoldPageBreaks = held;
}

// An output that measures its pages tries the page heading and the first
// detail field before the first page, drawing nothing: whether both fit on
// a page. The heading fields keep their values.
bool ReportEngine::headingFitsOnPage(const RunValues &start)
{
    if (isLabelReport() || !m_writer->startTrial())
        return true;
    std::vector<std::pair<QString, QString>> kept;
    for (int i = 1; i <= start.HeadEnd; ++i)
        kept.emplace_back(fields().Item(i).LastValue, fields().Item(i).ThisValue);
    RunValues v = start;
    v.HoldPageBreaks = true;
    std::exception_ptr failure;
    try {
        tryHeadingAndFirstField(v);
    } catch (...) {
        failure = std::current_exception();
    }
    m_writer->endTrial();
    for (int i = 1; i <= start.HeadEnd; ++i)
        std::tie(fields().Item(i).LastValue, fields().Item(i).ThisValue) = kept[std::size_t(i - 1)];
    if (failure)
        std::rethrow_exception(failure);
    return !v.PageBreakHeld;
}

void ReportEngine::tryHeadingAndFirstField(RunValues &v)
{
    PrintPageHeading(v);
    if (v.PageBreakHeld)
        return;
    const int first = v.HeadEnd + 1;
    v.YPos = layoutLine(fields().Item(first).Top);
    AdvanceToFieldLine(v, v.YPos, v.OutLine, first, Section::Normal);
    WriteReportField(v, first, v.OutLine, Section::Normal);
}

// After every so many lines written within one record the window's events
// run, as they do between records; true when that cancelled the run.
bool ReportEngine::cancelledAfterLine()
{
    if (++m_linesSinceYield < YieldPace::Lines)
        return false;
    m_linesSinceYield = 0;
    m_host.yieldToEvents();
    return CancelRequested;
}

QString ReportEngine::headingValue(const model::clssFields &field, std::int32_t page) const
{
    const rt::Value today = rt::Value::date(rt::Date());
    const rt::Value now = rt::Value::date(rt::Time());
    switch (field.Code) {
    case model::PageHeadingTextCode:
        return rt::Trim(field.Text);
    case model::PageNumberCode:
        return QString::number(page);
    case model::DateLongCode:
        return rt::Format(today, u"mmmm dd, yyyy"_qs);
    case model::DateShortCode:
        return rt::Format(today, u"mm/dd/yyyy"_qs);
    case model::DateIsoCode:
        return rt::Format(today, u"yyyy/mm/dd"_qs);
    case model::TimeLongCode:
        return rt::Format(now, u"hh:mm:ss"_qs);
    case model::TimeShortCode:
        return rt::Format(now, u"hh:mm"_qs);
    case model::RecordCountCode:
        return rt::Format(double(ReportRecordCount), u"###,###,##0"_qs);
    default:
        return field.ThisValue;
    }
}

} // namespace report
