#pragma once
// What the record query builder reads of the catalogue "Report - Index":
// the field tree (a node per table, a leaf per item) and the item a leaf
// stands for.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace settings {

struct QueryTreeNode {
    QString key;
    QString text;
    QString parentKey; // empty: a table node
};

// The catalogue's rows by table, then text: a table node wherever the table
// differs (exactly) from the row before, each row's leaf "C" & ID beneath.
// Raises the database's error when the catalogue cannot be read.
std::vector<QueryTreeNode> readQueryFieldTree(db::Database &database);

// The field code a node's key names: the number after its first character;
// 0 (nothing to pick) when that is below 1 or past the Integer range.
std::int16_t queryCodeOfKey(const QString &key);

struct QueryFieldRow {
    std::int16_t code = 0;
    QString text;
    int valueLimit = 0; // from "Default Length": 0 is no limit
};

// The item of that code; none when no row has it. Raises the database's error.
std::optional<QueryFieldRow> readQueryField(db::Database &database, std::int16_t code);

// Whether the item of that code compares as a number; false when it cannot
// be told (no row, no such column, an unreadable catalogue).
bool isNumericQueryField(db::Database &database, std::int16_t code);

} // namespace settings
