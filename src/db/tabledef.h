#pragma once
// Table and column definitions, as listed from a database or built before
// appending a new table.
#include "db/fieldtypes.h"

#include <QString>
#include <QVector>

namespace db {

struct FieldDef {
    QString name;
    int type = dbText;
    int size = 0;        // characters for dbText (default 50), bytes for the others
    bool unique = false; // a unique index on this column alone
    bool required = false;
};

struct TableDef {
    QString name;
    QVector<FieldDef> fields; // in column order

    FieldDef &createField(const QString &name, int type, int size = 0);
    const FieldDef *field(const QString &name) const; // case-insensitive; nullptr if absent
};

// The size a column of this type has when none is given (Text 50, Long 4 ...).
int defaultFieldSize(int type);

} // namespace db
