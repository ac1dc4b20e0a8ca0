// One field's text, for its section, handed to the writer of the output.
#include "report/databaseoutput.h"
#include "report/fieldtext.h"
#include "report/reportengine.h"
#include "report/textoutput.h"
#include "runtime/strings.h"
#include "runtime/textfile.h"

namespace report {

void ReportEngine::WriteReportField(RunValues &v, int FieldNo, QString &OutLine,
                                    const QString &section)
{
    core::clssFields &field = fields().Item(FieldNo);
    const QString text = sectionText(field, section, v.boolJustDidAPageBreak);
    if (isRichText(v.Flag)) {
        // A hidden detail field writes no Rich Text group at all.
        if (section == u"NORMAL" && !isShown(field, v.boolJustDidAPageBreak))
            return;
        if (m_richText.writeField) {
            if (!m_file)
                rt::raise(rt::ErrBadFileNameOrNumber);
            m_richText.writeField(*m_file, FieldNo, text);
        }
        return;
    }
    const QString value = rt::Trim(text);
    if (v.Flag == u"M") {
        // Only a record's own values reach its row: the total lines of a
        // group break written before it would be overwritten anyway.
        if (m_database && section == u"NORMAL")
            m_database->setField(FieldNo, value);
        return;
    }
    if (v.Flag == u"T") {
        const int gap = ColumnGap(fields(), FieldNo, m_host.pageWidthCells());
        OutLine += rt::Space(gap) + fixedWidthText(value, field.Length, field.FontAllignment);
    } else if (v.Flag == u"C" || v.Flag == u"W") {
        appendMergeValue(OutLine, value);
    } else if (v.Flag == u"E") {
        appendWordPerfectValue(OutLine, value);
    }
}

} // namespace report
