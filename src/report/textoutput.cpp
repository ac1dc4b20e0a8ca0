#include "report/textoutput.h"

#include "runtime/strings.h"

#include "runtime/value.h"
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

const QString fieldEnd = QString(QChar(18)) + QChar(10);
const QString recordEnd = QString(QChar(5)) + QChar(10);

QString quotedValue(const QString &value)
{
    return u'"' + value + u'"';
}

} // namespace

int ColumnGap(core::collFields &fields, int FieldNo, double pageWidthCells)
{
    core::clssFields &field = fields.Item(FieldNo);
    if (field.Left < 0)
        field.Left = 0;
    double gap = field.Left;
    if (FieldNo > 1 && FieldNo <= fields.Count()) {
        const core::clssFields &previous = fields.Item(FieldNo - 1);
        if (previous.Top == field.Top)
            gap = double(field.Left) - previous.Left - previous.Length;
    }
    gap = std::max(0.0, rt::roundHalfEven(gap));
    if (pageWidthCells < gap)
        gap = pageWidthCells;
    return int(gap);
}

QString fixedWidthText(const QString &value, int length, const QString &alignment)
{
    length = std::max(0, length);
    if (alignment == u"L")
        return (value + rt::Space(length)).left(length);
    if (alignment == u"R")
        return (rt::Space(length) + value).right(length);
    if (value.size() > length)
        return value.left(length);
    const int before = int(rt::roundHalfEven((length - value.size()) / 2.0));
    return (rt::Space(before) + value + rt::Space(length)).left(length);
}

void appendMergeValue(QString &OutLine, const QString &value)
{
    if (rt::Trim(OutLine).isEmpty())
        OutLine = quotedValue(value);
    else
        OutLine += u',' + quotedValue(value);
}

void appendWordPerfectValue(QString &OutLine, const QString &value)
{
    OutLine += value + fieldEnd;
}

void closeWordPerfectRecord(QString &OutLine)
{
    if (OutLine.endsWith(fieldEnd))
        OutLine.chop(fieldEnd.size());
    OutLine += recordEnd;
}

QString wordMergeHeader(const core::collFields &fields)
{
    QStringList names;
    for (const core::clssFields &field : fields)
        names << quotedValue(field.Text);
    return names.join(u',');
}

} // namespace report
