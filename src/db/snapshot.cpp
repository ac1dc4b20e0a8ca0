/*
 * Serves a statement's rows by number, counted from 0, out of a cursor that can only step forward
 * or start over. Navigation goes through moveTo, which steps or re-runs the statement and then
 * sets the position and the BOF/EOF flags. Field reads go through currentValue, which picks
 * between the live statement and the copy of the last row that MoveLast keeps. The logical
 * position and the statement's own row may therefore differ, and code that moves the statement
 * without a successful moveTo has to call restore before fields are read again.
 */
#include "db/snapshot.h"

#include "db/dberrors.h"
#include "db/typemap.h"
#include "db/valuematch.h"

#include <sqlite3.h>

namespace db {

Snapshot::Snapshot(std::shared_ptr<Connection> connection, Statement statement)
    : m_connection(std::move(connection)), m_statement(std::move(statement))
{
    m_columns = describeColumns(m_statement.get());
    start();
}

Snapshot::~Snapshot()
{
    releaseSaved();
}

void Snapshot::checkOpen() const
{
    if (m_closed || databaseClosed())
        raiseDb(ErrObjectInvalid);
}

// Shared by the constructor and Requery. The total and the highest row are forgotten because a new
// run may return a different number of rows; m_columns is kept as first described.
void Snapshot::start()
{
    releaseSaved();
    m_statement.reset();
    m_statementRow = -1;
    m_statementDone = false;
    m_total = -1;
    m_highest = -1;
    m_noMatch = false;
    if (moveTo(0)) {
        m_bof = m_eof = false;
    } else {
        m_pos = -1;
        m_bof = m_eof = true;
    }
}

// On failure the position and flags stay as they were, but the statement may have moved to its
// end. A caller that wants to stay on its old row must then use restore.
bool Snapshot::moveTo(long row)
{
    // The saved last row needs no stepping, so the statement stays wherever it stands and
    // currentValue reads the copy.
    if (row != m_savedRow || m_savedRow < 0) {
        // With a known total, a row past the end is refused without running the query again.
        if (m_total >= 0 && row >= m_total)
            return false;
        // A finished or overshot statement can only start over: going from row 5 to row 3 resets
        // it and then steps four times, through rows 0 to 3.
        if (m_statementDone || row < m_statementRow) {
            m_statement.reset();
            m_statementRow = -1;
            m_statementDone = false;
        }
        while (m_statementRow < row) {
            if (!m_statement.step()) {
                m_statementDone = true;
                // m_statementRow still names the last row that was read, so the count is one more;
                // a statement with no rows gives -1 + 1 = 0.
                m_total = m_statementRow + 1;
                return false;
            }
            ++m_statementRow;
        }
    }
    m_pos = row;
    m_bof = m_eof = false;
    m_highest = std::max(m_highest, row);
    return true;
}

// Calling moveTo even for an unchanged m_pos matters: it brings the statement back to that row
// after a failed move or search.
void Snapshot::restore(const Place &place)
{
    if (place.bof || place.eof) {
        m_bof = place.bof;
        m_eof = place.eof;
        m_pos = -1;
    } else {
        moveTo(place.pos);
    }
}

void Snapshot::releaseSaved()
{
    for (sqlite3_value *v : m_saved)
        sqlite3_value_free(v);
    m_saved.clear();
    m_savedRow = -1;
}

// The values SQLite hands out for a column last only until the next step or reset, so they are
// duplicated. The copies belong to this object and are freed by releaseSaved.
void Snapshot::saveCurrentRow()
{
    releaseSaved();
    for (int i = 0; i < m_statement.columnCount(); ++i)
        m_saved.push_back(sqlite3_value_dup(sqlite3_column_value(m_statement.get(), i)));
    m_savedRow = m_statementRow;
}

bool Snapshot::isEOF() const
{
    return m_eof;
}

bool Snapshot::isBOF() const
{
    return m_bof;
}

void Snapshot::MoveFirst()
{
    checkOpen();
    if (m_total == 0 || !moveTo(0))
        raiseDb(rt::ErrNoCurrentRecord);
}

void Snapshot::MoveNext()
{
    checkOpen();
    if (m_eof)
        raiseDb(rt::ErrNoCurrentRecord);
    // From BOF the next row is row 0, not the one after m_pos.
    if (!moveTo(m_bof ? 0 : m_pos + 1)) {
        m_eof = true;
        m_bof = m_total == 0;
        m_pos = -1;
    }
}

void Snapshot::MovePrevious()
{
    checkOpen();
    if (m_bof)
        raiseDb(rt::ErrNoCurrentRecord);
    // EOF is reached only after the statement ran out, so m_total is known here: with 10 rows, the
    // step back from EOF lands on row 9.
    const long target = m_eof ? m_total - 1 : m_pos - 1;
    if (target < 0 || !moveTo(target)) {
        m_bof = true;
        m_eof = m_total == 0;
        m_pos = -1;
    }
}

void Snapshot::MoveLast()
{
    checkOpen();
    if (m_total == 0)
        raiseDb(rt::ErrNoCurrentRecord);
    // The total may be known without the last row having been kept, as after walking to EOF with
    // MoveNext; the rows are then read through once more.
    if (m_total < 0 || m_savedRow != m_total - 1) {
        if (m_statementDone) {
            m_statement.reset();
            m_statementRow = -1;
            m_statementDone = false;
        }
        // Each row is kept until the next one replaces it, so the last one is
        // at hand once the statement runs out.
        if (m_statementRow >= 0)
            saveCurrentRow();
        while (m_statement.step()) {
            ++m_statementRow;
            saveCurrentRow();
        }
        m_statementDone = true;
        m_total = m_statementRow + 1;
    }
    if (m_total == 0) {
        m_bof = m_eof = true;
        raiseDb(rt::ErrNoCurrentRecord);
    }
    // Always answered from the saved copy, as the statement itself is already past its end.
    moveTo(m_total - 1);
}

// Counts the rows reached so far, not the rows of the result: 1 after opening a non-empty one, and
// the full count after MoveLast or a search without a match.
long Snapshot::RecordCount() const
{
    checkOpen();
    return m_highest + 1;
}

long Snapshot::AbsolutePosition() const
{
    checkOpen();
    return m_bof || m_eof ? -1 : m_pos;
}

void Snapshot::setAbsolutePosition(long position)
{
    checkOpen();
    const Place before{m_pos, m_bof, m_eof};
    if (position < 0)
        raiseDb(ErrInvalidArgument);
    if (!moveTo(position)) {
        restore(before);
        raiseDb(ErrInvalidArgument);
    }
}

int Snapshot::fieldCount() const
{
    return m_columns.size();
}

int Snapshot::checkedIndex(int i) const
{
    checkOpen();
    if (i < 0 || i >= m_columns.size())
        raiseDb(rt::ErrItemNotInCollection);
    return i;
}

QString Snapshot::fieldName(int i) const
{
    return m_columns[checkedIndex(i)].name;
}

// A column described with type 0 takes its type from the value in the current row, so the answer
// can change from row to row. Without a current row it is reported as text.
int Snapshot::fieldType(int i) const
{
    const ColumnInfo &c = m_columns[checkedIndex(i)];
    if (c.type != 0 || m_bof || m_eof)
        return c.type != 0 ? c.type : int(dbText);
    const ColumnType t = typeOfStorage(sqlite3_value_type(currentValue(i)));
    return t.type != 0 ? t.type : int(dbText);
}

int Snapshot::fieldSize(int i) const
{
    const ColumnInfo &c = m_columns[checkedIndex(i)];
    return c.type != 0 ? c.size : defaultFieldSize(fieldType(i));
}

int Snapshot::fieldIndex(const QString &name) const
{
    return columnIndex(m_columns, name);
}

// Needs a current row and a checked index. A finished statement no longer has column values, even
// where m_statementRow equals m_pos, hence the second condition.
sqlite3_value *Snapshot::currentValue(int i) const
{
    if (m_pos == m_statementRow && !m_statementDone)
        return sqlite3_column_value(m_statement.get(), i);
    return m_saved[i];
}

rt::Value Snapshot::field(const QString &name) const
{
    checkOpen();
    const int i = fieldIndex(name);
    if (i < 0)
        raiseDb(rt::ErrItemNotInCollection);
    return field(i);
}

rt::Value Snapshot::field(int i) const
{
    checkedIndex(i);
    if (m_bof || m_eof)
        raiseDb(rt::ErrNoCurrentRecord);
    return readValue(currentValue(i), m_columns[i].type);
}

void Snapshot::setField(const QString &, const rt::Value &)
{
    raiseDb(rt::ErrObjectReadOnly);
}

void Snapshot::setField(int, const rt::Value &)
{
    raiseDb(rt::ErrObjectReadOnly);
}

void Snapshot::AddNew()
{
    raiseDb(rt::ErrObjectReadOnly);
}

void Snapshot::Edit()
{
    raiseDb(rt::ErrObjectReadOnly);
}

void Snapshot::Update()
{
    // Edit and AddNew always raise, so there is never a pending edit to write.
    raiseDb(rt::ErrUpdateWithoutEdit);
}

void Snapshot::Delete()
{
    raiseDb(rt::ErrObjectReadOnly);
}

QVariant Snapshot::Bookmark() const
{
    checkOpen();
    if (m_bof || m_eof)
        raiseDb(rt::ErrNoCurrentRecord);
    // The bookmark is the plain row number, so after Requery it leads to whichever row then has
    // that number.
    return QVariant::fromValue<qlonglong>(m_pos);
}

void Snapshot::setBookmark(const QVariant &bookmark)
{
    checkOpen();
    bool ok = false;
    const qlonglong row = bookmark.toLongLong(&ok);
    if (!ok || row < 0)
        raiseDb(ErrInvalidBookmark);
    const Place before{m_pos, m_bof, m_eof};
    if (!moveTo(long(row))) {
        restore(before);
        raiseDb(ErrInvalidBookmark);
    }
}

void Snapshot::Requery()
{
    checkOpen();
    start();
}

bool Snapshot::FindFirst(const QString &column, const rt::Value &value)
{
    checkOpen();
    const int i = fieldIndex(column);
    if (i < 0)
        raiseDb(rt::ErrItemNotInCollection);
    const Place before{m_pos, m_bof, m_eof};
    // The search scans from row 0 whatever the current position, and leaves the recordset on the
    // matching row. Reading past the last row ends the loop.
    for (long row = 0; moveTo(row); ++row) {
        if (valuesMatch(readValue(currentValue(i), m_columns[i].type), value)) {
            m_noMatch = false;
            return true;
        }
    }
    m_noMatch = true;
    restore(before);
    return false;
}

bool Snapshot::NoMatch() const
{
    return m_noMatch;
}

// The columns and position flags remain, so isEOF, fieldCount and fieldIndex still answer
// afterwards, while members that call checkOpen raise.
void Snapshot::Close()
{
    releaseSaved();
    m_statement = Statement();
    m_closed = true;
}

} // namespace db
