#pragma once
// Writing and deleting rows of "Report - Index": the numbering by the largest
// ID plus one, and the refusal of numbers that are not data fields.
#include "db/database.h"
#include "db/recordset.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace setup {

// Field codes from here up are no data fields on a report (9000 to 9006 are the special
// fields), so no catalogue item may get one.
constexpr int FirstReservedId = 900;

struct IndexRow {
    QString field;
    QString table;
    QString text;
    std::int16_t defaultLength = 0;
    QString mask;
    bool numeric = false;
    bool isTextDate = false;
    bool formulaFlag = false;
    QString aliasName = QStringLiteral(" ");
    std::int16_t functionCode = 0;
    QString parameter1 = QStringLiteral(" ");
    QString parameter2 = QStringLiteral(" ");
    QString parameter3 = QStringLiteral(" ");
};

// Raised instead of writing a row whose ID would reach FirstReservedId.
class ReservedIdError : public std::runtime_error {
public:
    explicit ReservedIdError(int id) : std::runtime_error("reserved catalogue ID"), m_id(id) {}
    int id() const { return m_id; }

private:
    int m_id;
};

// The ID the next row gets: the leading number of the largest ID's text, plus 1.
std::int32_t nextIndexId(db::Database &reportDb);

// Appends the row through the dynaset with the next ID and returns that ID.
// A failed write is cancelled, so the dynaset is ready for the next row, and
// the error goes on to the caller.
std::int32_t writeIndexRow(db::Database &reportDb, db::Recordset &indexRows,
                           const QString &databasePath, const IndexRow &row);

void deleteIndexRow(db::Database &reportDb, std::int32_t id);

// The first text column of the row (with the database path) longer than its
// column, for telling the user which answer did not fit; empty when none.
QString overlongIndexColumn(const QString &databasePath, const IndexRow &row);

} // namespace setup
