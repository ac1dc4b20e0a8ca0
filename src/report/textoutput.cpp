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

// A quote inside a value is doubled, so a reader keeps the value whole.
QString quotedValue(const QString &value)
{
    QString doubled = value;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

// The merge codes inside a value would end its field or record early.
QString withoutMergeCodes(const QString &value)
{
    QString kept = value;
    kept.remove(QChar(18));
    kept.remove(QChar(5));
    return kept;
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
    OutLine += withoutMergeCodes(value) + fieldEnd;
}

void closeWordPerfectRecord(QString &OutLine)
{
    // A line without values has no field end to drop and becomes a bare record end.
    if (OutLine.endsWith(fieldEnd))
        OutLine.chop(fieldEnd.size());
    OutLine += recordEnd;
}

QString wordMergeHeader(const core::collFields &fields, int HeadEnd)
{
    QStringList names;
    for (int i = HeadEnd + 1; i <= fields.Count(); ++i)
        names << quotedValue(rt::Trim(fields.Item(i).Text));
    return names.join(u',');
}

} // namespace report
