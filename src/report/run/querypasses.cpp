// The passes: the report query, the first page heading, the primary sort
// field, the records and the grand totals.
#include "db/database.h"
#include "db/recordset.h"
#include "report/fields/headingband.h"
#include "report/run/headingroom.h"
#include "report/run/reportengine.h"
#include "report/sql/catalogueitem.h"
#include "report/sql/reportsql.h"
#include "runtime/value.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace report {

namespace {

const model::clssFields *primarySortField(const model::collFields &fields)
{
    for (const model::clssFields &field : fields)
        if (field.PrimarySort)
            return &field;
    return nullptr;
}

// A data field whose catalogue row has gone prints as a normal text for this
// run only: the layout keeps its code, so that a run on the right database,
// and the next save of the layout, still find the field.
class TextsForThisRun {
public:
    TextsForThisRun(model::collFields &fields, const std::vector<int> &positions) : m_fields(fields)
    {
        for (const int i : positions) {
            m_codes.emplace_back(i, fields.Item(i).Code);
            fields.Item(i).Code = model::NormalTextCode;
        }
    }
    ~TextsForThisRun()
    {
        for (const auto &[i, code] : m_codes)
            if (i <= m_fields.Count())
                m_fields.Item(i).Code = code;
    }
    TextsForThisRun(const TextsForThisRun &) = delete;
    TextsForThisRun &operator=(const TextsForThisRun &) = delete;

private:
    model::collFields &m_fields;
    std::vector<std::pair<int, std::int16_t>> m_codes;
};

} // namespace

// The records are read in one pass over the sorted report query. Reading
// one query per group of the primary sort column would lose the records of
// a group whose value no comparison finds (a Null, trailing blanks) and, with
// an OR in the record query, write records twice; the report must not depend
// on which way happened to be faster.
void ReportEngine::RunReportQueries()
{
    RunValues v;
    ReportDb = db::Database::open(options().DatabasePath[1]);
    m_catalogue = std::make_unique<Catalogue>(*ReportDb);
    const ReportSql sql = buildReportSql(*ReportDb, fields(), query(), options().JoinKind);
    const TextsForThisRun missing(fields(), sql.missingFields);
    auto report = ReportDb->openRecordset(sql.statement(), db::dbOpenSnapshot);
    if (report->isBOF() && report->isEOF()) {
        m_host.message(u"There is no data to print on the report."_qs);
        return;
    }
    const long count = countRecords(sql.countStatement());
    ReportRecordCount = std::int32_t(count);
    findNumberFields();

    v.HeadEnd = headingBandEnd(fields());
    if (!headingFitsOnPage(v)) {
        m_host.message(headingOffPrintedPage(fields().Item(v.HeadEnd + 1)));
        return;
    }
    PrintPageHeading(v);
    v.YPos = rt::toLong32(rt::roundHalfEven(fields().Item(v.HeadEnd + 1).Top));
    v.OutLine.clear();
    m_writer->beforeRecords();

    const model::clssFields *primary = primarySortField(fields());
    if (!primary) {
        m_host.message(u"You need to specify a primary sort field."_qs);
        return;
    }
    if (!m_catalogue->item(primary->Code))
        return;
    m_progressMax = count;
    m_host.setProgressMax(count);
    ProcessRecords(*report, v);
    if (CancelRequested)
        endCancelledRecordLine(v);
    PrintGrandTotals(v, Section::Grand);
}

// The report query's records, counted by the database: walking the query
// to its end and back would sort and read every record twice.
long ReportEngine::countRecords(const QString &countStatement)
{
    auto counted = ReportDb->openRecordset(countStatement, db::dbOpenSnapshot);
    return long(counted->field(0).toDouble());
}

// Which fields print numbers: the catalogue says so of a data field once
// for the whole run.
void ReportEngine::findNumberFields()
{
    m_numberField.assign(std::size_t(fields().Count()) + 1, false);
    for (int i = 1; i <= fields().Count(); ++i) {
        const int code = fields().Item(i).Code;
        if (code == model::PageNumberCode || code == model::RecordCountCode) {
            m_numberField[std::size_t(i)] = true;
        } else if (model::isDataFieldCode(code)) {
            const CatalogueItem *item = m_catalogue->item(code);
            m_numberField[std::size_t(i)] = item && item->Numeric;
        }
    }
}

// A cancel leaves the last record's text line unwritten in the line
// buffer; it is ended here so that the record written last stays in the
// file, as it does in the other outputs.
void ReportEngine::endCancelledRecordLine(RunValues &v)
{
    if (!v.OutLine.isEmpty() && m_writer->endRecordLine(v.OutLine))
        ++v.Ln;
}

} // namespace report
