#include "report/fields/fieldvalue.h"

#include "db/fieldtypes.h"
#include "db/recordset.h"
#include "report/fields/textdate.h"
#include "report/sql/catalogueitem.h"
#include "runtime/dates.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/strings.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace report {

namespace {

QString textOf(rt::Value &&v)
{
    return v.isNull() || v.isEmpty() ? QString() : std::move(v).toString();
}

// The value of a plain item, after its text-date or date conversion and
// mask; `text` is its column's value as text.
QString plainValue(QString text, const FieldSource &source, const QString &mask)
{
    QString raw = rt::Trim(std::move(text));
    if (source.item->IsTextDate)
        return textDateValue(raw, mask);
    if (source.dateColumn)
        return raw.isEmpty() ? raw : rt::Format(rt::Value::date(rt::DateValue(raw)), mask);
    if (!mask.isEmpty())
        return rt::Format(rt::Value::string(raw), mask);
    return raw;
}

// A numeric item adds its value; any other counts the record.
double contribution(const QString &text, bool numeric)
{
    return numeric ? rt::Val(text) : 1.0;
}

void addToTotals(model::clssFields &fld)
{
    fld.SubTotal1 += fld.CurrentTotal;
    fld.SubTotal2 += fld.CurrentTotal;
    fld.GrandTotal += fld.CurrentTotal;
}

// The column's value; a column the statement does not have is read by name,
// which raises the engine's error for it.
rt::Value sourceValue(const db::Recordset &rs, const FieldSource &source, const QString &name)
{
    return source.column >= 0 ? rs.field(source.column) : rs.field(name);
}

QString sourceText(const db::Recordset &rs, const FieldSource &source, const QString &name)
{
    return textOf(sourceValue(rs, source, name));
}

// A whole number or an amount of currency, as the number its text reads as:
// such a text holds every digit of the value, and Val and Format read it back
// correctly rounded, as the division here is, so the text need not be made
// and read again. Nothing for any other value, nor for an amount too large
// to be divided exactly.
std::optional<double> exactNumber(const rt::Value &v)
{
    constexpr std::int64_t exactScaled = std::int64_t(1) << 53;
    switch (v.type()) {
    case rt::Value::Type::Integer:
    case rt::Value::Type::Long:
        return v.rawNumber();
    case rt::Value::Type::Currency: {
        const std::int64_t scaled = v.toCurrency().scaled;
        if (scaled < -exactScaled || scaled > exactScaled)
            return std::nullopt;
        return double(scaled) / 10000.0;
    }
    default:
        return std::nullopt;
    }
}

// The value of a plain item with a number mask over a number column.
std::optional<QString> maskedNumber(const rt::Value &v, const CatalogueItem &item,
                                    const FieldSource &source, model::clssFields &fld)
{
    if (!source.numberMask || item.IsTextDate || source.dateColumn)
        return std::nullopt;
    const std::optional<double> number = exactNumber(v);
    if (!number)
        return std::nullopt;
    QString value = rt::Format(*number, fld.Mask);
    fld.CurrentTotal = item.Numeric ? *number : 1.0;
    return value;
}

// Value and contribution of a field with a catalogue code.
QString readItem(const FieldSource &source, const db::Recordset &rs, model::clssFields &fld)
{
    const CatalogueItem *item = source.item;
    if (!item) {
        fld.CurrentTotal = 1;
        return rt::Trim(fld.Text);
    }
    if (item->FormulaFlag) {
        if (item->AliasName.isEmpty())
            return {};
        const QString text = sourceText(rs, source, item->AliasName);
        fld.CurrentTotal = contribution(text, item->Numeric);
        return rt::Trim(text);
    }
    // The column is read once for the value and the contribution.
    rt::Value column = sourceValue(rs, source, item->Field);
    if (std::optional<QString> number = maskedNumber(column, *item, source, fld))
        return *std::move(number);
    QString text = textOf(std::move(column));
    if (!item->Numeric && !item->IsTextDate) {
        QString value = plainValue(std::move(text), source, fld.Mask);
        fld.CurrentTotal = 1;
        return value;
    }
    const QString value = plainValue(text, source, fld.Mask);
    if (!item->IsTextDate) {
        fld.CurrentTotal = contribution(text, item->Numeric);
        return value;
    }
    // Past a text date nothing may stop the report: a contribution that cannot
    // be read leaves the previous one.
    try {
        fld.CurrentTotal = contribution(text, item->Numeric);
    } catch (const rt::RuntimeError &) {
    }
    return value;
}

} // namespace

QString columnText(const db::Recordset &rs, const QString &column)
{
    return textOf(rs.field(column));
}

FieldSource findFieldSource(Catalogue &catalogue, const db::Recordset &rs,
                            const model::clssFields &fld)
{
    FieldSource source;
    if (fld.Code == model::NormalTextCode)
        return source;
    source.item = catalogue.item(fld.Code);
    if (!source.item)
        return source;
    const CatalogueItem &item = *source.item;
    if (item.FormulaFlag && item.AliasName.isEmpty())
        return source;
    source.column = rs.fieldIndex(item.FormulaFlag ? item.AliasName : item.Field);
    source.dateColumn =
        !item.FormulaFlag && source.column >= 0 && rs.fieldType(source.column) == db::dbDate;
    source.numberMask = rt::IsNumberMask(fld.Mask);
    return source;
}

void GetFieldValue(db::Database &catalogue, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value)
{
    Catalogue once(catalogue);
    GetFieldValue(once, rs, fld, Value);
}

void GetFieldValue(Catalogue &catalogue, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value)
{
    GetFieldValue(findFieldSource(catalogue, rs, fld), rs, fld, Value);
}

void GetFieldValue(const FieldSource &source, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value)
{
    Value.clear();
    GetFieldValue(source, rs, fld);
    Value = fld.ThisValue;
}

void GetFieldValue(const FieldSource &source, const db::Recordset &rs, model::clssFields &fld)
{
    QString value;
    if (fld.Code == model::NormalTextCode) {
        value = rt::Trim(fld.Text);
    } else {
        value = readItem(source, rs, fld);
        addToTotals(fld);
    }
    fld.LastValue = std::move(fld.ThisValue);
    fld.ThisValue = std::move(value);
}

} // namespace report
