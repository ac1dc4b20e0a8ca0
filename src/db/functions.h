#pragma once
// The engine's functions registered on every connection: like (the original
// wildcards, case-insensitive), Mid$/Left$/Right$ (as mw_mid, mw_left and
// mw_right, the names translateSql gives them), UCase, LCase, Len, and the
// StDev/StDevP/Var/VarP aggregates.
struct sqlite3;

namespace db {

void registerFunctions(sqlite3 *connection);

} // namespace db
