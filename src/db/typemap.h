#pragma once
// Column types between the original engine's codes and SQLite's declared
// types, and values between rt::Value and SQLite's storage: dates as ISO
// text, Yes/No as 0/1, Currency as a number.
#include "db/tabledef.h"
#include "runtime/value.h"

#include <QString>
#include <optional>

struct sqlite3_value;

namespace db {

class Statement;

struct ColumnType {
    int type = 0; // a FieldType code; 0 when nothing is known
    int size = 0;
};

// The declared type a new column of this definition gets ("TEXT(50)", "SMALLINT" ...).
QString declaredTypeOf(const FieldDef &field);
// The type of a column as SQLite declares it, also for hand-written files
// ("VARCHAR(20)" is Text 20, "INT" is Long).
ColumnType parseDeclaredType(const QString &declared);

// A stored value read as the column's type (0: by its storage class).
rt::Value readValue(sqlite3_value *value, int type);
// Binds a value in its stored form (already checked against its column).
void bindValue(Statement &statement, int index, const rt::Value &value);

QString isoDateText(double serial);
std::optional<double> serialFromIsoText(const QString &text);

} // namespace db
