// The record loop: every record of one recordset, with its group breaks.
#include "db/recordset.h"
#include "report/databaseoutput.h"
#include "report/fieldvalue.h"
#include "report/reportengine.h"

namespace report {

void ReportEngine::ProcessRecords(db::Recordset &Shadow, RunValues &v)
{
    Shadow.MoveFirst();
    if (m_database)
        m_database->AddNew();
    // The first record of a call opens a group: no group test before it.
    writeDetailFields(v, &Shadow);
    v.boolJustDidAPageBreak = false;
    if (m_database)
        m_database->Update();
    Shadow.MoveNext();
    while (!Shadow.isEOF()) {
        if (m_database)
            m_database->AddNew();
        readDetailValues(Shadow, v);
        CheckGroupBreaks(v, u"NORMAL"_qs);
        writeDetailFields(v, nullptr);
        v.boolJustDidAPageBreak = false;
        m_host.yieldToEvents();
        if (CancelRequested)
            return;
        stepProgress();
        if (m_database)
            m_database->Update();
        Shadow.MoveNext();
    }
    // Emptied values make every sort field with a value break, so the last
    // group's sub-totals follow its last record. The last record's value
    // moves to LastValue first: compared with the one before it, a group of
    // a single record (and so a group of each per-group call) would never
    // close.
    for (core::clssFields &field : fields()) {
        field.CurrentTotal = 0;
        field.LastValue = field.ThisValue;
        field.ThisValue.clear();
    }
    CheckGroupBreaks(v, u"NORMAL"_qs);
}

void ReportEngine::readDetailValues(db::Recordset &Shadow, const RunValues &v)
{
    QString value;
    for (int i = v.HeadEnd + 1; i <= fields().Count(); ++i)
        GetFieldValue(*ReportDb, Shadow, fields().Item(i), value);
}

// Steps each detail field to its line and writes it; with `readAlong` each
// field's value is read right before it is written (the first record).
void ReportEngine::writeDetailFields(RunValues &v, db::Recordset *readAlong)
{
    QString value;
    for (int i = v.HeadEnd + 1; i <= fields().Count(); ++i) {
        AdvanceToFieldLine(v, v.YPos, v.OutLine, i, u"NORMAL"_qs);
        if (readAlong)
            GetFieldValue(*ReportDb, *readAlong, fields().Item(i), value);
        WriteReportField(v, i, v.OutLine, u"NORMAL"_qs);
    }
}

void ReportEngine::stepProgress()
{
    if (m_progressMax >= m_progressValue + 1) {
        ++m_progressValue;
        m_host.setProgressValue(m_progressValue);
    }
}

} // namespace report
