/*
 * Cuts SQL text into consecutive tokens, spaces included, so that their start and length cover the
 * input without gaps. The scanner looks at the first character to choose a token kind, and the
 * matching scan step moves the shared position past it. Each step takes at least one character,
 * which is what ends the loop. Malformed input is not an error: an unclosed quote or bracket runs
 * to the end and is marked as not closed.
 */
#include "db/sqltokenizer.h"

namespace db {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Scanner {
public:
    explicit Scanner(QStringView sql) : m_sql(sql) {}

    QList<SqlToken> run()
    {
        QList<SqlToken> tokens;
        while (m_pos < m_sql.size()) {
            const qsizetype start = m_pos;
            SqlToken token;
            token.kind = scanOne(token.closed);
            token.start = start;
            token.length = m_pos - start;
            tokens.append(token);
        }
        return tokens;
    }

private:
    // Past the end this gives a null character, which matches no tested character, so the scan
    // steps can look ahead without their own bounds check.
    QChar at(qsizetype i) const { return i < m_sql.size() ? m_sql[i] : QChar(); }

    SqlToken::Kind scanOne(bool &closed)
    {
        const QChar c = m_sql[m_pos];
        if (c.isSpace()) {
            while (m_pos < m_sql.size() && m_sql[m_pos].isSpace())
                ++m_pos;
            return SqlToken::Space;
        }
        if (c == u'\'' || c == u'"') {
            closed = scanQuoted(c);
            return c == u'\'' ? SqlToken::Text : SqlToken::Quoted;
        }
        if (c == u'[') {
            closed = scanUntil(u']');
            return SqlToken::Bracketed;
        }
        // dateAhead moves the position itself when it succeeds; when it fails the position is
        // untouched and the # falls through to scanSymbol.
        if (c == u'#' && dateAhead())
            return SqlToken::Date;
        if (isDigit(c) || (c == u'.' && isDigit(at(m_pos + 1)))) {
            scanNumber();
            return SqlToken::Number;
        }
        if (isWordStart(c)) {
            while (m_pos < m_sql.size() && isWordPart(m_sql[m_pos]))
                ++m_pos;
            // One trailing $ belongs to the word, so Left$ is a single token.
            if (at(m_pos) == u'$')
                ++m_pos;
            return SqlToken::Word;
        }
        scanSymbol();
        return SqlToken::Symbol;
    }

    // A quoted run where a doubled delimiter stands for itself.
    bool scanQuoted(QChar quote)
    {
        ++m_pos;
        while (m_pos < m_sql.size()) {
            if (m_sql[m_pos] == quote) {
                if (at(m_pos + 1) != quote) {
                    ++m_pos;
                    return true;
                }
                // Steps onto the second of two delimiters; the increment below then passes it, so
                // 'it''s' stays one token.
                ++m_pos;
            }
            ++m_pos;
        }
        return false;
    }

    // Stops at the first closing character; unlike in scanQuoted, doubling has no meaning here.
    bool scanUntil(QChar close)
    {
        const qsizetype end = m_sql.indexOf(close, m_pos + 1);
        if (end < 0) {
            m_pos = m_sql.size();
            return false;
        }
        m_pos = end + 1;
        return true;
    }

    // A date literal closes on the same line; a lone # is left as a symbol.
    bool dateAhead()
    {
        for (qsizetype i = m_pos + 1; i < m_sql.size(); ++i) {
            const QChar c = m_sql[i];
            if (c == u'#') {
                m_pos = i + 1;
                return true;
            }
            if (c == u'\n' || c == u'\r' || c == u'\'' || c == u'"')
                return false;
        }
        return false;
    }

    void scanNumber()
    {
        while (isDigit(at(m_pos)))
            ++m_pos;
        if (at(m_pos) == u'.') {
            ++m_pos;
            while (isDigit(at(m_pos)))
                ++m_pos;
        }
        const QChar e = at(m_pos);
        if (e == u'e' || e == u'E') {
            // The exponent is taken only if a digit follows: "1.5E+3" is one number, but "1e"
            // gives the number 1 and then the word e.
            qsizetype i = m_pos + 1;
            if (at(i) == u'+' || at(i) == u'-')
                ++i;
            if (isDigit(at(i))) {
                m_pos = i;
                while (isDigit(at(m_pos)))
                    ++m_pos;
            }
        }
    }

    void scanSymbol()
    {
        // Tried before the single character, so "<=" becomes one symbol and not two.
        static const char16_t *const pairs[] = {u"<>", u"<=", u">=", u"!=", u"==", u"||"};
        for (const char16_t *pair : pairs) {
            if (m_sql[m_pos] == pair[0] && at(m_pos + 1) == pair[1]) {
                m_pos += 2;
                return;
            }
        }
        ++m_pos;
    }

    // A view that does not own the text, so the caller's string must stay alive during the scan.
    QStringView m_sql;
    qsizetype m_pos = 0;
};

} // namespace

QList<SqlToken> tokenizeSql(QStringView sql)
{
    return Scanner(sql).run();
}

} // namespace db
