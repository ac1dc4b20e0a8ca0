#include "report/sql/catalogueitem.h"

#include "db/database.h"
#include "db/recordset.h"
#include "report/sql/checkedsqlpieces.h"

namespace report {

namespace {

QString textOf(const db::Recordset &rs, const QString &column)
{
    const rt::Value v = rs.field(column);
    return v.isNull() ? QString() : v.toString();
}

bool truthOf(const db::Recordset &rs, const QString &column)
{
    const rt::Value v = rs.field(column);
    return !v.isNull() && v.toBool();
}

std::int16_t integerOf(const db::Recordset &rs, const QString &column)
{
    const rt::Value v = rs.field(column);
    return v.isNull() ? std::int16_t(0) : v.toInteger();
}

} // namespace

const CatalogueItem *Catalogue::item(int code)
{
    auto found = m_items.find(code);
    if (found == m_items.end())
        found = m_items.emplace(code, lookupCatalogueItem(m_database, code)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<CatalogueItem> lookupCatalogueItem(db::Database &catalogue, int code)
{
    auto rs = catalogue.openRecordset(
        QStringLiteral("SELECT * FROM [Report - Index] WHERE ID = %1").arg(code),
        db::dbOpenSnapshot);
    if (rs->isEOF())
        return std::nullopt;
    CatalogueItem item;
    item.Table = textOf(*rs, QStringLiteral("Table"));
    item.Field = textOf(*rs, QStringLiteral("Field"));
    item.Numeric = truthOf(*rs, QStringLiteral("Numeric"));
    item.IsTextDate = truthOf(*rs, QStringLiteral("Is Text Date"));
    item.FormulaFlag = truthOf(*rs, QStringLiteral("Formula Flag"));
    item.FunctionCode = integerOf(*rs, QStringLiteral("Function Code"));
    item.Parameter1 = textOf(*rs, QStringLiteral("Parameter 1"));
    item.Parameter2 = textOf(*rs, QStringLiteral("Parameter 2"));
    item.AliasName = textOf(*rs, QStringLiteral("Alias Name"));
    return item;
}

std::optional<RelationRow> lookupRelation(db::Database &catalogue, const QString &a,
                                          const QString &b)
{
    const QString qa = textLiteral(a);
    const QString qb = textLiteral(b);
    auto rs = catalogue.openRecordset(
        QStringLiteral("SELECT Table1, Table2, Field1, Field2 FROM [Report - Relation] WHERE "
                       "(Table1 = %1 AND Table2 = %2) or (Table1 = %2 AND Table2 = %1)")
            .arg(qa, qb),
        db::dbOpenSnapshot);
    if (rs->isEOF())
        return std::nullopt;
    return RelationRow{textOf(*rs, QStringLiteral("Table1")), textOf(*rs, QStringLiteral("Table2")),
                       textOf(*rs, QStringLiteral("Field1")),
                       textOf(*rs, QStringLiteral("Field2"))};
}

} // namespace report
