#include "designer/datafields/datafieldtree.h"

#include "db/database.h"
#include "db/recordset.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

// A Null column reads as an empty text, so a damaged catalogue row can still
// be shown and placed.
QString textOf(const rt::Value &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The leading number of a text as an Integer, rounded halves to even; 0 when
// it does not fit the Integer range, which no field code reaches.
std::int16_t leadingInteger(const QString &text)
{
    const double number = rt::roundHalfEven(rt::ValInRange(text).value_or(0));
    if (number < -32768 || number > 32767)
        return 0;
    return std::int16_t(number);
}

} // namespace

bool FieldTree::add(const FieldTreeNode &node)
{
    if (find(node.key))
        return false;
    if (!node.parentKey.isEmpty() && !find(node.parentKey))
        return false;
    m_nodes.push_back(node);
    return true;
}

const FieldTreeNode *FieldTree::find(const QString &key) const
{
    // Keys compare as the tree view compares them: exactly.
    const auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                                 [&](const FieldTreeNode &n) { return n.key == key; });
    return it == m_nodes.end() ? nullptr : &*it;
}

bool FieldTree::hasChildren(const QString &key) const
{
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [&](const FieldTreeNode &n) { return n.parentKey == key; });
}

const std::vector<SpecialField> &specialFields()
{
    static const std::vector<SpecialField> fields = {
        {9000, QStringLiteral("Page #"), 11, QStringLiteral("###,###,##0")},
        {9001, QStringLiteral("Date (Month dd, yyyy)"), 18, QStringLiteral("mmm dd, yyyy")},
        {9002, QStringLiteral("Date (mm/dd/yyyy)"), 10, QStringLiteral("mm/dd/yyyy")},
        {9003, QStringLiteral("Date (yyyy/dd/mm)"), 10, QStringLiteral("yyyy/mm/dd")},
        {9004, QStringLiteral("Time (hh:mm:ss)"), 8, QStringLiteral("hh:mm:ss")},
        {9005, QStringLiteral("Time (hh:mm)"), 5, QStringLiteral("hh:mm")},
        {9006, QStringLiteral("Record Count"), 11, QStringLiteral("###,###,##0")},
    };
    return fields;
}

SpecialField specialFieldFor(int code)
{
    for (const SpecialField &field : specialFields())
        if (field.code == code)
            return field;
    return {std::int16_t(code), QString(), 0, QString()};
}

QString leafKeyForId(const QString &idText)
{
    const double id = rt::ValInRange(idText).value_or(0);
    return QStringLiteral("C") + rt::Str(id).trimmed();
}

std::int16_t fieldCodeOfKey(const QString &key)
{
    const std::int16_t code = leadingInteger(key.mid(1));
    return code >= 1 ? code : 0;
}

std::vector<CatalogueTreeRow> readCatalogueTreeRows(db::Database &database)
{
    std::unique_ptr<db::Recordset> rs = database.openRecordset(
        QStringLiteral("SELECT ID, Text, Table FROM [Report - Index] ORDER BY Table, Text"),
        db::dbOpenSnapshot);
    std::vector<CatalogueTreeRow> rows;
    for (; !rs->isEOF(); rs->MoveNext())
        rows.push_back({textOf(rs->field(QStringLiteral("ID"))),
                        textOf(rs->field(QStringLiteral("Text"))),
                        textOf(rs->field(QStringLiteral("Table")))});
    return rows;
}

FieldTree buildFieldTree(const std::vector<CatalogueTreeRow> &rows)
{
    FieldTree tree;
    // A new group starts where the table differs, case and blanks counted,
    // from the trimmed name of the group before; a group whose trimmed name
    // is taken already takes the rows of its run.
    QString last;
    for (const CatalogueTreeRow &row : rows) {
        if (row.table != last) {
            last = row.table.trimmed();
            tree.add({last, last, QString(), TreeImage::Group});
        }
        tree.add({leafKeyForId(row.id), row.text, last, TreeImage::Leaf});
    }
    tree.add({SpecialGroupKey, SpecialGroupKey, QString(), TreeImage::Group});
    for (const SpecialField &field : specialFields())
        tree.add(
            {QStringLiteral("C%1").arg(field.code), field.text, SpecialGroupKey, TreeImage::Leaf});
    return tree;
}

bool readCatalogueField(db::Database &database, int code, CatalogueFieldValues &values)
{
    // The code is a number the dialog computed, never text from the user.
    std::unique_ptr<db::Recordset> rs = database.openRecordset(
        QStringLiteral(
            "SELECT ID, Text, [Default Length], Mask FROM [Report - Index] WHERE ID = ") +
            QString::number(code),
        db::dbOpenSnapshot);
    if (rs->isEOF())
        return false;
    values.text = textOf(rs->field(QStringLiteral("Text"))).trimmed();
    values.length = leadingInteger(textOf(rs->field(QStringLiteral("Default Length"))));
    values.mask = textOf(rs->field(QStringLiteral("Mask")));
    return true;
}

} // namespace designer
