#include "report/sql/fromclause.h"

#include "report/sql/catalogueitem.h"
#include "report/sql/checkedsqlpieces.h"
#include "runtime/error.h"

#include <vector>

namespace report {

void addReportTable(QStringList &tables, const QString &table)
{
    if (tables.contains(table, Qt::CaseSensitive))
        return;
    if (tables.size() >= MaxReportTables)
        rt::raise(rt::ErrSubscriptOutOfRange,
                  QStringLiteral("A report can draw on at most %1 tables.").arg(MaxReportTables));
    tables.append(table);
}

QString joinWord(int joinKind)
{
    switch (joinKind) {
    case 0:
        return QStringLiteral(" INNER JOIN ");
    case 1:
        return QStringLiteral(" LEFT JOIN ");
    default:
        return QStringLiteral(" RIGHT JOIN ");
    }
}

namespace {

QString joined(const QString &clause, const QString &table, const RelationRow &row, int joinKind)
{
    return u'(' + clause + joinWord(joinKind) + bracketName(table) + u" ON "_qs +
           columnName(row.Table1, row.Field1) + u" = "_qs + columnName(row.Table2, row.Field2) +
           u')';
}

} // namespace

QString buildFromClause(db::Database &catalogue, const QStringList &tables, int joinKind)
{
    if (tables.isEmpty())
        return {};
    const qsizetype n = tables.size();
    std::vector<bool> inClause(n, false);
    inClause[0] = true;
    QString clause = bracketName(tables[0]);
    // Pairs in list order, as the relation rows were meant to be read; a pass
    // that joins a table may make a later pair usable, so passes repeat until
    // nothing more joins.
    bool progress = true;
    while (progress) {
        progress = false;
        for (qsizetype j = 0; j < n; ++j) {
            for (qsizetype k = j + 1; k < n; ++k) {
                if (inClause[j] == inClause[k])
                    continue;
                const auto row = lookupRelation(catalogue, tables[j], tables[k]);
                if (!row)
                    continue;
                const qsizetype added = inClause[j] ? k : j;
                clause = joined(clause, tables[added], *row, joinKind);
                inClause[added] = true;
                progress = true;
            }
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (!inClause[i])
            rt::raise(rt::ErrSyntaxInQuery,
                      QStringLiteral("The table \"%1\" is not related to the other tables of the "
                                     "report.")
                          .arg(tables[i]));
    }
    return clause;
}

} // namespace report
