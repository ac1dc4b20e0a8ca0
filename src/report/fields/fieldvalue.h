#pragma once
// The text a report prints for one layout field on the current record, with
// the field's running totals and its previous and current values.
#include "model/clssfields.h"
#include "report/sql/catalogueitem.h"

#include <QString>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace report {

// A column's value as text: Null and a missing value give "".
QString columnText(const db::Recordset &rs, const QString &column);

// Where a field's value stands in the report's records: its catalogue row
// and its column. The statement's columns do not change while a run reads
// its records, so a run finds each field's once.
struct FieldSource {
    const CatalogueItem *item = nullptr; // none for a text or a code without a row
    int column = -1;                     // -1: read by name, which raises for a missing column
    bool dateColumn = false;
    bool numberMask = false; // the field's mask is a number mask
};
FieldSource findFieldSource(Catalogue &catalogue, const db::Recordset &rs,
                            const model::clssFields &fld);

// Reads the field from the current record of `rs` by its catalogue row in
// `catalogue` and sets `Value` (also the field's ThisValue, the old one
// moving to LastValue). Every field but a normal text adds its CurrentTotal
// (the value of a numeric item, 1 for any other) to SubTotal1, SubTotal2 and
// GrandTotal. Errors of the catalogue, of a missing column, or of a date
// column's text rise to the caller; a text date never raises.
void GetFieldValue(Catalogue &catalogue, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value);
// The same from a source found before.
void GetFieldValue(const FieldSource &source, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value);
// The same for a caller that needs no more than the field's ThisValue.
void GetFieldValue(const FieldSource &source, const db::Recordset &rs, model::clssFields &fld);
// The same over a catalogue read for this one call.
void GetFieldValue(db::Database &catalogue, const db::Recordset &rs, model::clssFields &fld,
                   QString &Value);

} // namespace report
