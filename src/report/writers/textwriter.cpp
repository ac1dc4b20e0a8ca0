#include "report/writers/textwriter.h"

#include "report/fields/fieldtext.h"
#include "report/writers/pagelimits.h"
#include "report/writers/textoutput.h"
#include "runtime/strings.h"

namespace report {

void TextWriter::writeField(RunValues &, int FieldNo, QString &OutLine, Section,
                            const QString &text, bool isNumber)
{
    const model::clssFields &field = m_run.fields.Item(FieldNo);
    const QStringView trimmed = rt::TrimmedView(text);
    const bool overflows = overflowsField(trimmed, field.Length, isNumber);
    const QString filled = overflows ? QString(field.Length, u'#') : QString();
    const QStringView value = overflows ? QStringView(filled) : trimmed;
    noteValue(value);
    const int gap = ColumnGap(m_run.fields, FieldNo, m_run.host.pageWidthCells());
    OutLine.resize(OutLine.size() + gap, u' ');
    appendFixedWidth(OutLine, value, field.Length, field.FontAllignment);
}

bool TextWriter::endRecordLine(QString &OutLine)
{
    writeLine(OutLine);
    OutLine.truncate(0); // keeps its storage for the next line
    return true;
}

void TextWriter::stepRow(RunValues &, int, float, std::int32_t &, QString &OutLine)
{
    writeLine(OutLine);
    OutLine.truncate(0); // keeps its storage for the next line
}

int TextWriter::pageLineLimit() const
{
    return PageCheckLines;
}

void TextWriter::pageCountBreak(RunValues &v)
{
    fillPage(v);
}

// A page that a group ends is as long as one its lines filled.
void TextWriter::groupPageBreak(RunValues &v)
{
    fillPage(v);
}

// Empty lines up to the page's last, so that the next heading starts a page.
void TextWriter::fillPage(const RunValues &v)
{
    for (std::int32_t n = v.Ln; n <= TextPageLastLine; ++n)
        writeLine(QString());
}

} // namespace report
