#pragma once
// Replaces SQLite's like(pattern, text), which "x LIKE y" calls, with the
// original wildcards (LikePattern). Null on either side gives Null; an
// invalid pattern is an error. The three-argument form (LIKE ... ESCAPE)
// stays SQLite's own.
struct sqlite3;

namespace db {

void registerLikeFunction(sqlite3 *connection);

} // namespace db
