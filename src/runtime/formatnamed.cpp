// The named formats in United States English. Number names take texts that
// are numbers, date names texts that are dates; anything else keeps its text.
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/numbermask.h"
#include "runtime/numbers.h"

#include <cmath>
#include <optional>
#include <vector>

namespace rt::fmt {

namespace {

enum class Family { GeneralNumber, Number, Truth, GeneralDate, Date };

struct Named {
    const char *name;
    Family family;
    const char *mask; // picture mask, or the two words of a truth format
};

// pictureOf finds a picture by the entry's position in this table. The two General entries have no
// mask because apply writes them without a picture. Currency brings its own negative section:
// -1234.5 gives "($1,234.50)".
const Named namedFormats[] = {
    {"General Number", Family::GeneralNumber, ""},
    {"Currency", Family::Number, "$#,##0.00;($#,##0.00)"},
    {"Fixed", Family::Number, "0.00"},
    {"Standard", Family::Number, "#,##0.00"},
    {"Percent", Family::Number, "0.00%"},
    {"Scientific", Family::Number, "0.00E+00"},
    {"Yes/No", Family::Truth, "Yes/No"},
    {"True/False", Family::Truth, "True/False"},
    {"On/Off", Family::Truth, "On/Off"},
    {"General Date", Family::GeneralDate, ""},
    {"Long Date", Family::Date, "dddd, mmmm dd, yyyy"},
    {"Medium Date", Family::Date, "dd-mmm-yy"},
    {"Short Date", Family::Date, "m/d/yyyy"},
    {"Long Time", Family::Date, "h:mm:ss AM/PM"},
    {"Medium Time", Family::Date, "hh:mm AM/PM"},
    {"Short Time", Family::Date, "hh:mm"},
};

// The words are tried before numbers, and a number other than 0 is true. With neither, the result
// is empty and apply falls back to the value's own text.
std::optional<bool> truthOf(const Value &v)
{
    if (v.isString()) {
        const QString t = v.rawString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const std::optional<double> d = numberOfValue(v))
        return *d != 0;
    return std::nullopt;
}

// A named format's picture, read once like any mask a report uses.
struct ReadPicture {
    // Both forms are filled for each entry: Date formats are written from sections, Number formats
    // from numbers.
    QList<Section> sections;
    NumberSections numbers;
};

// The entry must be an element of namedFormats itself, not a copy, as its address gives the index.
// The first call reads the whole table; a local static is set up once even when threads meet here.
const ReadPicture &pictureOf(const Named &n)
{
    static const std::vector<ReadPicture> pictures = [] {
        std::vector<ReadPicture> read;
        for (const Named &each : namedFormats) {
            const QList<Section> sections = splitSections(QString::fromLatin1(each.mask));
            read.push_back({sections, readNumberSections(sections)});
        }
        return read;
    }();
    return pictures[std::size_t(&n - namedFormats)];
}

QString apply(const Named &n, const Value &value)
{
    const QString mask = QString::fromLatin1(n.mask);
    switch (n.family) {
    case Family::GeneralNumber: {
        const std::optional<double> d = numberOfValue(value);
        // A value that is not numeric but stands for a number is written from that number.
        return d && !value.isNumeric() ? withLeadingZero(numberText(*d)) : generalText(value);
    }
    case Family::Number: {
        const std::optional<double> d = numberOfValue(value);
        return d ? formatNumber(*d, pictureOf(n).numbers) : generalText(value);
    }
    case Family::Truth: {
        const std::optional<bool> b = truthOf(value);
        // The word before the slash is field 0, for true; the one after it is field 1, for false.
        return b ? mask.section(QLatin1Char('/'), *b ? 0 : 1, *b ? 0 : 1) : generalText(value);
    }
    case Family::GeneralDate: {
        const std::optional<double> serial = serialOfValue(value);
        return serial ? generalDate(*serial) : generalText(value);
    }
    case Family::Date: {
        const std::optional<double> serial = serialOfValue(value);
        return serial ? formatDate(*serial, pictureOf(n).sections[0]) : generalText(value);
    }
    }
    return QString();
}

} // namespace

// The whole mask must match, so a name with a blank after it is not found. Names have to be tried
// before the mask is read as a picture: kindOf would take the d in "Fixed" for a date token. When
// nothing matches, *out is left as it was.
bool namedFormat(const Value &value, const QString &mask, QString *out)
{
    for (const Named &n : namedFormats) {
        if (mask.compare(QLatin1String(n.name), Qt::CaseInsensitive) != 0)
            continue;
        *out = value.isNull() ? QString() : apply(n, value);
        return true;
    }
    return false;
}

} // namespace rt::fmt
