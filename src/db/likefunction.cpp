#include "db/likefunction.h"

#include "db/likepattern.h"
#include "db/sqlitevalues.h"

namespace db {

namespace {

void deletePattern(void *p)
{
    delete static_cast<LikePattern *>(p);
}

void like(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlargs::anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString text = sqlargs::text(argv[1]);
    // A constant pattern is compiled once per statement, not once per row.
    if (const auto *cached = static_cast<LikePattern *>(sqlite3_get_auxdata(ctx, 0)))
        return sqlite3_result_int(ctx, cached->matches(text));
    auto compiled = LikePattern::compile(sqlargs::text(argv[0]));
    if (!compiled)
        return sqlite3_result_error(ctx, "Invalid pattern string", -1);
    const bool matched = compiled->matches(text);
    // SQLite may free the pattern inside this call, so it is handed over last.
    sqlite3_set_auxdata(ctx, 0, new LikePattern(std::move(*compiled)), deletePattern);
    sqlite3_result_int(ctx, matched);
}

} // namespace

void registerLikeFunction(sqlite3 *connection)
{
    sqlite3_create_function(connection, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            like, nullptr, nullptr);
}

} // namespace db
