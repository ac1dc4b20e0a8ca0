#pragma once
// SQLite result codes turned into the original engine's error numbers, which
// callers (the error routine, the data control) act on.
struct sqlite3;

namespace db {

// Raises the error for a failed SQLite call on this connection.
[[noreturn]] void raiseSqliteError(sqlite3 *connection, int resultCode);

} // namespace db
