#include "db/dialect.h"

#include "db/dateliteral.h"
#include "db/reservednames.h"
#include "db/sqlquote.h"
#include "db/sqltokenizer.h"
#include "runtime/error.h"

#include <QSet>

namespace db {

namespace {

// The engine's functions whose names SQLite cannot call (Left and Right are
// join keywords) or whose meaning differs from SQLite's own.
QString renamedFunction(const QString &upperBase)
{
    if (upperBase == u"MID")
        return u"mw_mid"_qs;
    if (upperBase == u"LEFT")
        return u"mw_left"_qs;
    if (upperBase == u"RIGHT")
        return u"mw_right"_qs;
    return {};
}

class Translator {
public:
    explicit Translator(const QString &sql) : m_sql(sql), m_tokens(tokenizeSql(m_sql)) {}

    QString run()
    {
        for (m_i = 0; m_i < m_tokens.size(); ++m_i)
            m_chunks.append(chunkOf(m_tokens[m_i], translateToken(m_tokens[m_i])));
        qsizetype at = 0;
        bool closed = false;
        return joinLevel(at, 0, closed);
    }

private:
    // A translated token and what it means to the & operator, whose operands
    // reach as far as the tokens that bind less tightly than it does.
    struct Chunk {
        enum Role { Space, Amp, Open, Close, Boundary, Atom };
        QString text;
        Role role;
    };

    Chunk chunkOf(const SqlToken &t, const QString &text) const
    {
        if (t.kind == SqlToken::Space)
            return {text, Chunk::Space};
        if (t.kind == SqlToken::Symbol && t.closed) {
            if (t.text(m_sql) == u"&")
                return {text, Chunk::Amp};
            if (text == u"(")
                return {text, Chunk::Open};
            if (text == u")")
                return {text, Chunk::Close};
            if (operandBoundaries().contains(text))
                return {text, Chunk::Boundary};
        }
        if (t.kind == SqlToken::Word && operandBoundaries().contains(text.trimmed().toUpper()))
            return {text, Chunk::Boundary};
        return {text, Chunk::Atom};
    }

    // Comparisons, logic, list separators and clause words: none of them can
    // stand inside an operand of &.
    static const QSet<QString> &operandBoundaries()
    {
        static const QSet<QString> words = {
            u","_qs,      u";"_qs,       u"="_qs,      u"<>"_qs,       u"<"_qs,      u">"_qs,
            u"<="_qs,     u">="_qs,      u"!="_qs,     u"=="_qs,       u"AND"_qs,    u"OR"_qs,
            u"NOT"_qs,    u"XOR"_qs,     u"EQV"_qs,    u"IMP"_qs,      u"LIKE"_qs,   u"IS"_qs,
            u"IN"_qs,     u"BETWEEN"_qs, u"SELECT"_qs, u"DISTINCT"_qs, u"ALL"_qs,    u"WHERE"_qs,
            u"FROM"_qs,   u"ON"_qs,      u"AS"_qs,     u"HAVING"_qs,   u"BY"_qs,     u"GROUP"_qs,
            u"ORDER"_qs,  u"SET"_qs,     u"WHEN"_qs,   u"THEN"_qs,     u"ELSE"_qs,   u"END"_qs,
            u"CASE"_qs,   u"VALUES"_qs,  u"INTO"_qs,   u"UPDATE"_qs,   u"DELETE"_qs, u"INSERT"_qs,
            u"JOIN"_qs,   u"INNER"_qs,   u"LEFT"_qs,   u"RIGHT"_qs,    u"OUTER"_qs,  u"UNION"_qs,
            u"ESCAPE"_qs, u"ASC"_qs,     u"DESC"_qs,   u"LIMIT"_qs,    u"TOP"_qs,    u"COLLATE"_qs,
            u"ISNULL"_qs, u"NOTNULL"_qs,
        };
        return words;
    }

    // Joins the chunks of one bracket level, up to its closing bracket when
    // nested. A run joined by & becomes one mw_concat call, so that numbers
    // take the runtime's text form, Null counts as empty text, and
    // arithmetic binds tighter than & as it did (SQLite's || binds tightest).
    QString joinLevel(qsizetype &at, int depth, bool &closed)
    {
        // Each level is a call of its own: a bound keeps a hostile statement
        // from running the stack out. SQLite refuses far less deep nesting.
        if (depth > MaxNesting)
            rt::raise(rt::ErrSyntaxInQuery,
                      QStringLiteral("Syntax error in query expression (brackets nested more "
                                     "than %1 deep).")
                          .arg(MaxNesting));
        const bool nested = depth > 0;
        QString out;
        QList<Chunk> run;
        while (at < m_chunks.size()) {
            const Chunk &p = m_chunks[at++];
            if (p.role == Chunk::Close && nested) {
                closed = true;
                flushRun(out, run);
                return out;
            }
            if (p.role == Chunk::Open) {
                bool innerClosed = false;
                const QString inner = joinLevel(at, depth + 1, innerClosed);
                run.append({p.text + inner + (innerClosed ? u")"_qs : QString()), Chunk::Atom});
            } else if (p.role == Chunk::Boundary || p.role == Chunk::Close) {
                flushRun(out, run);
                append(out, p.text);
            } else {
                run.append(p);
            }
        }
        flushRun(out, run);
        return out;
    }

    static void flushRun(QString &out, QList<Chunk> &run)
    {
        QStringList operands(1);
        for (const Chunk &p : run) {
            if (p.role == Chunk::Amp)
                operands.append(QString());
            else
                append(operands.last(), p.text);
        }
        const QString joined = joinOperands(operands);
        run.clear();
        append(out, joined);
    }

    // The operands keep their outer blanks outside the call; an operand left
    // empty means a broken statement, which SQLite then reports as it stands.
    static QString joinOperands(const QStringList &operands)
    {
        if (operands.size() == 1)
            return operands.first();
        QStringList inner;
        for (const QString &o : operands) {
            if (o.trimmed().isEmpty())
                return operands.join(u"||"_qs);
            inner.append(o.trimmed());
        }
        return leadingBlanks(operands.first()) + u"mw_concat("_qs + inner.join(u", "_qs) + u")"_qs +
               trailingBlanks(operands.last());
    }

    static QString leadingBlanks(const QString &s)
    {
        qsizetype n = 0;
        while (n < s.size() && s[n].isSpace())
            ++n;
        return s.left(n);
    }

    static QString trailingBlanks(const QString &s)
    {
        qsizetype n = 0;
        while (n < s.size() && s[s.size() - 1 - n].isSpace())
            ++n;
        return s.right(n);
    }

    QString translateToken(const SqlToken &t)
    {
        const QStringView text = t.text(m_sql);
        if (!t.closed)
            return text.toString();
        switch (t.kind) {
        case SqlToken::Quoted:
            return sqlQuoteText(t.inner(m_sql).toString().replace(u"\"\""_qs, u"\""_qs));
        case SqlToken::Bracketed:
            return sqlQuoteIdentifier(t.inner(m_sql).toString());
        case SqlToken::Date: {
            const auto stored = dateLiteralToStored(t.inner(m_sql));
            return stored ? sqlQuoteText(*stored) : text.toString();
        }
        case SqlToken::Symbol:
            return text == u"&" ? u"||"_qs : text.toString(); // || only where an operand is missing
        case SqlToken::Word:
            return translateWord(text.toString());
        default:
            return text.toString();
        }
    }

    QString translateWord(const QString &word)
    {
        const QString upper = word.toUpper();
        const WordNeighbours around{neighbour(-1), neighbour(+1)};
        if (upper == u"DELETE" && (around.before.isEmpty() || around.before == u";") &&
            skipDeleteColumns())
            return u"DELETE "_qs;
        if (reservedWordIsName(upper, around))
            return sqlQuoteIdentifier(word);
        if (around.before == u"." || around.after == u".")
            return word;
        if (upper == u"TRUE")
            return u"1"_qs;
        if (upper == u"FALSE")
            return u"0"_qs;
        if (upper == u"MOD")
            return u"%"_qs;
        if (upper == u"DISTINCTROW")
            return u"DISTINCT"_qs;
        const bool dollar = upper.endsWith(u'$');
        const QString base = dollar ? upper.chopped(1) : upper;
        if (dollar || around.after == u"(") {
            const QString renamed = renamedFunction(base);
            if (!renamed.isEmpty())
                return renamed;
        }
        return dollar ? word.chopped(1) : word;
    }

    // DELETE * FROM and DELETE [T].* FROM: SQLite takes no column list, so
    // everything up to FROM goes. Returns false when no FROM follows.
    bool skipDeleteColumns()
    {
        const qsizetype from = m_i + 1;
        for (qsizetype k = from; k < m_tokens.size(); ++k) {
            const SqlToken &t = m_tokens[k];
            const QStringView text = t.text(m_sql);
            if (t.kind == SqlToken::Symbol && text == u";")
                return false;
            if (t.kind == SqlToken::Word && text.compare(u"FROM", Qt::CaseInsensitive) == 0) {
                m_i = k - 1;
                return true;
            }
        }
        return false;
    }

    // The upper-cased text of the nearest significant token on one side.
    QString neighbour(int step) const
    {
        for (qsizetype k = m_i + step; k >= 0 && k < m_tokens.size(); k += step) {
            const SqlToken &t = m_tokens[k];
            if (t.kind == SqlToken::Space)
                continue;
            if (t.kind == SqlToken::Word || t.kind == SqlToken::Symbol)
                return t.text(m_sql).toString().toUpper();
            return u"\x01"_qs;
        }
        return {};
    }

    // SQLite reads -- and /* as comments; the original dialect has none, so
    // two operators written together are kept apart.
    static void append(QString &out, const QString &chunk)
    {
        if (!out.isEmpty() && !chunk.isEmpty()) {
            const QChar last = out.back();
            const QChar first = chunk.front();
            if ((last == u'-' && first == u'-') || (last == u'/' && first == u'*'))
                out += u' ';
        }
        out += chunk;
    }

    static constexpr int MaxNesting = 1000;

    const QString &m_sql;
    const QList<SqlToken> m_tokens;
    qsizetype m_i = 0;
    QList<Chunk> m_chunks;
};

} // namespace

QString translateSql(const QString &sql)
{
    return Translator(sql).run();
}

} // namespace db
