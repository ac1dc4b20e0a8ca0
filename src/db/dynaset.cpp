/*
 * Keeps an ordered list of rowids as the recordset and a position within it, and reads a record's
 * values only when they are asked for. Opening and requerying fill the list; moves, bookmarks and
 * searches merely choose an index, which goTo makes current. Before moving, leaveRecord drops a
 * pending edit. Field reads come from the edit buffer while an edit is open, otherwise from a
 * one-row cache filled through the prepared read statement. After Close, calls that check the open
 * state raise an error.
 */
#include "db/dynaset.h"

#include "db/dberrors.h"
#include "db/limits.h"
#include "db/schema.h"
#include "db/typemap.h"
#include "db/valuematch.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

Dynaset::Dynaset(std::shared_ptr<Connection> connection, DynasetSource source)
    : m_connection(std::move(connection)), m_source(std::move(source))
{
    // The read statement must be prepared before the columns are described, because the
    // description is taken from it.
    m_read = m_connection->prepare(m_source.readSql);
    m_columns = describeColumns(m_read.get(), &m_source.table);
    collect();
}

void Dynaset::checkOpen() const
{
    if (m_closed || databaseClosed())
        raiseDb(ErrObjectInvalid);
}

void Dynaset::collect()
{
    m_rowids.clear();
    if (!m_source.appendOnly) {
        Statement all = m_connection->prepare(m_source.collectSql);
        // The collecting statement puts the rowid after all the other columns, so its index
        // follows from the column count.
        const int rowidColumn = all.columnCount() - 1;
        while (all.step())
            m_rowids.push_back(all.columnInt64(rowidColumn));
    }
    m_rowValid = false;
    m_onDeleted = false;
    m_noMatch = false;
    // This is reset before goTo, which only ever raises it; the first record then sets it to 0.
    m_highest = -1;
    if (m_rowids.empty()) {
        m_pos = -1;
        m_bof = m_eof = true;
    } else {
        goTo(0);
    }
}

bool Dynaset::hasCurrent() const
{
    return !m_bof && !m_eof && !m_onDeleted;
}

void Dynaset::requireCurrent() const
{
    checkOpen();
    // The deleted case is tested first, since hasCurrent is false for it too and would lead to the
    // less specific error.
    if (m_onDeleted && !m_bof && !m_eof)
        raiseDb(ErrRecordDeleted);
    if (!hasCurrent())
        raiseDb(rt::ErrNoCurrentRecord);
}

void Dynaset::leaveRecord()
{
    m_editMode = NoEdit;
    m_onDeleted = false;
}

void Dynaset::goTo(long index)
{
    m_pos = index;
    m_bof = m_eof = false;
    m_onDeleted = false;
    m_highest = std::max(m_highest, index);
}

bool Dynaset::isEOF() const
{
    // An empty recordset counts as being at both ends, whichever flag the last move left set.
    return m_eof || (m_bof && m_rowids.empty());
}

bool Dynaset::isBOF() const
{
    return m_bof || (m_eof && m_rowids.empty());
}

void Dynaset::MoveFirst()
{
    checkOpen();
    // A pending edit is dropped even if the recordset proves empty and the error follows.
    leaveRecord();
    if (m_rowids.empty())
        raiseDb(rt::ErrNoCurrentRecord);
    goTo(0);
}

void Dynaset::MoveLast()
{
    checkOpen();
    leaveRecord();
    if (m_rowids.empty())
        raiseDb(rt::ErrNoCurrentRecord);
    goTo(long(m_rowids.size()) - 1);
}

void Dynaset::MoveNext()
{
    checkOpen();
    if (isEOF())
        raiseDb(rt::ErrNoCurrentRecord);
    // After a deletion the record that followed the deleted one has moved up
    // into its place.
    const long target = m_bof ? 0 : (m_onDeleted ? m_pos : m_pos + 1);
    // The target is worked out before this call because it clears m_onDeleted, on which the target
    // depends.
    leaveRecord();
    if (target >= long(m_rowids.size())) {
        m_eof = true;
        m_bof = false;
        m_pos = -1;
    } else {
        goTo(target);
    }
}

void Dynaset::MovePrevious()
{
    checkOpen();
    if (isBOF())
        raiseDb(rt::ErrNoCurrentRecord);
    // From past the end, the step back lands on the last record; from index 0 the target is -1,
    // which means before the beginning.
    const long target = m_eof ? long(m_rowids.size()) - 1 : m_pos - 1;
    leaveRecord();
    if (target < 0) {
        m_bof = true;
        m_eof = false;
        m_pos = -1;
    } else {
        goTo(target);
    }
}

long Dynaset::RecordCount() const
{
    checkOpen();
    if (m_source.exactCount)
        return long(m_rowids.size());
    // Unless the count is exact, only records reached so far are counted: with ten rows it is 1
    // after opening and 10 after MoveLast. The minimum keeps it from exceeding a list that has
    // shrunk.
    return std::min(m_highest + 1, long(m_rowids.size()));
}

long Dynaset::AbsolutePosition() const
{
    checkOpen();
    return hasCurrent() ? m_pos : -1;
}

void Dynaset::setAbsolutePosition(long position)
{
    checkOpen();
    if (position < 0 || position >= long(m_rowids.size()))
        raiseDb(ErrInvalidArgument);
    leaveRecord();
    goTo(position);
}

int Dynaset::fieldCount() const
{
    return m_columns.size();
}

int Dynaset::checkedIndex(int i) const
{
    checkOpen();
    if (i < 0 || i >= m_columns.size())
        raiseDb(rt::ErrItemNotInCollection);
    return i;
}

int Dynaset::indexOf(const QString &name) const
{
    checkOpen();
    const int i = columnIndex(m_columns, name);
    if (i < 0)
        raiseDb(rt::ErrItemNotInCollection);
    return i;
}

QString Dynaset::fieldName(int i) const
{
    return m_columns[checkedIndex(i)].name;
}

int Dynaset::fieldType(int i) const
{
    const int type = m_columns[checkedIndex(i)].type;
    // A column without a known type, marked by 0, is presented as text, and fieldSize follows the
    // same rule.
    return type != 0 ? type : int(dbText);
}

int Dynaset::fieldSize(int i) const
{
    const ColumnInfo &c = m_columns[checkedIndex(i)];
    return c.type != 0 ? c.size : defaultFieldSize(dbText);
}

// Unlike indexOf, this neither checks that the recordset is open nor raises for an unknown name;
// the caller gets a negative index.
int Dynaset::fieldIndex(const QString &name) const
{
    return columnIndex(m_columns, name);
}

// Callers must have passed requireCurrent, since m_pos is used as an index unchecked. The cache is
// keyed by rowid, not position, so returning to the same record needs no new read.
const QVector<rt::Value> &Dynaset::currentRow() const
{
    const qint64 rowid = m_rowids[std::size_t(m_pos)];
    if (m_rowValid && m_rowFor == rowid)
        return m_row;
    // SQLite refuses to bind to a statement that is still being stepped, so it is reset first; the
    // reset after reading ends the read.
    m_read.reset();
    m_read.bindInt64(1, rowid);
    if (!m_read.step()) {
        m_read.reset();
        raiseDb(ErrRecordDeleted); // deleted through another recordset or a statement
    }
    m_row.resize(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        m_row[i] = readValue(sqlite3_column_value(m_read.get(), i), m_columns[i].type);
    m_read.reset();
    m_rowFor = rowid;
    m_rowValid = true;
    return m_row;
}

rt::Value Dynaset::field(const QString &name) const
{
    return field(indexOf(name));
}

rt::Value Dynaset::field(int i) const
{
    checkedIndex(i);
    // The buffer is consulted before requireCurrent, so a record being added can be read although
    // no current record may exist.
    if (m_editMode != NoEdit)
        return m_buffer[i];
    requireCurrent();
    return currentRow()[i];
}

QVariant Dynaset::Bookmark() const
{
    requireCurrent();
    return QVariant::fromValue<qlonglong>(m_rowids[std::size_t(m_pos)]);
}

void Dynaset::setBookmark(const QVariant &bookmark)
{
    checkOpen();
    bool ok = false;
    const qlonglong rowid = bookmark.toLongLong(&ok);
    // The search and all checks come before leaveRecord, so an invalid bookmark leaves both
    // position and pending edit as they were.
    const auto at = std::find(m_rowids.begin(), m_rowids.end(), rowid);
    if (!ok || !bookmark.isValid() || at == m_rowids.end())
        raiseDb(ErrInvalidBookmark);
    leaveRecord();
    goTo(long(at - m_rowids.begin()));
}

void Dynaset::Requery()
{
    checkOpen();
    leaveRecord();
    collect();
}

// Returns the rowids in the whole table whose column equals the value, in ascending order. The
// column must come from the table, because tableColumn indexes its field list; FindFirst checks
// this. A value that cannot be converted to the field's type raises a criteria mismatch.
std::vector<qint64> Dynaset::matchingRowids(int column, const rt::Value &value) const
{
    const ColumnInfo &c = m_columns[column];
    FieldDef field = m_source.table.fields[c.tableColumn];
    field.size = 0; // a sought text longer than the column simply finds nothing
    rt::Value wanted;
    try {
        wanted = checkedValue(field, value);
    } catch (const rt::RuntimeError &) {
        raiseDb(ErrCriteriaTypeMismatch);
    }
    std::vector<qint64> rowids;
    if (wanted.isNull())
        return rowids; // "= Null" is true of no record
    const QString name = quoteIdentifier(field.name);
    QString condition = name + QStringLiteral(" = ?1");
    // Text is compared without regard to the case of ASCII letters. Dates are compared as moments,
    // so "1999-12-31" equals "1999-12-31 00:00:00" although the texts differ.
    if (field.type == dbText || field.type == dbMemo)
        condition += QStringLiteral(" COLLATE NOCASE");
    else if (field.type == dbDate)
        condition = QStringLiteral("julianday(%1) = julianday(?1)").arg(name);
    Statement s = m_connection->prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2")
                                            .arg(quoteIdentifier(m_source.table.name), condition));
    bindValue(s, 1, wanted);
    while (s.step())
        rowids.push_back(s.columnInt64(0));
    // findIndex searches this list by bisection, which needs it sorted.
    std::sort(rowids.begin(), rowids.end());
    return rowids;
}

// Walks the recordset's own order, so the hit is its first matching record, not the lowest rowid.
// With rowids 7, 3, 5 and matches 3, 5 the result is index 1.
long Dynaset::findIndex(const std::vector<qint64> &matches) const
{
    for (std::size_t i = 0; i < m_rowids.size(); ++i)
        if (std::binary_search(matches.begin(), matches.end(), m_rowids[i]))
            return long(i);
    return -1;
}

// Searches from the first record whatever the current position. Without a match, the position and
// any pending edit stay, and only m_noMatch changes.
bool Dynaset::FindFirst(const QString &column, const rt::Value &value)
{
    const int i = indexOf(column);
    long found = -1;
    if (m_columns[i].tableColumn >= 0) {
        found = findIndex(matchingRowids(i, value));
    } else {
        // A computed column: its values are only known row by row.
        for (std::size_t k = 0; k < m_rowids.size() && found < 0; ++k) {
            m_read.reset();
            m_read.bindInt64(1, m_rowids[k]);
            if (m_read.step() &&
                valuesMatch(readValue(sqlite3_column_value(m_read.get(), i), m_columns[i].type),
                            value))
                found = long(k);
            m_read.reset();
        }
    }
    m_noMatch = found < 0;
    if (found >= 0) {
        leaveRecord();
        goTo(found);
    }
    return found >= 0;
}

void Dynaset::Close()
{
    // Both statements are replaced by empty ones here, so they need not wait for the object's
    // destruction.
    m_read = Statement();
    m_insert = Statement();
    m_editMode = NoEdit;
    m_closed = true;
}

} // namespace db
