/*
 * Reads label styles for picking and copying, without keeping a connection between calls.
 * labelStyleList gives the names and swallows runtime errors, while readLabelStyle fetches one
 * style by name and lets them reach its caller. Both check for the style table before querying it,
 * and share the helpers that turn column values into text.
 */
#include "settings/labelstylelist.h"

#include "db/database.h"
#include "db/recordset.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "settings/labelrow.h"

#include <QFileInfo>

namespace settings {

namespace {
const QString kTable = QStringLiteral("Report - Labels");
const QString kDescription = QStringLiteral("Label Description");

// Jet's own string literal: the apostrophe doubled, so a name cannot end the
// literal early and change the statement.
QString jetText(const QString &text)
{
    // O'Neil becomes 'O''Neil', which the engine reads back as the original name.
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString columnText(const rt::Value &value)
{
    // A null gives an empty text, and a number such as .5 is shown as 0.5.
    if (value.isNull() || value.isEmpty())
        return QString();
    if (value.isNumeric())
        return rt::withLeadingZero(value.toString());
    return value.toString();
}

double paperNumber(const rt::Value &value)
{
    if (value.isNull() || value.isEmpty())
        return 0;
    // A code held as text is read by Val, which does not raise an error on text that is no number.
    if (value.isString())
        return rt::Val(value.rawString());
    return value.toDouble();
}

// The engine matches table names in any case; the style table must be
// named exactly.
bool hasStyleTable(const db::Database &database)
{
    return database.tableNames().contains(kTable, Qt::CaseSensitive);
}
} // namespace

QString noLabelStyle()
{
    return QStringLiteral("(None)");
}

QStringList labelStyleList(const QString &databasePath)
{
    // The first item goes in before any check, so each early return still gives a usable list.
    QStringList list{noLabelStyle()};
    if (databasePath.isEmpty() || !QFileInfo(databasePath).isFile())
        return list;
    try {
        db::DatabasePtr database = db::Database::open(databasePath, true);
        if (!hasStyleTable(*database))
            return list;
        auto set = database->openRecordset(
            QStringLiteral("SELECT * FROM [Report - Labels] ORDER BY [Label Description]"),
            db::dbOpenSnapshot);
        for (; !set->isEOF(); set->MoveNext())
            list << columnText(set->field(kDescription));
    } catch (const rt::RuntimeError &) {
        // Whatever could be read stays listed; the list is a convenience.
    }
    return list;
}

std::optional<LabelStyleValues> readLabelStyle(const QString &databasePath, const QString &name)
{
    // There is no file check or catch here, so a failure to open raises an error, whereas an
    // absent table or name returns none.
    db::DatabasePtr database = db::Database::open(databasePath, true);
    if (!hasStyleTable(*database))
        return std::nullopt;
    auto set = database->openRecordset(
        QStringLiteral("SELECT * FROM [Report - Labels] WHERE [Label Description] = %1")
            .arg(jetText(name)),
        db::dbOpenSnapshot);
    // Without an ORDER BY, which of several rows with the same name comes first is up to the
    // engine.
    if (set->isEOF())
        return std::nullopt;
    LabelStyleValues style;
    for (int box = 0; box < labelNumberBoxCount; ++box)
        style.Custom[box] = columnText(set->field(labelColumn(box)));
    style.paperCode = paperNumber(set->field(QStringLiteral("Paper Size")));
    return style;
}

} // namespace settings
