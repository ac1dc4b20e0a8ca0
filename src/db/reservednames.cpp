#include "db/reservednames.h"

#include <QSet>
#include <optional>

namespace db {

namespace {

// The words SQLite refuses as bare column names (NULL and CURRENT_DATE and
// its kind are left out: they are values, never names).
const QSet<QString> &reserved()
{
    static const QSet<QString> words = {
        u"ADD"_qs,        u"ALL"_qs,           u"ALTER"_qs,     u"AND"_qs,
        u"AS"_qs,         u"AUTOINCREMENT"_qs, u"BETWEEN"_qs,   u"CASE"_qs,
        u"CAST"_qs,       u"CHECK"_qs,         u"COLLATE"_qs,   u"COMMIT"_qs,
        u"CONSTRAINT"_qs, u"CREATE"_qs,        u"DEFAULT"_qs,   u"DEFERRABLE"_qs,
        u"DELETE"_qs,     u"DISTINCT"_qs,      u"DROP"_qs,      u"ELSE"_qs,
        u"ESCAPE"_qs,     u"EXCEPT"_qs,        u"EXISTS"_qs,    u"FOREIGN"_qs,
        u"FROM"_qs,       u"GROUP"_qs,         u"HAVING"_qs,    u"IN"_qs,
        u"INDEX"_qs,      u"INSERT"_qs,        u"INTERSECT"_qs, u"INTO"_qs,
        u"IS"_qs,         u"ISNULL"_qs,        u"JOIN"_qs,      u"LIMIT"_qs,
        u"NOT"_qs,        u"NOTHING"_qs,       u"NOTNULL"_qs,   u"ON"_qs,
        u"OR"_qs,         u"ORDER"_qs,         u"PRIMARY"_qs,   u"RAISE"_qs,
        u"REFERENCES"_qs, u"RETURNING"_qs,     u"SELECT"_qs,    u"SET"_qs,
        u"TABLE"_qs,      u"THEN"_qs,          u"TO"_qs,        u"TRANSACTION"_qs,
        u"UNION"_qs,      u"UNIQUE"_qs,        u"UPDATE"_qs,    u"USING"_qs,
        u"VALUES"_qs,     u"WHEN"_qs,          u"WHERE"_qs,
    };
    return words;
}

// Words that build expressions and queries; they are keywords wherever they
// stand unless a full stop ties them to a table.
const QSet<QString> &operatorWords()
{
    static const QSet<QString> words = {
        u"ALL"_qs,     u"AND"_qs,      u"AS"_qs,        u"BETWEEN"_qs, u"CASE"_qs,   u"CAST"_qs,
        u"COLLATE"_qs, u"DISTINCT"_qs, u"ELSE"_qs,      u"ESCAPE"_qs,  u"EXCEPT"_qs, u"EXISTS"_qs,
        u"FROM"_qs,    u"IN"_qs,       u"INTERSECT"_qs, u"IS"_qs,      u"ISNULL"_qs, u"JOIN"_qs,
        u"NOT"_qs,     u"NOTNULL"_qs,  u"ON"_qs,        u"OR"_qs,      u"RAISE"_qs,  u"SELECT"_qs,
        u"THEN"_qs,    u"UNION"_qs,    u"USING"_qs,     u"WHEN"_qs,    u"WHERE"_qs,
    };
    return words;
}

// Tokens after which an expression or a column list item starts.
const QSet<QString> &itemStarts()
{
    static const QSet<QString> words = {
        u","_qs,    u"("_qs,    u"="_qs,      u"<>"_qs,       u"<"_qs,       u">"_qs,  u"<="_qs,
        u">="_qs,   u"!="_qs,   u"=="_qs,     u"+"_qs,        u"-"_qs,       u"*"_qs,  u"/"_qs,
        u"&"_qs,    u"||"_qs,   u"SELECT"_qs, u"DISTINCT"_qs, u"ALL"_qs,     u"BY"_qs, u"WHERE"_qs,
        u"SET"_qs,  u"AND"_qs,  u"OR"_qs,     u"NOT"_qs,      u"ON"_qs,      u"AS"_qs, u"HAVING"_qs,
        u"WHEN"_qs, u"THEN"_qs, u"ELSE"_qs,   u"LIKE"_qs,     u"BETWEEN"_qs, u"IN"_qs, u"IS"_qs,
    };
    return words;
}

// Tokens that may follow a name that ends an item or an operand.
const QSet<QString> &itemEnds()
{
    static const QSet<QString> words = {
        u""_qs,          u","_qs,       u")"_qs,     u";"_qs,       u"="_qs,     u"<>"_qs,
        u"<"_qs,         u">"_qs,       u"<="_qs,    u">="_qs,      u"!="_qs,    u"=="_qs,
        u"+"_qs,         u"-"_qs,       u"*"_qs,     u"/"_qs,       u"&"_qs,     u"||"_qs,
        u"FROM"_qs,      u"WHERE"_qs,   u"AND"_qs,   u"OR"_qs,      u"ORDER"_qs, u"GROUP"_qs,
        u"HAVING"_qs,    u"LIMIT"_qs,   u"AS"_qs,    u"ASC"_qs,     u"DESC"_qs,  u"LIKE"_qs,
        u"IS"_qs,        u"IN"_qs,      u"NOT"_qs,   u"BETWEEN"_qs, u"UNION"_qs, u"EXCEPT"_qs,
        u"INTERSECT"_qs, u"COLLATE"_qs, u"ON"_qs,    u"INNER"_qs,   u"LEFT"_qs,  u"RIGHT"_qs,
        u"JOIN"_qs,      u"CROSS"_qs,   u"OUTER"_qs, u"NATURAL"_qs, u"THEN"_qs,  u"ELSE"_qs,
        u"END"_qs,       u"WHEN"_qs,
    };
    return words;
}

// Words whose keyword use SQLite's grammar pins to one neighbour, so that
// every other place is a name.
std::optional<bool> keywordByGrammar(const QString &word, const WordNeighbours &around)
{
    if (word == u"ORDER" || word == u"GROUP")
        return around.after == u"BY";
    if (word == u"TABLE") {
        static const QSet<QString> before = {u"CREATE"_qs, u"DROP"_qs,      u"ALTER"_qs,
                                             u"TEMP"_qs,   u"TEMPORARY"_qs, u"VIRTUAL"_qs};
        return before.contains(around.before);
    }
    if (word == u"INDEX") {
        static const QSet<QString> before = {u"CREATE"_qs, u"DROP"_qs, u"UNIQUE"_qs};
        return before.contains(around.before);
    }
    if (word == u"TRANSACTION") {
        static const QSet<QString> before = {u"BEGIN"_qs,    u"COMMIT"_qs,   u"END"_qs,
                                             u"ROLLBACK"_qs, u"DEFERRED"_qs, u"IMMEDIATE"_qs,
                                             u"EXCLUSIVE"_qs};
        return before.contains(around.before);
    }
    return std::nullopt;
}

} // namespace

bool isSqliteReserved(const QString &upperWord)
{
    return reserved().contains(upperWord);
}

bool reservedWordIsName(const QString &upperWord, const WordNeighbours &around)
{
    if (!isSqliteReserved(upperWord))
        return false;
    if (around.before == u"." || around.after == u".")
        return true;
    if (const auto keyword = keywordByGrammar(upperWord, around))
        return !*keyword;
    if (operatorWords().contains(upperWord))
        return false;
    // The statement and definition words (SET, LIMIT, DEFAULT, VALUES ...)
    // never stand between an item's start and its end as keywords.
    return itemStarts().contains(around.before) && itemEnds().contains(around.after);
}

} // namespace db
