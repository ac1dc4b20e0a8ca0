/*
 * Builds column definitions in order, looks them up by name without regard to case, and supplies
 * the size of a type when none applies.
 */
#include "db/tabledef.h"

namespace db {

FieldDef &TableDef::createField(const QString &name, int type, int size)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    // A given size counts for text alone: a Long asked for with 10 still gets 4.
    f.size = size > 0 && type == dbText ? size : defaultFieldSize(type);
    fields.append(f);
    // The reference holds until the next append, which may move the elements.
    return fields.last();
}

const FieldDef *TableDef::field(const QString &name) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

int defaultFieldSize(int type)
{
    switch (type) {
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return 8;
    case dbText:
        return 50;
    default:
        return 0; // memo and binary grow as needed
    }
}

} // namespace db
