#include "report/writers/databasewriter.h"

#include "report/fields/fieldtext.h"
#include "runtime/strings.h"

namespace report {

DatabaseWriter::DatabaseWriter(RunContext &context, std::unique_ptr<DatabaseOutput> output)
    : ReportWriter(context), m_output(std::move(output))
{
}

void DatabaseWriter::writeField(RunValues &, int FieldNo, QString &, Section section,
                                const QString &text, bool isNumber)
{
    // Only a record's own values reach its row: the total lines of a group
    // break written before it would be overwritten anyway.
    if (section != Section::Normal)
        return;
    const int length = m_run.fields.Item(FieldNo).Length;
    QString value = rt::Trim(text);
    if (length > 0)
        value = fitToField(value, length, isNumber);
    m_output->setField(FieldNo, value);
}

} // namespace report
