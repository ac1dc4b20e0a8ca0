// The dialect translation on any statement: it may refuse one (3075), never
// crash; the tokenizer gives the input back whole, and every text in
// apostrophes reaches the translation unchanged and in order.
#include "db/dialect.h"
#include "db/sqltokenizer.h"
#include "fuzzcheck.h"
#include "runtime/error.h"

#include <QString>

namespace {

bool hasDelete(const QString &sql, const QList<db::SqlToken> &tokens)
{
    for (const db::SqlToken &t : tokens)
        if (t.kind == db::SqlToken::Word &&
            t.text(sql).compare(QLatin1String("DELETE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QList<db::SqlToken> tokens = db::tokenizeSql(sql);
    QString joined;
    for (const db::SqlToken &t : tokens)
        joined += t.text(sql);
    fuzz::check(joined == sql, "the tokens give the statement back");

    QString translated;
    try {
        translated = db::translateSql(sql);
    } catch (const rt::RuntimeError &e) {
        fuzz::check(e.number() == rt::ErrSyntaxInQuery, "only the syntax error is raised");
        return 0;
    }
    // DELETE drops its column list, texts in it included, in a statement of
    // its own or in one after a semicolon.
    if (hasDelete(sql, tokens))
        return 0;
    qsizetype from = 0;
    for (const db::SqlToken &t : tokens) {
        if (t.kind != db::SqlToken::Text || !t.closed)
            continue;
        const qsizetype at = translated.indexOf(t.text(sql), from);
        fuzz::check(at >= 0, "a text in apostrophes is kept");
        from = at + t.length;
    }
    return 0;
}
