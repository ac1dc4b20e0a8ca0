// Layout lines to output lines and pages, and the page heading.
#include "core/clssfields.h"
#include "report/fieldtext.h"
#include "report/reportengine.h"
#include "runtime/dates.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "runtime/value.h"

#include <cmath>

namespace report {

namespace {

constexpr int RichTextPageLines = 50; // a Rich Text row past this many lines starts a page
constexpr int PageCheckLines = 57;    // the page check acts from one more than this
constexpr int TextPageLastLine = 59;  // text pages are 60 lines long

std::int32_t layoutLine(float top)
{
    return rt::toLong32(rt::roundHalfEven(top));
}

} // namespace

bool ReportEngine::rowBeforeIsEmpty(int FieldNo, bool justDidAPageBreak)
{
    const float rowTop = fields().Item(FieldNo - 1).Top;
    for (int i = 1; i < FieldNo; ++i) {
        const core::clssFields &field = fields().Item(i);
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
                                      int FieldNo, const QString &section, bool suppressEmptyRows)
{
    const core::clssFields &field = fields().Item(FieldNo);
    const bool startsRow = FieldNo > 1 && field.Top > fields().Item(FieldNo - 1).Top;
    if (suppressEmptyRows && section != u"HEADING" && startsRow &&
        rowBeforeIsEmpty(FieldNo, v.boolJustDidAPageBreak)) {
        YPos = layoutLine(field.Top);
        return;
    }
    if (isRichText(v.Flag)) {
        const bool rowStart = options().IsLabelReport ? startsRow : (FieldNo == 1 || startsRow);
        if (rowStart && v.Ln > RichTextPageLines) {
            writeLine(u" {\\page}"_qs);
            PrintPageHeading(v);
        }
    }
    const double wholeTop = std::floor(double(field.Top));
    while (wholeTop > YPos) {
        if (isRichText(v.Flag)) {
            if (!(options().IsLabelReport && FieldNo <= 1))
                writeLine(u" \\par"_qs);
        } else if (v.Flag == u"T") {
            writeLine(OutLine);
            OutLine.clear();
        } else if (v.Flag == u"C") {
            YPos = layoutLine(field.Top); // a merge record stays on one line
        }
        ++v.Ln;
        YPos += 1;
        NewReportPage(v);
    }
    YPos = layoutLine(field.Top);
}

void ReportEngine::NewReportPage(RunValues &v)
{
    if (v.Ln <= PageCheckLines)
        return;
    if (isRichText(v.Flag)) {
        writeLine(u" {\\page}"_qs);
    } else if (v.Flag == u"T" || v.Flag == u"C") {
        for (std::int32_t n = v.Ln; n <= TextPageLastLine; ++n)
            writeLine(QString());
    }
    PrintPageHeading(v);
}

void ReportEngine::PrintPageHeading(RunValues &v)
{
    v.Ln = 0;
    ++v.Page;
    std::int32_t yPos = 0; // the canvas's template box stands on line 0
    QString line;
    v.LineHolder = 0;
    v.NextLineHolder = 0;
    for (int i = 1; i <= v.HeadEnd; ++i) {
        core::clssFields &field = fields().Item(i);
        if (!(field.Code >= 900 || field.Code == core::PageHeadingTextCode))
            continue;
        AdvanceToFieldLine(v, yPos, line, i, u"HEADING"_qs);
        field.LastValue = field.ThisValue;
        field.ThisValue = headingValue(field, v.Page);
        WriteReportField(v, i, line, u"HEADING"_qs);
    }
    AdvanceToFieldLine(v, yPos, line, v.HeadEnd + 1, u"HEADING"_qs);
    v.boolJustDidAPageBreak = true;
}

QString ReportEngine::headingValue(const core::clssFields &field, std::int32_t page) const
{
    const rt::Value today = rt::Value::date(rt::Date());
    const rt::Value now = rt::Value::date(rt::Time());
    switch (field.Code) {
    case core::PageHeadingTextCode:
        return rt::Trim(field.Text);
    case core::PageNumberCode:
        return QString::number(page);
    case core::DateLongCode:
        return rt::Format(today, u"mmmm dd, yyyy"_qs);
    case core::DateShortCode:
        return rt::Format(today, u"mm/dd/yyyy"_qs);
    case core::DateIsoCode:
        return rt::Format(today, u"yyyy/mm/dd"_qs);
    case core::TimeLongCode:
        return rt::Format(now, u"hh:mm:ss"_qs);
    case core::TimeShortCode:
        return rt::Format(now, u"hh:mm"_qs);
    case core::RecordCountCode:
        return rt::Format(double(ReportRecordCount), u"###,###,##0"_qs);
    default:
        return field.ThisValue;
    }
}

} // namespace report
