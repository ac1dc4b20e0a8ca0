#pragma once
// The engine's text functions: mw_mid, mw_left, mw_right (Mid$, Left$ and
// Right$, renamed by translateSql), ucase, lcase and len. A Null argument
// gives Null; a start below 1 or a negative length is an error, as it was.
// mw_concat carries the & operator: it writes numbers in the runtime's form
// and takes a Null part as empty text.
struct sqlite3;

namespace db {

void registerTextFunctions(sqlite3 *connection);

} // namespace db
