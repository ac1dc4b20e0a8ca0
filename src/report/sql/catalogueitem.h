#pragma once
// A reportable item's row of the catalogue table "Report - Index" and a pair's
// row of "Report - Relation", as the report run reads them.
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace db {
class Database;
}

namespace report {

enum FunctionCode : std::int16_t {
    NoFunction = 0,
    MidFunction = 1,
    RightFunction = 2,
    LeftFunction = 3,
    SumFunction = 4,
    CountFunction = 5,
    AvgFunction = 6,
    StdDevFunction = 7,
    StdDevPFunction = 8,
};

struct CatalogueItem {
    QString Table;
    QString Field;
    bool Numeric = false; // a Null in the catalogue counts as False
    bool IsTextDate = false;
    bool FormulaFlag = false;
    std::int16_t FunctionCode = NoFunction;
    QString Parameter1; // as stored, with its leading blank
    QString Parameter2;
    QString AliasName;
};

// The item of a field or query-line code; nothing when the catalogue has no
// row for it (never an error). A missing catalogue table raises the engine's error.
std::optional<CatalogueItem> lookupCatalogueItem(db::Database &catalogue, int code);

// The catalogue as one run reads it: each code's row is read once. The
// catalogue does not change while a report runs, and reading it again for
// every field of every record would cost a statement each time.
class Catalogue {
public:
    explicit Catalogue(db::Database &database) : m_database(database) {}
    // Nothing when the catalogue has no row for the code.
    const CatalogueItem *item(int code);

private:
    db::Database &m_database;
    std::unordered_map<int, std::optional<CatalogueItem>> m_items;
};

struct RelationRow {
    QString Table1;
    QString Table2;
    QString Field1;
    QString Field2;
};

// The first relation row of two tables, stored in either order.
std::optional<RelationRow> lookupRelation(db::Database &catalogue, const QString &a,
                                          const QString &b);

} // namespace report
