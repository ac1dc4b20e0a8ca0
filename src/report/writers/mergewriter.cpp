#include "report/writers/mergewriter.h"

#include "report/fields/headingband.h"
#include "report/writers/textoutput.h"
#include "runtime/strings.h"
#include "runtime/value.h"

namespace report {

MergeWriter::MergeWriter(RunContext &context, QString fileName, Form form)
    : FileWriter(context, std::move(fileName)), m_form(form)
{
}

void MergeWriter::open()
{
    FileWriter::open();
    if (m_form != Form::Word)
        return;
    const int headEnd = headingBandEnd(m_run.fields);
    for (int i = headEnd + 1; i <= m_run.fields.Count(); ++i)
        noteValue(rt::Trim(m_run.fields.Item(i).Text));
    writeLine(wordMergeHeader(m_run.fields, headEnd));
}

void MergeWriter::writeField(RunValues &, int, QString &OutLine, Section, const QString &text, bool)
{
    const QStringView value = rt::TrimmedView(text);
    noteValue(value);
    if (m_form == Form::WordPerfect)
        appendWordPerfectValue(OutLine, value.toString());
    else
        appendMergeValue(OutLine, value);
}

bool MergeWriter::endRecordLine(QString &OutLine)
{
    if (m_form == Form::WordPerfect)
        closeWordPerfectRecord(OutLine);
    writeLine(OutLine);
    OutLine.truncate(0); // keeps its storage for the next line
    return true;
}

// Only the comma form moves YPos, to the row's top rounded half to even, so 2.5 becomes 2; the
// other forms leave it unchanged.
void MergeWriter::stepRow(RunValues &, int, float top, std::int32_t &YPos, QString &)
{
    // All the lines of a record go into its one merge line.
    if (m_form == Form::Comma)
        YPos = rt::toLong32(rt::roundHalfEven(top));
}

} // namespace report
