#include "report/writers/textoutput.h"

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
void appendQuoted(QString &out, QStringView value)
{
    out += u'"';
    for (qsizetype from = 0;;) {
        const qsizetype quote = value.indexOf(u'"', from);
        if (quote < 0) {
            out += value.sliced(from);
            break;
        }
        out += value.sliced(from, quote + 1 - from);
        out += u'"';
        from = quote + 1;
    }
    out += u'"';
}

QString quotedValue(const QString &value)
{
    QString out;
    appendQuoted(out, value);
    return out;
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

int ColumnGap(model::collFields &fields, int FieldNo, double pageWidthCells)
{
    model::clssFields &field = fields.Item(FieldNo);
    if (field.Left < 0)
        field.Left = 0;
    double gap = field.Left;
    if (FieldNo > 1 && FieldNo <= fields.Count()) {
        const model::clssFields &previous = fields.Item(FieldNo - 1);
        if (previous.Top == field.Top)
            gap = double(field.Left) - previous.Left - previous.Length;
    }
    gap = std::max(0.0, rt::roundHalfEven(gap));
    if (pageWidthCells < gap)
        gap = pageWidthCells;
    return int(gap);
}

void appendFixedWidth(QString &out, QStringView value, int length, const QString &alignment)
{
    length = std::max(0, length);
    const qsizetype size = value.size();
    const qsizetype end = out.size() + length;
    if (alignment == u"L") {
        out += value.left(length);
    } else if (alignment == u"R") {
        if (size < length)
            out.resize(end - size, u' ');
        out += value.right(length);
    } else if (size > length) {
        out += value.left(length);
    } else {
        const int before = int(rt::roundHalfEven((length - size) / 2.0));
        out.resize(out.size() + before, u' ');
        out += value.left(length - before);
    }
    out.resize(end, u' ');
}

QString fixedWidthText(const QString &value, int length, const QString &alignment)
{
    QString out;
    appendFixedWidth(out, value, length, alignment);
    return out;
}

void appendMergeValue(QString &OutLine, QStringView value)
{
    if (rt::TrimmedView(OutLine).isEmpty())
        OutLine.truncate(0); // keeps its storage for the next line
    else
        OutLine += u',';
    appendQuoted(OutLine, value);
}

void appendWordPerfectValue(QString &OutLine, const QString &value)
{
    OutLine += withoutMergeCodes(value) + fieldEnd;
}

void closeWordPerfectRecord(QString &OutLine)
{
    if (OutLine.endsWith(fieldEnd))
        OutLine.chop(fieldEnd.size());
    OutLine += recordEnd;
}

QString wordMergeHeader(const model::collFields &fields, int HeadEnd)
{
    QStringList names;
    for (int i = HeadEnd + 1; i <= fields.Count(); ++i)
        names << quotedValue(rt::Trim(fields.Item(i).Text));
    return names.join(u',');
}

} // namespace report
