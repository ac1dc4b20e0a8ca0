#pragma once
// The engine's functions registered on every connection: like (the original
// wildcards, case-insensitive), Mid$/Left$/Right$ and their forms without $,
// StDev/StDevP aggregates and the others statements and formulas use.
struct sqlite3;

namespace db {

void registerFunctions(sqlite3 *connection);

} // namespace db
