#pragma once
// The single SQL statement a report is printed from, built from the layout's
// fields, the query lines and the catalogue of the report database.
#include "model/collfields.h"
#include "model/collquery.h"
#include "model/layout.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Database;
}

namespace report {

struct ReportSql {
    QString SelectList;     // items separated by ", "
    QString FromClause;     // the tables with their joins; see fromBuilt
    QString WhereClause;    // the query lines' conditions, trimmed; the base condition of a run
    QString GroupByClause;  // the non-aggregate items, when aggregates stand beside them
    QString OrderByClause;  // the sort levels, primary first, all ascending
    bool fromBuilt = false; // false when no field or query line found its catalogue row
    // Positions of the data fields whose catalogue row has gone: they add
    // nothing to the statement, and a run prints them as normal texts.
    std::vector<int> missingFields;

    // "SELECT ... FROM ..." with WHERE (the base condition, or `condition`
    // when given, which the caller has already joined to it), GROUP BY and
    // ORDER BY wherever they are not empty.
    QString statement() const;
    QString statement(const QString &condition) const;
    // The statement's records counted, in one row of one column.
    QString countStatement() const;
};

// Builds the clauses over an open report database; the fields keep their
// codes, a field whose catalogue row has gone is listed in missingFields.
// Errors: the database engine's for a missing catalogue table or column; 9
// for an eleventh table; 3075 for a query line's operator or numeric value,
// or a catalogue name or parameter, that cannot be written safely, for a
// table no relation row links to the others, and for a query line whose
// field has no catalogue row or takes no condition (the text names the line:
// a condition the user set is never dropped).
ReportSql buildReportSql(db::Database &catalogue, const model::collFields &fields,
                         const model::collQuery &query, int joinKind);

// Opens the report database of the layout's options into `db` (which keeps
// it after the call) and builds the clauses from the layout's fields, query
// lines and join kind. FromClause is left as passed when no catalogue row was
// found.
void BuildReportSQL(const model::Layout &layout, std::shared_ptr<db::Database> &db,
                    QString &SelectList, QString &FromClause, QString &WhereClause,
                    QString &OrderByClause, QString &GroupByClause);

} // namespace report
