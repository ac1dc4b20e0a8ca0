#pragma once
// Reading and creating table definitions in a SQLite file.
#include "db/tabledef.h"

#include <QStringList>
#include <optional>

namespace db {

class Connection;

QString quoteIdentifier(const QString &name);

// User tables in creation order; SQLite's own tables are left out.
QStringList listTables(const Connection &connection);
// The table as the file declares it (name matched without regard to case).
std::optional<TableDef> readTableDef(const Connection &connection, const QString &name);
// Creates the table: text columns compare without regard to case, a unique
// column gets its own unique index, a required one refuses Null.
void createTable(const Connection &connection, const TableDef &def);

} // namespace db
