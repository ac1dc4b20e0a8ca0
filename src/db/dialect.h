#pragma once
// Translation of the original SQL dialect into SQLite's, by a tokenizer:
// bracketed names, DELETE * FROM, bare words SQLite reserves but the original
// let stand as names, #m/d/yyyy# literals, & for joining texts, True/False,
// LIKE with the original wildcards.
#include <QString>

namespace db {

QString translateSql(const QString &sql);

} // namespace db
