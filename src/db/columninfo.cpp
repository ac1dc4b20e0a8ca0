/*
 * Works out name, type and size for the result columns of a prepared SQLite statement, and finds
 * columns by name. The declared type is the starting point; where a column can be traced to a
 * field of the given table, the field's own definition replaces it and the field's index is kept.
 */
#include "db/columninfo.h"

#include "db/typemap.h"

#include <sqlite3.h>

namespace db {

QVector<ColumnInfo> describeColumns(sqlite3_stmt *statement, const TableDef *table, int skipLast)
{
    QVector<ColumnInfo> columns;
    const int count = sqlite3_column_count(statement) - skipLast;
    for (int i = 0; i < count; ++i) {
        ColumnInfo c;
        c.name = QString::fromUtf8(sqlite3_column_name(statement, i));
        const char *declared = sqlite3_column_decltype(statement, i);
        // An expression such as a sum has no declared type: SQLite returns null, which becomes an
        // empty string here.
        const ColumnType t = parseDeclaredType(declared ? QString::fromUtf8(declared) : QString());
        c.type = t.type;
        c.size = t.size;
        // Origin names see through aliases: for "SELECT Qty AS q" the name is q and the origin
        // Qty. They are null for expressions, which therefore keep tableColumn at -1.
        const char *origin = sqlite3_column_origin_name(statement, i);
        const char *originTable = sqlite3_column_table_name(statement, i);
        if (table && origin && originTable &&
            table->name.compare(QString::fromUtf8(originTable), Qt::CaseInsensitive) == 0) {
            const QString name = QString::fromUtf8(origin);
            for (int f = 0; f < table->fields.size(); ++f)
                if (table->fields[f].name.compare(name, Qt::CaseInsensitive) == 0) {
                    c.tableColumn = f;
                    c.type = table->fields[f].type;
                    c.size = table->fields[f].size;
                }
        }
        columns.append(c);
    }
    return columns;
}

int columnIndex(const QVector<ColumnInfo> &columns, const QString &name)
{
    const QString wanted = name.trimmed();
    // Where two columns share a name, the first one wins.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ColumnType typeOfStorage(int storageClass)
{
    switch (storageClass) {
    case SQLITE_INTEGER:
        return {dbLong, 4};
    case SQLITE_FLOAT:
        return {dbDouble, 8};
    case SQLITE_BLOB:
        return {dbLongBinary, 0};
    case SQLITE_TEXT:
        return {dbText, 255};
    default:
        return {};
    }
}

} // namespace db
