/*
 * Appends rows to [Report - Index], deletes them, and finds texts too long for their column.
 * writeIndexRow gets a number from nextIndexId, refuses it from FirstReservedId up, and lets
 * setColumns fill the new record. The write and the length check both go through textColumns, so a
 * text column added there is covered by both.
 */
#include "setup/indexrows.h"

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/value.h"
#include "setup/catalogtables.h"

#include <memory>
#include <utility>
#include <vector>

namespace setup {

namespace {

// The order matters to overlongIndexColumn, which names the first column that does not fit.
std::vector<std::pair<QString, QString>> textColumns(const QString &databasePath,
                                                     const IndexRow &row)
{
    return {{QStringLiteral("Database"), databasePath},
            {QStringLiteral("Field"), row.field},
            {QStringLiteral("Table"), row.table},
            {QStringLiteral("Text"), row.text},
            {QStringLiteral("Mask"), row.mask},
            {QStringLiteral("Alias Name"), row.aliasName},
            {QStringLiteral("Parameter 1"), row.parameter1},
            {QStringLiteral("Parameter 2"), row.parameter2},
            {QStringLiteral("Parameter 3"), row.parameter3}};
}

void setColumns(db::Recordset &rows, std::int32_t id, const QString &databasePath,
                const IndexRow &row)
{
    rows.setField(QStringLiteral("ID"), rt::Value::longValue(id));
    for (const auto &[column, text] : textColumns(databasePath, row))
        rows.setField(column, rt::Value::string(text));
    rows.setField(QStringLiteral("Default Length"), rt::Value::integer(row.defaultLength));
    rows.setField(QStringLiteral("Numeric"), rt::Value::boolean(row.numeric));
    rows.setField(QStringLiteral("Is Text Date"), rt::Value::boolean(row.isTextDate));
    rows.setField(QStringLiteral("Formula Flag"), rt::Value::boolean(row.formulaFlag));
    rows.setField(QStringLiteral("Function Code"), rt::Value::integer(row.functionCode));
}

} // namespace

std::int32_t nextIndexId(db::Database &reportDb)
{
    std::unique_ptr<db::Recordset> max = reportDb.openRecordset(
        QStringLiteral("SELECT Max(ID) AS [Max ID] FROM [Report - Index]"), db::dbOpenSnapshot);
    // Null, the maximum of an empty table, reads as the empty text and so as 0.
    QString text;
    if (!max->isEOF()) {
        const rt::Value value = max->field(0);
        if (!value.isNull())
            text = value.toString();
    }
    max->Close();
    // A largest ID of 41 gives 42, an empty table gives 1. Gaps below the maximum are not reused,
    // but deleting the row with the highest ID frees its number.
    return rt::toLong32(rt::Val(text) + 1);
}

std::int32_t writeIndexRow(db::Database &reportDb, db::Recordset &indexRows,
                           const QString &databasePath, const IndexRow &row)
{
    const std::int32_t id = nextIndexId(reportDb);
    // Checked before AddNew, so a refusal leaves no record pending. With a largest ID of 899 the
    // next would be 900, and the row is refused even if lower numbers are free.
    if (id >= FirstReservedId)
        throw ReservedIdError(id);
    indexRows.AddNew();
    try {
        setColumns(indexRows, id, databasePath, row);
        indexRows.Update();
    } catch (...) {
        // Only a record still being edited is cancelled; the caller then gets the original error.
        if (indexRows.editMode() != 0)
            indexRows.CancelUpdate();
        throw;
    }
    return id;
}

void deleteIndexRow(db::Database &reportDb, std::int32_t id)
{
    reportDb.execute(QStringLiteral("DELETE * FROM [Report - Index] WHERE ID = ") +
                     QString::number(id));
}

QString overlongIndexColumn(const QString &databasePath, const IndexRow &row)
{
    const db::TableDef def = reportIndexTableDef();
    // A column the table definition does not know is skipped, and a text of exactly the column's
    // size still fits.
    for (const auto &[column, text] : textColumns(databasePath, row))
        if (const db::FieldDef *f = def.field(column); f && text.size() > f->size)
            return column;
    return QString();
}

} // namespace setup
