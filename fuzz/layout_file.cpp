// The layout file reader on any bytes; then what it read, written and read
// again, must read clean and write the same lines.
#include "fuzzcheck.h"
#include "model/collfields.h"
#include "model/collquery.h"
#include "model/layoutfile.h"
#include "runtime/error.h"

namespace {

QStringList linesOf(const model::LayoutContents &contents)
{
    model::collFields fields;
    model::collQuery query;
    for (const model::clssFields &field : contents.fields)
        fields.Add(field);
    for (const model::clssQuery &line : contents.query)
        query.Add(line);
    return model::layoutFileLines(fields, query, contents.options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchFile("layout.rep");
    if (!fuzz::writeScratchFile(path, data, size))
        return 0;
    const model::ReportOptionsRecord cleared;
    model::LayoutContents contents;
    try {
        contents = model::readLayoutFile(path, cleared);
    } catch (const rt::RuntimeError &) {
        return 0; // refused as a whole, as too many fields are
    }
    const QStringList written = linesOf(contents);
    const model::LayoutContents again = model::readLayoutLines(written, cleared);
    // A line break read into a value is written as a blank, so whatever the
    // file held, what is written reads clean.
    for (const QString &problem : again.problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    fuzz::check(again.problems.isEmpty(), "a written layout reads with problems");
    fuzz::check(again.fields.size() == contents.fields.size(), "field count");
    fuzz::check(again.query.size() == contents.query.size(), "query line count");
    fuzz::check(linesOf(again) == written, "a written layout writes again the same");
    return 0;
}
