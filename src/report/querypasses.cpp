// The query passes: the report query, the first page heading, the primary
// sort field's groups, the choice of pass, and the grand totals.
#include "db/database.h"
#include "db/recordset.h"
#include "report/databaseoutput.h"
#include "report/fieldvalue.h"
#include "report/querypass.h"
#include "report/reportengine.h"
#include "report/textoutput.h"
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/value.h"

namespace report {

namespace {

constexpr int ErrSyntaxInQuery = 3075;

std::int16_t headingBandEnd(const core::collFields &fields)
{
    std::int16_t end = 0;
    for (int i = 1; i <= fields.Count(); ++i) {
        const int code = fields.Item(i).Code;
        if (code == core::PageHeadingTextCode || code >= core::PageNumberCode)
            end = std::int16_t(i);
    }
    return end;
}

const core::clssFields *primarySortField(const core::collFields &fields)
{
    for (const core::clssFields &field : fields)
        if (field.PrimarySort)
            return &field;
    return nullptr;
}

QString whereTail(const QString &condition)
{
    return condition.isEmpty() ? QString() : u" WHERE "_qs + condition;
}

// Seconds the walk of a recordset from its first record to its end takes.
double timeWalk(db::Recordset &rs)
{
    const double t0 = rt::Timer();
    if (!(rs.isBOF() && rs.isEOF())) {
        rs.MoveFirst();
        while (!rs.isEOF())
            rs.MoveNext();
    }
    return rt::Timer() - t0;
}

} // namespace

void ReportEngine::RunReportQueries(const QString &Flag)
{
    m_perGroup = false;
    RunValues v;
    v.Flag = Flag;
    ReportDb = db::Database::open(options().DatabasePath[1]);
    const ReportSql sql = buildReportSql(*ReportDb, fields(), query(), options().JoinKind);
    const QString base = sql.WhereClause;
    auto report = ReportDb->openRecordset(sql.statement(), db::dbOpenSnapshot);
    if (report->isBOF() && report->isEOF()) {
        m_host.message(u"There is no data to print on the report."_qs);
        return;
    }
    report->MoveLast();
    const long count = report->RecordCount();
    ReportRecordCount = std::int32_t(count);
    report->MoveFirst();

    v.HeadEnd = headingBandEnd(fields());
    PrintPageHeading(v);
    v.YPos = rt::toLong32(rt::roundHalfEven(fields().Item(v.HeadEnd + 1).Top));
    v.OutLine.clear();
    if (m_database)
        m_database->openTable();

    const core::clssFields *primary = primarySortField(fields());
    if (!primary) {
        m_host.message(u"You need to specify a primary sort field."_qs);
        return;
    }
    const auto item = lookupCatalogueItem(*ReportDb, primary->Code);
    if (!item)
        return;
    const QString column = u'[' + item->Table + u"].["_qs + item->Field + u']';
    auto groups = ReportDb->openRecordset(u"SELECT "_qs + column + u" FROM "_qs + sql.FromClause +
                                              whereTail(base) + u" GROUP BY "_qs + column,
                                          db::dbOpenSnapshot);
    if (groups->isBOF() && groups->isEOF())
        return;

    m_perGroup = choosePerGroup(*report, *groups, base, *item, sql, count);
    if (!m_perGroup)
        ProcessRecords(*report, v);
    else
        walkGroups(v, *groups, base, *item, sql);
    if (CancelRequested) {
        endCancelledRecordLine(v);
        if (m_perGroup)
            return;
    }
    PrintGrandTotals(v, u"GRAND"_qs);
}

// The trial walks the groups, the first group and the whole query once and
// takes one query per group only when that is estimated strictly cheaper. A
// formula primary sort field always takes the single pass: its groups cannot
// be selected by comparing the raw column.
bool ReportEngine::choosePerGroup(db::Recordset &report, db::Recordset &groups, const QString &base,
                                  const CatalogueItem &item, const ReportSql &sql, long count)
{
    m_progressMax = count;
    m_host.setProgressMax(count);
    if (item.FormulaFlag || m_passChoice == PassChoice::Single)
        return false;
    if (m_passChoice == PassChoice::PerGroup)
        return true;
    TrialTimes t;
    groups.MoveLast();
    t.groups = groups.RecordCount();
    groups.MoveFirst();
    double t0 = rt::Timer();
    auto first = openGroup(groups, base, item, sql);
    t.open = rt::Timer() - t0;
    t.groupList = timeWalk(groups);
    t.firstGroup = timeWalk(*first);
    t.whole = timeWalk(report);
    return perGroupIsCheaper(t);
}

std::unique_ptr<db::Recordset> ReportEngine::openGroup(db::Recordset &groups, const QString &base,
                                                       const CatalogueItem &item,
                                                       const ReportSql &sql)
{
    const auto condition = groupCondition(base, item, columnText(groups, item.Field));
    if (!condition)
        rt::raise(ErrSyntaxInQuery);
    return ReportDb->openRecordset(sql.statement(*condition), db::dbOpenSnapshot);
}

// A cancel leaves the last record's text line unwritten in the line
// buffer; it is ended here so that the record written last stays in the
// file, as it does in the other outputs.
void ReportEngine::endCancelledRecordLine(RunValues &v)
{
    if (!isTextOrMerge(v.Flag) || v.OutLine.isEmpty())
        return;
    if (v.Flag == u"E")
        closeWordPerfectRecord(v.OutLine);
    writeLine(v.OutLine);
    v.OutLine.clear();
    ++v.Ln;
}

void ReportEngine::walkGroups(RunValues &v, db::Recordset &groups, const QString &base,
                              const CatalogueItem &item, const ReportSql &sql)
{
    groups.MoveFirst();
    while (!groups.isEOF()) {
        if (CancelRequested)
            return;
        auto group = openGroup(groups, base, item, sql);
        if (!(group->isBOF() && group->isEOF()))
            ProcessRecords(*group, v);
        groups.MoveNext();
    }
}

} // namespace report
