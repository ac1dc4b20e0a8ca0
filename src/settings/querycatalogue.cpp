/*
 * Reads the catalogue table "Report - Index" through snapshot recordsets. The tree reader turns
 * the ordered rows into one flat list in which leaves name their table node by key. A picked
 * node's key is turned back into a field code, and that code selects the row for the two
 * single-item readers. Null and Empty columns are replaced by empty text or 0 before use. Database
 * errors reach the caller, except in the numeric test, which answers false.
 */
#include "settings/querycatalogue.h"

#include "db/database.h"
#include "db/recordset.h"
#include "model/layouttext.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

#include <algorithm>

namespace settings {

namespace {

QString textOf(const rt::Value &value)
{
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

// Accepts a number stored as text as well as a numeric column. Text whose number is out of range
// and a value that refuses conversion both count as 0, so one bad cell does not stop the reading.
double numberOf(const rt::Value &value)
{
    if (value.isNull() || value.isEmpty())
        return 0;
    if (value.isString())
        return rt::ValInRange(value.toString()).value_or(0);
    try {
        return value.toDouble();
    } catch (const rt::RuntimeError &) {
        return 0;
    }
}

// Compares keys exactly and scans the whole list; the tree reader asks before each push, which
// keeps the keys in its result unique.
bool hasKey(const std::vector<QueryTreeNode> &nodes, const QString &key)
{
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const QueryTreeNode &n) { return n.key == key; });
}

} // namespace

std::vector<QueryTreeNode> readQueryFieldTree(db::Database &database)
{
    std::unique_ptr<db::Recordset> rs = database.openRecordset(
        QStringLiteral("SELECT ID, Text, Table FROM [Report - Index] ORDER BY Table, Text"),
        db::dbOpenSnapshot);
    std::vector<QueryTreeNode> nodes;
    QString last;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QString table = textOf(rs->field(QStringLiteral("Table")));
        // The ordering ignores case, so one table's rows may come back in
        // two runs: the second run joins the node the first one made.
        if (table != last) {
            last = table;
            if (!hasKey(nodes, table))
                nodes.push_back({table, table, QString()});
        }
        // ID 12 gives the key "C12", which queryCodeOfKey reads back as 12. When an ID occurs
        // twice, the first row in the ordering keeps the leaf and the later one is dropped.
        const QString key =
            QStringLiteral("C") + model::trimmedNumber(numberOf(rs->field(QStringLiteral("ID"))));
        if (!hasKey(nodes, key))
            nodes.push_back({key, textOf(rs->field(QStringLiteral("Text"))), last});
    }
    return nodes;
}

std::int16_t queryCodeOfKey(const QString &key)
{
    const std::optional<double> read = rt::ValInRange(key.mid(1));
    if (!read)
        return 0;
    // The range is tested after rounding and before the cast: 32767.4 becomes 32767 and is kept,
    // while 32767.5 becomes 32768 and gives 0.
    const double number = rt::roundHalfEven(*read);
    if (number < 1 || number > 32767)
        return 0;
    return std::int16_t(number);
}

std::optional<QueryFieldRow> readQueryField(db::Database &database, std::int16_t code)
{
    // The statement takes the code as a number, never the key's text: a
    // table node's name must not become part of the statement.
    std::unique_ptr<db::Recordset> rs = database.openRecordset(
        QStringLiteral("SELECT ID, Text, [Default Length] FROM [Report - Index] WHERE ID = ") +
            QString::number(code),
        db::dbOpenSnapshot);
    if (rs->isEOF())
        return std::nullopt;
    QueryFieldRow row;
    row.code = code;
    row.text = textOf(rs->field(QStringLiteral("Text")));
    const double length = numberOf(rs->field(QStringLiteral("Default Length")));
    // Anything below 1 means no limit, and the cap comes before the conversion to int: 40 stays
    // 40, -5 gives 0 and 50000 gives 32767.
    row.valueLimit = length >= 1 ? int(std::min(length, 32767.0)) : 0;
    return row;
}

bool isNumericQueryField(db::Database &database, std::int16_t code)
{
    // The try covers opening, reading and converting, because a catalogue without the "Numeric"
    // column already fails when the statement is opened.
    try {
        std::unique_ptr<db::Recordset> rs = database.openRecordset(
            QStringLiteral("SELECT Numeric FROM [Report - Index] WHERE ID = ") +
                QString::number(code),
            db::dbOpenSnapshot);
        if (rs->isEOF())
            return false;
        const rt::Value numeric = rs->field(QStringLiteral("Numeric"));
        return !numeric.isNull() && !numeric.isEmpty() && numeric.toBool();
    } catch (const rt::RuntimeError &) {
        return false;
    }
}

} // namespace settings
