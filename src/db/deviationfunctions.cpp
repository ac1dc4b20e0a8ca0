/*
 * Adds standard deviation and variance aggregates to an SQLite connection. SQLite calls the step
 * function for each row of a group and the final function once at its end; the two share a running
 * state kept in SQLite's aggregate context. One step serves all the registered names, and only the
 * final function, instantiated per kind of result, differs.
 */
#include "db/deviationfunctions.h"

#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {

// Welford's running mean and sum of squared distances: stable where the
// naive sum of squares loses every digit to large, close values.
struct Spread {
    // SQLite zeroes the context when it first allocates it, so all three members start at 0
    // without a constructor.
    sqlite3_int64 count;
    double mean;
    double squares;
};

void step(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The numeric type is asked for after SQLite has tried to convert text, so '12' counts as a
    // number while 'abc' and Null are skipped.
    const int type = sqlite3_value_numeric_type(argv[0]);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return;
    auto *s = static_cast<Spread *>(sqlite3_aggregate_context(ctx, sizeof(Spread)));
    if (!s)
        return sqlite3_result_error_nomem(ctx);
    const double x = sqlite3_value_double(argv[0]);
    ++s->count;
    const double delta = x - s->mean;
    s->mean += delta / double(s->count);
    // One factor uses the mean before this value and the other the mean after it, so the order of
    // these lines matters. For 2 and then 4: delta is 2, the mean becomes 3 and squares grows by 2
    // * 1 to 2.
    s->squares += delta * (x - s->mean);
}

enum class Result { SampleDeviation, PopulationDeviation, SampleVariance, PopulationVariance };

template <Result kind> void final(sqlite3_context *ctx)
{
    // A group without a value never allocated its context.
    auto *s = static_cast<Spread *>(sqlite3_aggregate_context(ctx, 0));
    const bool sample = kind == Result::SampleDeviation || kind == Result::SampleVariance;
    const sqlite3_int64 count = s ? s->count : 0;
    if (count < (sample ? 2 : 1))
        return sqlite3_result_null(ctx);
    // With squares at 2 from two values, the sample variance is 2 / 1 = 2 and the population
    // variance 2 / 2 = 1. The lower bound of zero keeps a negative number from the square root.
    const double variance = std::max(0.0, s->squares) / double(sample ? count - 1 : count);
    const bool deviation = kind == Result::SampleDeviation || kind == Result::PopulationDeviation;
    sqlite3_result_double(ctx, deviation ? std::sqrt(variance) : variance);
}

void add(sqlite3 *connection, const char *name, void (*fin)(sqlite3_context *))
{
    sqlite3_create_function(connection, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            nullptr, step, fin);
}

} // namespace

void registerDeviationFunctions(sqlite3 *connection)
{
    add(connection, "stdev", final<Result::SampleDeviation>);
    add(connection, "stddev", final<Result::SampleDeviation>);
    add(connection, "stdevp", final<Result::PopulationDeviation>);
    add(connection, "stddevp", final<Result::PopulationDeviation>);
    add(connection, "var", final<Result::SampleVariance>);
    add(connection, "varp", final<Result::PopulationVariance>);
}

} // namespace db
