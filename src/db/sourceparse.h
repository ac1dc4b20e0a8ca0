#pragma once
// Recognises a statement that reads one table, the kind an updatable dynaset
// can be built over: SELECT <columns> FROM <table> [alias] [WHERE ...] [ORDER BY ...].
#include <QString>
#include <optional>

namespace db {

struct SingleTableSelect {
    QString selectList; // as written
    QString tableToken; // as written: [Stock Code Table], Labels, "x"
    QString tableName;  // without its brackets or quotes
    QString qualifier;  // the alias, or the table token: what qualifies its rowid
    QString rest;       // WHERE and ORDER BY as written, or empty
};

// The statement's parts, or nothing for a join, a grouping, DISTINCT, an
// aggregate or anything else that has no one row of one table per record.
std::optional<SingleTableSelect> parseSingleTableSelect(const QString &sql);

// Whether the source of OpenRecordset is a statement rather than a table name.
bool isSelectStatement(const QString &source);
// A table name as OpenRecordset takes it: brackets around it are dropped.
QString tableNameOf(const QString &source);

} // namespace db
