#pragma once
// Aggregates SQLite lacks: StDev and StdDev (sample standard deviation, Null
// below two values), StDevP and StdDevP (population, Null without a value),
// Var and VarP. Nulls and texts that are no number are left out, as Sum and
// Avg leave out Nulls.
struct sqlite3;

namespace db {

void registerDeviationFunctions(sqlite3 *connection);

} // namespace db
