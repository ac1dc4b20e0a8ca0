#include "db/dialect.h"

namespace db {

QString translateSql(const QString &sql) { return sql; }

} // namespace db
