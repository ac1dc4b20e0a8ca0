/*
 * Splits a statement into tokens that remember their place in the source and their parenthesis
 * depth, then walks them to see whether one plain table is being read. Working on tokens keeps
 * keywords inside quotes, brackets or subqueries from being taken for clauses of the outer
 * statement. The parts handed back are cut from the original text by token positions, so spacing
 * and spelling survive. Whatever does not fit the expected shape gives an empty result instead of
 * an error.
 */
#include "db/sourceparse.h"

#include <QSet>
#include <QVector>

namespace db {
namespace {

struct Token {
    QString text;
    int start = 0;
    int end = 0; // one past the token
    // Parentheses open around the token. Both the opening and the closing one carry the outer
    // depth, so in "f(x)" only x has depth 1.
    int depth = 0;
    bool word = false;
};

// Takes the index of the opening character and returns that of the closing one. Unclosed text
// gives the last index, so the token runs to the end of the source.
int closingOf(const QString &s, int from, QChar close)
{
    for (int i = from + 1; i < s.size(); ++i) {
        if (s[i] == close) {
            // A doubled quote inside a quoted text or name stands for itself.
            if (close != QLatin1Char(']') && i + 1 < s.size() && s[i + 1] == close) {
                ++i;
                continue;
            }
            return i;
        }
    }
    return s.size() - 1;
}

// The dot is included, so "i.ID" is one word, and so is "1.5"; isName therefore has to turn away
// words that begin with a digit.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#') || c == QLatin1Char('.');
}

QVector<Token> tokenize(const QString &s)
{
    QVector<Token> tokens;
    int depth = 0;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.start = i;
        if (c == QLatin1Char('[') || c == QLatin1Char('\'') || c == QLatin1Char('"') ||
            c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            i = closingOf(s, i, close) + 1;
        } else if (isWordChar(c)) {
            while (i < s.size() && isWordChar(s[i]))
                ++i;
            t.word = true;
        } else {
            ++i;
        }
        t.end = i;
        t.text = s.mid(t.start, t.end - t.start);
        // The depth drops before a closing parenthesis is recorded and rises after an opening one,
        // which gives both the depth of the text around them.
        if (t.text == QLatin1String(")"))
            --depth;
        t.depth = depth;
        if (t.text == QLatin1String("("))
            ++depth;
        tokens.append(t);
    }
    return tokens;
}

// Only bare words match, so a column written [from] is never mistaken for the keyword.
bool is(const Token &t, const char *word)
{
    return t.word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isName(const Token &t)
{
    const QChar c = t.text.at(0);
    return (t.word && !c.isDigit()) || c == QLatin1Char('[') || c == QLatin1Char('"') ||
           c == QLatin1Char('`');
}

// Words that may follow a table name and so must not be read as its alias. Entries are in lower
// case; callers convert the token before looking it up.
const QSet<QString> &clauseWords()
{
    static const QSet<QString> words = {"where", "order", "group",   "having",   "union",
                                        "inner", "left",  "right",   "join",     "cross",
                                        "full",  "outer", "natural", "on",       "limit",
                                        "into",  "in",    "with",    "procedure"};
    return words;
}

const QSet<QString> &aggregateNames()
{
    static const QSet<QString> names = {"count", "sum",          "avg",  "min",  "max",
                                        "stdev", "stdevp",       "var",  "varp", "first",
                                        "last",  "group_concat", "total"};
    return names;
}

// Looks at tokens from "from" up to but not including "to". The name must be followed by a
// parenthesis, so a column merely called count passes while count(*) does not.
bool selectListIsPlain(const QVector<Token> &tokens, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const Token &t = tokens[i];
        if (t.depth == 0 && i + 1 < to && tokens[i + 1].text == QLatin1String("(") &&
            aggregateNames().contains(t.text.toLower()))
            return false;
    }
    return true;
}

} // namespace

QString tableNameOf(const QString &source)
{
    QString name = source.trimmed();
    // The length check keeps a lone quote, which both starts and ends with itself, from being
    // treated as a quoted pair.
    if (name.size() >= 2 &&
        ((name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) ||
         (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

bool isSelectStatement(const QString &source)
{
    const QVector<Token> tokens = tokenize(source);
    return !tokens.isEmpty() && (is(tokens[0], "select") || tokens[0].text == QLatin1String("("));
}

std::optional<SingleTableSelect> parseSingleTableSelect(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || !is(tokens[0], "select"))
        return std::nullopt;
    int listStart = 1;
    while (listStart < tokens.size() &&
           (is(tokens[listStart], "all") || is(tokens[listStart], "distinctrow")))
        ++listStart;
    if (listStart >= tokens.size() || is(tokens[listStart], "distinct") ||
        is(tokens[listStart], "top"))
        return std::nullopt;
    int from = listStart;
    // Only a FROM at depth 0 counts, so one inside a subquery in the select list is passed over.
    while (from < tokens.size() && !(tokens[from].depth == 0 && is(tokens[from], "from")))
        ++from;
    // Refuses a missing FROM, one with nothing after it, and an empty select list.
    if (from + 1 >= tokens.size() || from == listStart ||
        !selectListIsPlain(tokens, listStart, from))
        return std::nullopt;
    const Token &table = tokens[from + 1];
    if (!isName(table) || clauseWords().contains(table.text.toLower()))
        return std::nullopt;

    // For "SELECT ID, Name FROM Items i WHERE ID > 3;" the list is "ID, Name", the table Items,
    // the qualifier i and the rest "WHERE ID > 3".
    SingleTableSelect result;
    result.selectList =
        sql.mid(tokens[listStart].start, tokens[from].start - tokens[listStart].start).trimmed();
    result.tableToken = table.text;
    result.tableName = tableNameOf(table.text);
    result.qualifier = table.text;
    int next = from + 2;
    if (next < tokens.size() && is(tokens[next], "as"))
        ++next;
    // Without the clause word check, WHERE in "FROM Items WHERE ..." would become the alias.
    if (next < tokens.size() && isName(tokens[next]) &&
        !clauseWords().contains(tokens[next].text.toLower())) {
        result.qualifier = tokens[next].text;
        ++next;
    }
    int end = tokens.size();
    if (end > next && tokens[end - 1].text == QLatin1String(";"))
        --end;
    // A comma before a second table, or a join, stops here, since only WHERE or ORDER may follow
    // the table and its alias.
    if (next < end && !is(tokens[next], "where") && !is(tokens[next], "order"))
        return std::nullopt;
    // Catches a grouping or union that comes after a valid WHERE, and a semicolon that is not the
    // final token. Those inside a subquery have a greater depth and are allowed.
    for (int i = next; i < end; ++i) {
        const Token &t = tokens[i];
        if (t.depth == 0 && (is(t, "group") || is(t, "having") || is(t, "union") || is(t, "join") ||
                             t.text == QLatin1String(";")))
            return std::nullopt;
    }
    if (next < end)
        result.rest = sql.mid(tokens[next].start, tokens[end - 1].end - tokens[next].start);
    return result;
}

} // namespace db
