#include "db/dialect.h"

#include "db/dateliteral.h"
#include "db/reservednames.h"
#include "db/sqlquote.h"
#include "db/sqltokenizer.h"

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
        m_out.reserve(m_sql.size() + 16);
        for (m_i = 0; m_i < m_tokens.size(); ++m_i)
            append(translateToken(m_tokens[m_i]));
        return m_out;
    }

private:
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
            return text == u"&" ? u"||"_qs : text.toString();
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
    void append(const QString &chunk)
    {
        if (!m_out.isEmpty() && !chunk.isEmpty()) {
            const QChar last = m_out.back();
            const QChar first = chunk.front();
            if ((last == u'-' && first == u'-') || (last == u'/' && first == u'*'))
                m_out += u' ';
        }
        m_out += chunk;
    }

    const QString &m_sql;
    const QList<SqlToken> m_tokens;
    qsizetype m_i = 0;
    QString m_out;
};

} // namespace

QString translateSql(const QString &sql)
{
    return Translator(sql).run();
}

} // namespace db
