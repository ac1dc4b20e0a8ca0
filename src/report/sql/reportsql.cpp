#include "report/sql/reportsql.h"

#include "db/database.h"
#include "report/sql/catalogueitem.h"
#include "report/sql/catalogueitemsql.h"
#include "report/sql/checkedsqlpieces.h"
#include "report/sql/fromclause.h"
#include "runtime/error.h"
#include "runtime/strings.h"

namespace report {

namespace {

void appendItem(QString &clause, const QString &item)
{
    if (!clause.isEmpty())
        clause += u", "_qs;
    clause += item;
}

// The select list, and the group list when aggregates stand beside other items.
void buildSelectList(db::Database &catalogue, const model::collFields &fields, ReportSql &sql)
{
    QString groupList;
    bool anyAggregate = false;
    bool anyPlain = false;
    for (int i = 1; i <= fields.Count(); ++i) {
        const model::clssFields &field = fields.Item(i);
        if (!model::isDataFieldCode(field.Code))
            continue;
        const auto item = lookupCatalogueItem(catalogue, field.Code);
        if (!item) {
            sql.missingFields.push_back(i);
            continue;
        }
        const auto text = selectItem(*item);
        if (!text)
            continue;
        appendItem(sql.SelectList, *text);
        if (isAggregate(*item)) {
            anyAggregate = true;
        } else {
            anyPlain = true;
            appendItem(groupList, *groupItem(*item));
        }
    }
    // Without a grouping an aggregate beside plain columns would fold the
    // whole report into one arbitrary record.
    if (anyAggregate && anyPlain)
        sql.GroupByClause = groupList;
}

void buildOrderBy(db::Database &catalogue, const model::collFields &fields, ReportSql &sql)
{
    const auto levels = {&model::clssFields::PrimarySort, &model::clssFields::SecondarySort,
                         &model::clssFields::TriarySort};
    for (const auto level : levels) {
        for (const model::clssFields &field : fields) {
            if (!(field.*level))
                continue;
            if (const auto item = lookupCatalogueItem(catalogue, field.Code))
                appendItem(sql.OrderByClause, columnName(item->Table, item->Field));
        }
    }
}

// A query line the statement cannot hold would let through the records it
// was written to keep out.
[[noreturn]] void refuseLine(int number, const model::clssQuery &line, const QString &why,
                             const QString &remedy)
{
    rt::raise(rt::ErrSyntaxInQuery,
              u"Query line "_qs + QString::number(number) + u" ("_qs + rt::Trim(line.Text) + u' ' +
                  rt::Trim(line.Operator) + u" '"_qs + rt::Trim(line.Value) + u"') "_qs + why +
                  u", so the report cannot select its records.  "_qs + remedy);
}

void buildWhere(db::Database &catalogue, const model::collQuery &query, ReportSql &sql)
{
    int number = 0;
    for (const model::clssQuery &line : query) {
        ++number;
        const auto item = lookupCatalogueItem(catalogue, line.Code);
        if (!item)
            refuseLine(number, line, u"names a field the report database does not list"_qs,
                       u"Pick the field again in the query builder."_qs);
        const auto condition = queryCondition(*item, line.Operator, line.Value);
        if (!condition)
            refuseLine(number, line, u"tests a field that cannot be compared in a query"_qs,
                       u"Remove the line in the query builder."_qs);
        if (!sql.WhereClause.isEmpty())
            sql.WhereClause += rt::Trim(line.Join) == u"AND" ? u" AND "_qs : u" OR "_qs;
        sql.WhereClause += *condition;
    }
    sql.WhereClause = rt::Trim(sql.WhereClause);
}

void buildFrom(db::Database &catalogue, const model::collFields &fields,
               const model::collQuery &query, int joinKind, ReportSql &sql)
{
    QStringList tables;
    bool found = false;
    auto add = [&](int code) {
        if (const auto item = lookupCatalogueItem(catalogue, code)) {
            found = true;
            addReportTable(tables, item->Table);
        }
    };
    for (const model::clssFields &field : fields)
        add(field.Code);
    for (const model::clssQuery &line : query)
        add(line.Code);
    if (!found)
        return;
    sql.FromClause = buildFromClause(catalogue, tables, joinKind);
    sql.fromBuilt = true;
}

} // namespace

QString ReportSql::statement() const
{
    return statement(WhereClause);
}

QString ReportSql::statement(const QString &condition) const
{
    QString text = u"SELECT "_qs + SelectList + u" FROM "_qs + FromClause;
    if (!condition.isEmpty())
        text += u" WHERE "_qs + condition;
    if (!GroupByClause.isEmpty())
        text += u" GROUP BY "_qs + GroupByClause;
    if (!OrderByClause.isEmpty())
        text += u" ORDER BY "_qs + OrderByClause;
    return text;
}

// The order changes no count: without it the database counts the records
// without sorting them first.
QString ReportSql::countStatement() const
{
    ReportSql unordered = *this;
    unordered.OrderByClause.clear();
    return u"SELECT Count(*) FROM ("_qs + unordered.statement() + u')';
}

ReportSql buildReportSql(db::Database &catalogue, const model::collFields &fields,
                         const model::collQuery &query, int joinKind)
{
    ReportSql sql;
    buildSelectList(catalogue, fields, sql);
    buildOrderBy(catalogue, fields, sql);
    buildWhere(catalogue, query, sql);
    buildFrom(catalogue, fields, query, joinKind, sql);
    return sql;
}

void BuildReportSQL(const model::Layout &layout, std::shared_ptr<db::Database> &db,
                    QString &SelectList, QString &FromClause, QString &WhereClause,
                    QString &OrderByClause, QString &GroupByClause)
{
    db = db::Database::open(layout.ReportOptions.DatabasePath[1]);
    const ReportSql sql = buildReportSql(*db, layout.ReportFields, layout.CurrentQuery,
                                         layout.ReportOptions.JoinKind);
    SelectList = sql.SelectList;
    if (sql.fromBuilt)
        FromClause = sql.FromClause;
    WhereClause = sql.WhereClause;
    OrderByClause = sql.OrderByClause;
    GroupByClause = sql.GroupByClause;
}

} // namespace report
