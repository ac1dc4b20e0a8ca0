/*
 * Both quoting functions share one helper and differ only in the delimiter.
 */
#include "db/sqlquote.h"

namespace db {

namespace {

QString quoted(QStringView body, QChar delimiter)
{
    QString out;
    out.reserve(body.size() + 2);
    out += delimiter;
    for (QChar c : body) {
        out += c;
        // Doubling keeps the text from ending early: O'Brien becomes 'O''Brien'.
        if (c == delimiter)
            out += c;
    }
    out += delimiter;
    return out;
}

} // namespace

QString sqlQuoteIdentifier(const QString &name)
{
    return quoted(name, u'"');
}
QString sqlQuoteText(const QString &text)
{
    return quoted(text, u'\'');
}

} // namespace db
