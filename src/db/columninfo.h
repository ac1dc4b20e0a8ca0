#pragma once
// What a recordset knows of each of its columns: name, type, size and, for
// columns taken straight from the one table of a dynaset, which column of
// that table they write to.
#include "db/tabledef.h"
#include "db/typemap.h"

#include <QString>
#include <QVector>

struct sqlite3_stmt;

namespace db {

struct ColumnInfo {
    QString name;
    int type = 0; // 0: typed by each value's storage class
    int size = 0;
    int tableColumn = -1; // index into the table's fields, -1 when not writable
};

// The columns of a prepared statement, the last `skipLast` left out; when a
// table is given, columns that come from it are linked to its fields.
QVector<ColumnInfo> describeColumns(sqlite3_stmt *statement, const TableDef *table = nullptr,
                                    int skipLast = 0);
// Case-insensitive lookup; -1 when absent.
int columnIndex(const QVector<ColumnInfo> &columns, const QString &name);
// The type of a column of no declared type, from a value it holds (0 for none).
ColumnType typeOfStorage(int storageClass);

} // namespace db
