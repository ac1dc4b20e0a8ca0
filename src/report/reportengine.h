#pragma once
// The report run: prepares the output of an output code, reads the records
// of the layout's report query, breaks them into groups with their total
// lines, steps the layout's lines into output lines and pages, and writes
// every field to the output. It reaches its window only through RunHost.
#include "core/collfields.h"
#include "core/collquery.h"
#include "core/reportoptions.h"
#include "report/catalogueitem.h"
#include "report/reportsql.h"
#include "report/richtextseam.h"
#include "report/runhost.h"
#include "report/runvalues.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace rt {
class TextFile;
}

namespace report {

class DatabaseOutput;

class ReportEngine {
public:
    // How the passes choose between one query over all records and one query
    // per group of the primary sort field. Timed measures both on the clock;
    // the other two take one way whatever the clock says.
    enum class PassChoice { Timed, Single, PerGroup };

    // A run over the program-wide layout, query and options, read at the
    // start of every run.
    explicit ReportEngine(RunHost &host);
    // A run over these, which must outlive the engine.
    ReportEngine(RunHost &host, core::collFields &fields, const core::collQuery &query,
                 const core::ReportOptionsRecord &options);
    ~ReportEngine();
    ReportEngine(const ReportEngine &) = delete;
    ReportEngine &operator=(const ReportEngine &) = delete;

    // One report on the output of the code ("D", "T", "R", "C", "W", "E",
    // "M"; "P" starts no run in this build). Shows its messages through the
    // host; never raises.
    void ProcessReport(const QString &Flag);
    // The "Cancel Report" button and the Esc key during a run.
    void CanRptCmd_Click() { CancelRequested = true; }

    RichTextSeam &richText() { return m_richText; }
    void setPassChoice(PassChoice choice) { m_passChoice = choice; }
    bool lastRunWasPerGroup() const { return m_perGroup; }

    // Run state shared by the run's procedures; kept between runs.
    bool CancelRequested = false;
    std::shared_ptr<db::Database> ReportDb;
    std::int16_t LabelRow = 1;
    std::int16_t LabelColumn = 1;
    std::int32_t ReportRecordCount = 0;
    std::vector<double> LabelRowTops;     // twips, index 0 for row 1
    std::vector<double> LabelColumnLefts; // twips, index 0 for column 1

private:
    core::collFields &fields();
    const core::collQuery &query() const;
    const core::ReportOptionsRecord &options() const;

    // Output preparation and close.
    bool prepareOutput(const QString &Flag);
    void openOutputFile(const QString &fileName, const QString &Flag);
    bool prepareDatabaseOutput();
    void closeOutput(const QString &Flag);
    void resetFieldTotals();
    void computeLabelGrid();
    template <class F> void guarded(F &&step);

    // The passes.
    void RunReportQueries(const QString &Flag);
    void endCancelledRecordLine(RunValues &v);
    void walkGroups(RunValues &v, db::Recordset &groups, const QString &base,
                    const CatalogueItem &item, const ReportSql &sql);
    bool choosePerGroup(db::Recordset &report, db::Recordset &groups, const QString &base,
                        const CatalogueItem &item, const ReportSql &sql, long count);
    std::unique_ptr<db::Recordset> openGroup(db::Recordset &groups, const QString &base,
                                             const CatalogueItem &item, const ReportSql &sql);

    // The record loop.
    void ProcessRecords(db::Recordset &Shadow, RunValues &v);
    void readDetailValues(db::Recordset &Shadow, const RunValues &v);
    void writeDetailFields(RunValues &v, db::Recordset *readAlong);
    void stepProgress();

    // Group breaks and total lines.
    void CheckGroupBreaks(RunValues &v, const QString &section);
    bool groupChanged(bool secondaryToo);
    void afterGroup(RunValues &v, std::int16_t spaces, std::int16_t pageBreak);
    void PrintSubTotals1(RunValues &v, const QString &strPrintWhat);
    void PrintSubTotals2(RunValues &v, const QString &strPrintWhat);
    void PrintGrandTotals(RunValues &v, const QString &strPrintWhat);
    bool printTotalLines(RunValues &v, bool core::clssFields::*flag, const QString &sectionA,
                         const QString &sectionB, const QString &strPrintWhat);

    // Lines and pages.
    void AdvanceToFieldLine(RunValues &v, std::int32_t &YPos, QString &OutLine, int FieldNo,
                            const QString &section, bool suppressEmptyRows = true);
    bool rowBeforeIsEmpty(int FieldNo, bool justDidAPageBreak);
    void NewReportPage(RunValues &v);
    void PrintPageHeading(RunValues &v);
    QString headingValue(const core::clssFields &field, std::int32_t page) const;

    // The field writer.
    void WriteReportField(RunValues &v, int FieldNo, QString &OutLine, const QString &section);

    void writeLine(const QString &text);
    bool isRichText(const QString &Flag) const { return Flag == u"R" || Flag == u"D"; }
    bool isTextOrMerge(const QString &Flag) const;

    RunHost &m_host;
    core::collFields *m_fields = nullptr;
    const core::collQuery *m_query = nullptr;
    const core::ReportOptionsRecord *m_options = nullptr;
    std::shared_ptr<core::collFields> m_sharedFields; // keeps the program-wide list alive
    RichTextSeam m_richText;
    PassChoice m_passChoice = PassChoice::Timed;
    bool m_perGroup = false;
    std::unique_ptr<rt::TextFile> m_file;
    std::unique_ptr<DatabaseOutput> m_database; // code "M": OutputDb and OutputTable
    QString m_fileName;
    long m_progressMax = 0;
    long m_progressValue = 0;
    QString m_firstError;
};

} // namespace report
