/*
 * Holds the fixed table that links paper names to stored codes, and searches it in both
 * directions. Reading a style goes from code to name and writing goes back from name to code, so
 * both must use the same table.
 */
#include "settings/labelpapersizes.h"

namespace settings {

namespace {
// The array size is fixed by paperSizeCount, so the two change together: a missing entry would
// compile as a null name with code 0, and 0 would then count as listed.
constexpr PaperSize kPaperSizes[paperSizeCount] = {
    {"Letter, 8 1/2 x 11 in.", 1},
    {"Letter Small, 8 1/2 x 11 in.", 2},
    {"Tabloid, 11 x 17 in.", 3},
    {"Ledger, 17 x 11 in.", 4},
    {"Legal, 8 1/2 x 14 in.", 5},
    {"Statement, 5 1/2 x 8 1/2 in.", 6},
    {"Executive, 7 1/2 x 10 1/2 in.", 7},
    {"10 x 14 in.", 16},
    {"Envelope #9, 3 7/8 x 8 7/8 in.", 19},
    {"Envelope #10, 4 1/8 x 9 1/2 in.", 20},
    {"Envelope #11, 4 1/2 x 10 3/8 in.", 21},
    {"Envelope #12, 4 1/2 x 11 in.", 22},
    {"Envelope #14, 5 x 11 1/2 in.", 23},
    {"Envelope Monarch, 3 7/8 x 7 1/2 in.", 37},
    {"Envelope, 3 5/8 x 6 1/2 in.", 38},
    {"US Standard Fanfold, 14 7/8 x 11 in.", 39},
    {"German Std. Fanfold, 8 1/2 x 12 in.", 40},
    {"German Legal Fanfold, 8 1/2 x 13 in.", 41},
};
} // namespace

const PaperSize *paperSizes()
{
    return kPaperSizes;
}

QStringList paperSizeNames()
{
    QStringList names;
    for (const PaperSize &size : kPaperSizes)
        names << QString::fromLatin1(size.name);
    return names;
}

std::optional<QString> paperNameForCode(double code)
{
    // The code widens to double exactly, so 16 finds "10 x 14 in." while 16.5 finds nothing.
    for (const PaperSize &size : kPaperSizes)
        if (size.code == code)
            return QString::fromLatin1(size.name);
    return std::nullopt;
}

std::int16_t paperCodeForName(const QString &name)
{
    for (const PaperSize &size : kPaperSizes)
        if (name == QLatin1String(size.name))
            return size.code;
    // No entry has code 0, so this result cannot be mistaken for a listed paper.
    return 0;
}

} // namespace settings
