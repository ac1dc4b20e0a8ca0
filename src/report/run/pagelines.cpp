// Layout lines to output lines and pages, and the page heading.
#include "model/clssfields.h"
#include "report/fields/fieldtext.h"
#include "report/run/reportengine.h"
#include "report/writers/pagelimits.h"
#include "runtime/dates.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "runtime/value.h"

#include <cmath>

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
// fields above them showed.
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
    while (wholeTop > YPos) {
        m_writer->stepRow(v, FieldNo, field.Top, YPos, OutLine);
        ++v.Ln;
        YPos += 1;
        NewReportPage(v);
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
    m_writer->pageCountBreak(v);
    PrintPageHeading(v);
}

void ReportEngine::PrintPageHeading(RunValues &v)
{
    v.Ln = 0;
    ++v.Page;
    std::int32_t yPos = 0; // the canvas's template box stands on line 0
    QString line;
    m_writer->headingStarts(v);
    for (int i = 1; i <= v.HeadEnd; ++i) {
        model::clssFields &field = fields().Item(i);
        if (!(field.Code >= 900 || field.Code == model::PageHeadingTextCode))
            continue;
        AdvanceToFieldLine(v, yPos, line, i, Section::Heading);
        field.LastValue = field.ThisValue;
        field.ThisValue = headingValue(field, v.Page);
        WriteReportField(v, i, line, Section::Heading);
    }
    AdvanceToFieldLine(v, yPos, line, v.HeadEnd + 1, Section::Heading);
    v.boolJustDidAPageBreak = true;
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
