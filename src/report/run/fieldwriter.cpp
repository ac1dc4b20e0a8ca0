// One field's text, for its section, handed to the writer of the output.
#include "report/fields/fieldtext.h"
#include "report/run/reportengine.h"

namespace report {

void ReportEngine::WriteReportField(RunValues &v, int FieldNo, QString &OutLine, Section section)
{
    const model::clssFields &field = fields().Item(FieldNo);
    const QString text = sectionText(field, section, v.boolJustDidAPageBreak);
    m_writer->writeField(v, FieldNo, OutLine, section, text, showsNumber(FieldNo, section));
}

bool ReportEngine::showsNumber(int FieldNo, Section section) const
{
    if (isTotalValue(section))
        return true;
    if (section != Section::Normal && section != Section::Heading)
        return false;
    const auto i = std::size_t(FieldNo);
    return i < m_numberField.size() && m_numberField[i];
}

} // namespace report
