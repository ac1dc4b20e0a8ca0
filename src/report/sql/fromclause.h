#pragma once
// The tables a report draws on and the FROM clause that joins them.
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace report {

// A report draws on at most this many distinct tables.
constexpr int MaxReportTables = 10;

// Appends a table to the list unless it is there (exact comparison); an
// eleventh distinct table raises error 9.
void addReportTable(QStringList &tables, const QString &table);

// The join word for the report options' JoinKind: 0 inner, 1 left, other right.
QString joinWord(int joinKind);

// "[T1]" with every further table joined on the first relation row that links
// it to a table already joined, each join nesting the clause before it:
// ((T1 JOIN T2 ON ...) JOIN T3 ON ...). Each table is joined once; a table that
// no relation row links to the others raises error 3075 naming it, as a
// statement without it could not be read.
QString buildFromClause(db::Database &catalogue, const QStringList &tables, int joinKind);

} // namespace report
