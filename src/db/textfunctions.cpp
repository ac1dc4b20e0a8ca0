/*
 * Implements SQL text functions on QString and registers them on a connection. Each call checks
 * for Null, converts its arguments through sqlargs, and sets a result or an error on the context.
 * The Null check comes first, so a Null beside a bad number gives Null and no error; concat alone
 * treats Null part by part.
 */
#include "db/textfunctions.h"

#include "db/sqlitevalues.h"
#include "runtime/error.h"

namespace db {

namespace {

void mid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlargs::anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // A length of -1 makes QString::mid run to the end, which is the two-argument form.
    int start = 0, length = -1;
    if (!sqlargs::wholeNumber(ctx, argv[1], start))
        return;
    if (argc > 2 && !sqlargs::wholeNumber(ctx, argv[2], length))
        return;
    // A negative length is refused only when it was passed, as the default is negative itself.
    if (start < 1 || (argc > 2 && length < 0))
        return sqlargs::resultError(ctx, rt::ErrInvalidProcedureCall);
    // SQL counts from 1 and QString from 0: 'abcdef' with start 2 and length 3 gives "bcd".
    sqlargs::resultText(ctx, sqlargs::text(argv[0]).mid(start - 1, length));
}

// Left and Right: the first or last n characters, all of them when n passes the length.
template <bool fromLeft> void side(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlargs::anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    int n = 0;
    if (!sqlargs::wholeNumber(ctx, argv[1], n))
        return;
    if (n < 0)
        return sqlargs::resultError(ctx, rt::ErrInvalidProcedureCall);
    const QString s = sqlargs::text(argv[0]);
    sqlargs::resultText(ctx, fromLeft ? s.left(n) : s.right(n));
}

// SQLite's upper and lower change ASCII letters only.
template <bool toUpper> void changeCase(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlargs::anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // QString follows Unicode, so é becomes É, and a text may grow: ß in upper case is SS.
    const QString s = sqlargs::text(argv[0]);
    sqlargs::resultText(ctx, toUpper ? s.toUpper() : s.toLower());
}

void len(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlargs::anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // Counts UTF-16 units, so a character beyond the basic plane counts as two.
    sqlite3_result_int64(ctx, sqlargs::text(argv[0]).size());
}

// The & operator: Null counts as an empty text, and only when every part is
// Null is the result Null.
void concat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    QString joined;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        allNull = false;
        joined += sqlargs::text(argv[i]);
    }
    // 'a' with Null gives "a"; a call without arguments also ends here as Null.
    if (allNull)
        return sqlite3_result_null(ctx);
    sqlargs::resultText(ctx, joined);
}

void add(sqlite3 *connection, const char *name, int argc,
         void (*fn)(sqlite3_context *, int, sqlite3_value **))
{
    // Deterministic tells SQLite that equal arguments give equal results, so it may compute a
    // constant call once.
    sqlite3_create_function(connection, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn,
                            nullptr, nullptr);
}

} // namespace

void registerTextFunctions(sqlite3 *connection)
{
    // SQLite picks the entry by argument count; both lead to the same function, which tells them
    // apart by argc.
    add(connection, "mw_mid", 2, mid);
    add(connection, "mw_mid", 3, mid);
    add(connection, "mw_left", 2, side<true>);
    add(connection, "mw_right", 2, side<false>);
    add(connection, "ucase", 1, changeCase<true>);
    add(connection, "lcase", 1, changeCase<false>);
    add(connection, "len", 1, len);
    // -1 accepts any number of arguments, so one call can join a whole chain of parts.
    add(connection, "mw_concat", -1, concat);
}

} // namespace db
