#pragma once
// Splits a statement of the original SQL dialect into tokens without judging
// it: every character of the input lands in exactly one token, so joining the
// token texts gives the input back, and an unclosed quote or bracket simply
// runs to the end of the text.
#include <QList>
#include <QStringView>

namespace db {

struct SqlToken {
    enum Kind {
        Space,     // blanks, tabs, line breaks
        Word,      // a name or keyword, with a trailing $ kept (Mid$)
        Number,    // 12, 12.5, .5, 1e3
        Text,      // '...' with '' inside
        Quoted,    // "..." with "" inside: a text in the original dialect
        Bracketed, // [...]: a name
        Date,      // #...#
        Symbol,    // an operator or punctuation, one or two characters
    };
    Kind kind = Symbol;
    qsizetype start = 0;
    qsizetype length = 0;
    bool closed = true; // false for a quote, bracket or # left open

    QStringView text(QStringView sql) const { return sql.mid(start, length); }
    // The text between the delimiters of a Text, Quoted, Bracketed or Date token.
    QStringView inner(QStringView sql) const
    {
        return sql.mid(start + 1, length - (closed ? 2 : 1));
    }
};

QList<SqlToken> tokenizeSql(QStringView sql);

} // namespace db
