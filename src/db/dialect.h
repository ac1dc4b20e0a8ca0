#pragma once
// Translation of the original SQL dialect into SQLite's, by a tokenizer:
// bracketed names, DELETE * FROM, bare words SQLite reserves but the original
// let stand as names, #m/d/yyyy# literals, "..." texts, & for joining texts,
// True/False, Mod, DISTINCTROW, and the engine's functions (Mid$, Left$,
// Right$ ...) renamed to the ones registerFunctions provides. LIKE keeps its
// syntax: registerFunctions gives it the original wildcards.
//
// Texts in quotes are never changed. A statement that is broken (an unclosed
// quote or bracket) comes back with its broken part untouched, so that SQLite
// reports the syntax error. Brackets nested more than 1000 deep raise 3075.
//
// Two known differences stay: & becomes ||, which binds tighter than + and -
// and gives Null when either side is Null; and True is 1, since Booleans are
// stored as 0 and 1.
#include <QString>

namespace db {

QString translateSql(const QString &sql);

} // namespace db
