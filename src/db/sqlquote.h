#pragma once
// Quoting for statements written in SQLite's own dialect. Names come out as
// "..." and texts as '...', each with its delimiter doubled inside, so any
// name or value can be spliced without changing what the statement does.
// A "..." name must not go through translateSql, which reads "..." as a text,
// as the original dialect did.
#include <QString>

namespace db {

QString sqlQuoteIdentifier(const QString &name);
QString sqlQuoteText(const QString &text);

} // namespace db
