#pragma once
// The report run: prepares the output of an output code, reads the records
// of the layout's report query, breaks them into groups with their total
// lines, steps the layout's lines into output lines and pages, and hands
// every field to the writer of the output. It reaches its window only
// through RunHost.
#include "model/layout.h"
#include "report/fields/fieldvalue.h"
#include "report/fields/section.h"
#include "report/host/runhost.h"
#include "report/host/yieldpace.h"
#include "report/richtext/richtextprologue.h"
#include "report/sql/catalogueitem.h"
#include "report/writers/reportwriter.h"
#include "report/writers/runvalues.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace report {

class ReportEngine {
public:
    // Runs over the layout, which must outlive the engine; each run reads it
    // as it stands at its start, and leaves its fields sorted by position.
    ReportEngine(RunHost &host, model::Layout &layout);
    ~ReportEngine();
    ReportEngine(const ReportEngine &) = delete;
    ReportEngine &operator=(const ReportEngine &) = delete;

    // One report on the output of the code ("P", "D", "T", "R", "C", "W",
    // "E", "M"). Shows its messages through the host; never raises.
    void ProcessReport(const QString &Flag);
    // The "Cancel Report" button and the Esc key during a run.
    void CanRptCmd_Click() { CancelRequested = true; }

    // Run state shared by the run's procedures; kept between runs.
    bool CancelRequested = false;
    std::shared_ptr<db::Database> ReportDb;
    LabelSheet Labels;
    std::int32_t ReportRecordCount = 0;
    RichTextFonts Fonts; // the font table of the last Rich Text run
    // The file the layout was opened from or saved to; empty for an unnamed
    // layout. No output of a run is written over it.
    QString LayoutFileName;

private:
    model::collFields &fields() { return m_layout.ReportFields; }
    const model::collQuery &query() const { return m_layout.CurrentQuery; }
    const model::ReportOptionsRecord &options() const { return m_layout.ReportOptions; }
    bool isLabelReport() const { return options().IsLabelReport; }

    // Output preparation and close.
    std::unique_ptr<ReportWriter> makeWriter(const QString &Flag);
    std::unique_ptr<ReportWriter> makeDatabaseWriter();
    void resetFieldTotals();
    void computeLabelGrid();
    void closeOutput(const QString &Flag);
    template <class F> void guarded(F &&step);

    // The passes.
    void RunReportQueries();
    long countRecords(const QString &countStatement);
    void findNumberFields();
    void endCancelledRecordLine(RunValues &v);

    // The record loop.
    void ProcessRecords(db::Recordset &Shadow, RunValues &v);
    void findFieldSources(const db::Recordset &Shadow, const RunValues &v);
    void readDetailValues(db::Recordset &Shadow, const RunValues &v);
    void writeDetailFields(RunValues &v, db::Recordset *readAlong);
    void setLabelCellGeometry(RunValues &v);
    void moveToNextLabel(RunValues &v);
    void stepProgress(bool showing);
    void showProgress();

    // Group breaks and total lines.
    void CheckGroupBreaks(RunValues &v);
    bool groupChanged(bool secondaryToo);
    void afterGroup(RunValues &v, std::int16_t spaces, std::int16_t pageBreak);
    void PrintSubTotals1(RunValues &v, Section strPrintWhat);
    void PrintSubTotals2(RunValues &v, Section strPrintWhat);
    void PrintGrandTotals(RunValues &v, Section strPrintWhat);
    bool printTotalLines(RunValues &v, bool model::clssFields::*flag, Section sectionA,
                         Section sectionB, Section strPrintWhat);
    void keepTotalLinesTogether(RunValues &v, int first, int last);

    // Lines and pages.
    void AdvanceToFieldLine(RunValues &v, std::int32_t &YPos, QString &OutLine, int FieldNo,
                            Section section, bool suppressEmptyRows = true);
    bool rowBeforeIsEmpty(int FieldNo, bool justDidAPageBreak);
    void NewReportPage(RunValues &v);
    void breakPage(RunValues &v);
    void PrintPageHeading(RunValues &v);
    bool headingFitsOnPage(const RunValues &start);
    void tryHeadingAndFirstField(RunValues &v);
    bool cancelledAfterLine();
    QString headingValue(const model::clssFields &field, std::int32_t page) const;

    // The field writer.
    void WriteReportField(RunValues &v, int FieldNo, QString &OutLine, Section section);
    bool showsNumber(int FieldNo, Section section) const;

    RunHost &m_host;
    model::Layout &m_layout;
    std::unique_ptr<RunContext> m_context;
    std::unique_ptr<ReportWriter> m_writer;
    std::vector<bool> m_numberField;        // by position: the field's value is a number
    std::unique_ptr<Catalogue> m_catalogue; // the run's reading of "Report - Index"
    std::vector<FieldSource> m_sources;     // by position: where each detail field is read
    QString m_fileName;
    YieldPace m_pace;
    int m_linesSinceYield = 0; // lines written since the run last yielded within a record
    long m_progressMax = 0;
    long m_progressValue = 0;
    QString m_firstError;
};

} // namespace report
