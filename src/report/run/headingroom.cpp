#include "report/run/headingroom.h"

#include "report/fields/headingband.h"
#include "report/writers/pagelimits.h"
#include "runtime/value.h"

#include <cmath>

namespace report {

namespace {

// Lines are named from 1 at the top of the page.
QString lineName(double line)
{
    return QString::number(line + 1, 'f', 0);
}

// How many lines a page heading may count before no detail line fits below
// it; 0 for the outputs whose headings count no layout lines: a merge line
// holds all the lines of a record, the printer measures its page, and a
// label sheet is changed by the record loop alone.
int headingLineLimit(const QString &Flag, bool isLabelReport)
{
    if (isLabelReport)
        return 0;
    // A Rich Text row starts a page once the page counts more than its lines.
    if (Flag == u"R" || Flag == u"D")
        return RichTextPageLines;
    if (Flag == u"T" || Flag == u"W" || Flag == u"E" || Flag == u"M")
        return PageCheckLines;
    return 0;
}

// The lines the page heading counts as it steps down, line by line, from
// the top of the page through its fields to the first detail field.
double headingLines(const model::collFields &fields, int headEnd)
{
    double lines = 0;
    double yPos = 0;
    const auto stepTo = [&](float top) {
        const double whole = std::floor(double(top));
        if (whole > yPos)
            lines += whole - yPos;
        yPos = rt::roundHalfEven(double(top));
    };
    for (int i = 1; i <= headEnd; ++i)
        if (printsInHeading(fields.Item(i)))
            stepTo(fields.Item(i).Top);
    stepTo(fields.Item(headEnd + 1).Top);
    return lines;
}

} // namespace

std::optional<QString> headingBandRefusal(const model::collFields &fields, const QString &Flag,
                                          bool isLabelReport)
{
    const int headEnd = headingBandEnd(fields);
    if (headEnd == fields.Count())
        return QStringLiteral("Every field of this layout lies in the page heading, which reaches "
                              "down to its last page heading text or special field (page number, "
                              "date, time or record count), on line %1: the report would have no "
                              "detail lines. A page heading prints at the top of every page: place "
                              "the data fields below its last page heading text and special "
                              "field.")
            .arg(lineName(std::floor(double(fields.Item(headEnd).Top))));
    const int limit = headingLineLimit(Flag, isLabelReport);
    const double lines = headingLines(fields, headEnd);
    if (limit == 0 || lines <= limit)
        return std::nullopt;
    return QStringLiteral("The page heading reaches down to line %1, where the first detail line "
                          "starts, but a page of this report holds %2 lines of heading and detail "
                          "lines: no detail line would fit on a page. Move the data fields, and "
                          "the page heading texts and special fields above them, up to line %2 "
                          "or higher.")
        .arg(lineName(lines), lineName(limit));
}

QString headingOffPrintedPage(const model::clssFields &firstDetail)
{
    return QStringLiteral("The page heading reaches down to line %1, where the first detail line "
                          "starts, but on the printer's page no detail line fits below it. Move "
                          "the data fields, and the page heading texts and special fields above "
                          "them, higher up the page.")
        .arg(lineName(std::floor(double(firstDetail.Top))));
}

} // namespace report
