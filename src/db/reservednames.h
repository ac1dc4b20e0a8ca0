#pragma once
// Words SQLite reserves that the original dialect let stand as bare names
// (the catalogue's "Table" column, "SELECT ID, Text, Table FROM ..."). Whether
// such a word is a name is read from the tokens around it.
#include <QString>

namespace db {

// The significant tokens either side of a word, upper-cased: a word or a
// symbol as written, "" at the start or end of the text, and "\x01" for a
// literal or a bracketed name.
struct WordNeighbours {
    QString before;
    QString after;
};

bool isSqliteReserved(const QString &upperWord);
// Whether a reserved word in this place names a table or column and so must
// be quoted for SQLite.
bool reservedWordIsName(const QString &upperWord, const WordNeighbours &around);

} // namespace db
