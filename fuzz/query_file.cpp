// The query file reader on any bytes; then what it read, written and read
// again, must read clean and write the same lines.
#include "fuzzcheck.h"
#include "model/collquery.h"
#include "model/queryfile.h"
#include "runtime/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchFile("query.qry");
    if (!fuzz::writeScratchFile(path, data, size))
        return 0;
    model::collQuery query;
    try {
        model::readQueryFile(path, query);
    } catch (const rt::RuntimeError &) {
        return 0;
    }
    // A line feed read into a value is written as a blank, which the next
    // load trims at the ends of a value: from then on a query reads and
    // writes back the same.
    model::collQuery saved;
    fuzz::check(model::appendQueryFileLines(model::queryFileLines(query), saved).isEmpty(),
                "a written query reads with problems");
    fuzz::check(saved.Count() == query.Count(), "query line count");
    const QStringList written = model::queryFileLines(saved);
    model::collQuery again;
    const QStringList problems = model::appendQueryFileLines(written, again);
    fuzz::check(problems.isEmpty(), "a written query reads with problems");
    fuzz::check(again.Count() == query.Count(), "query line count");
    fuzz::check(model::queryFileLines(again) == written, "a written query writes the same");
    return 0;
}
