// Edits of a dynaset: the edit buffer, Update into the table, Delete.
#include "db/dberrors.h"
#include "db/dynaset.h"
#include "db/limits.h"
#include "db/schema.h"
#include "db/typemap.h"

#include <QSet>

namespace db {

// Needs only an open recordset, not a current record. Every column starts Null and clean, so the
// insert names just the columns set after this call and the table's defaults fill the others.
void Dynaset::AddNew()
{
    checkOpen();
    m_buffer = QVector<rt::Value>(m_columns.size(), rt::Value::null());
    m_dirty = QVector<bool>(m_columns.size(), false);
    m_editMode = Adding;
}

void Dynaset::Edit()
{
    requireCurrent();
    // Drops any earlier edit before the row is read: if reading it raises, no edit stays open over
    // an old buffer.
    m_editMode = NoEdit;
    m_buffer = currentRow();
    m_dirty = QVector<bool>(m_columns.size(), false);
    m_editMode = Editing;
}

void Dynaset::CancelUpdate()
{
    checkOpen();
    m_editMode = NoEdit;
}

void Dynaset::setField(const QString &name, const rt::Value &v)
{
    setField(indexOf(name), v);
}

void Dynaset::setField(int i, const rt::Value &v)
{
    checkedIndex(i);
    if (m_editMode == NoEdit)
        raiseDb(rt::ErrUpdateWithoutEdit);
    const int column = m_columns[i].tableColumn;
    // A negative table column means that no column of the table stands behind this result column,
    // so there is nowhere to write.
    if (column < 0)
        raiseDb(ErrFieldCannotBeUpdated);
    // Checked as it is set, as the engine refused a value on assignment.
    const rt::Value stored = checkedValue(m_source.table.fields[column], v);
    // Another column of the result may show the same table column.
    for (int k = 0; k < m_columns.size(); ++k)
        if (m_columns[k].tableColumn == column) {
            m_buffer[k] = stored;
            // Only the column set last stays dirty, so a statement names each table column once.
            // If result columns 0 and 2 both show table column 5, setting 2 after 0 updates both
            // buffer entries, marks 2 and clears 0.
            m_dirty[k] = k == i;
        }
}

// For a new row a required column counts as Null until a dirty column supplies a value, so one
// that is never set, or is absent from the result, is refused. For an edit the buffer holds the
// whole row, so unchanged columns are tested too, while a required column absent from the result
// passes.
void Dynaset::checkRequired() const
{
    for (int f = 0; f < m_source.table.fields.size(); ++f) {
        const FieldDef &def = m_source.table.fields[f];
        if (!def.required)
            continue;
        bool isNull = m_editMode == Adding;
        for (int k = 0; k < m_columns.size(); ++k)
            if (m_columns[k].tableColumn == f && (m_editMode == Adding ? m_dirty[k] : true))
                isNull = m_buffer[k].isNull();
        if (isNull)
            rt::raise(ErrRequiredField,
                      QStringLiteral("The field '%1' can't contain a Null value because the "
                                     "Required property for this field is set to True.  Enter "
                                     "a value in this field.")
                          .arg(def.name));
    }
}

// The INSERT for the columns set: prepared once and used again while rows
// set the same columns, as a run appending its records does for every row.
Statement &Dynaset::insertStatement(QVector<int> &sources)
{
    // Entry n of sources is bound to parameter n + 1, so this order must match that of the names
    // and marks below.
    for (int k = 0; k < m_columns.size(); ++k)
        if (m_dirty[k])
            sources << k;
    if (m_insert && m_insertDirty == m_dirty) {
        m_insert.reset(); // also after a row the engine refused
        return m_insert;
    }
    QStringList names, marks;
    for (int k : sources) {
        names << quoteIdentifier(m_source.table.fields[m_columns[k].tableColumn].name);
        marks << u'?' + QString::number(marks.size() + 1);
    }
    const QString table = quoteIdentifier(m_source.table.name);
    // An insert with nothing set needs the DEFAULT VALUES form, as SQLite accepts no empty column
    // list.
    m_insert = m_connection->prepare(
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    // Recorded after prepare has succeeded, so the flags always describe the statement held.
    m_insertDirty = m_dirty;
    return m_insert;
}

void Dynaset::insertRow()
{
    QVector<int> sources;
    Statement &s = insertStatement(sources);
    for (int n = 0; n < sources.size(); ++n)
        bindValue(s, n + 1, m_buffer[sources[n]]);
    s.runToEnd();
    s.reset(); // holds nothing of the table between rows
    const qint64 rowid = m_connection->lastInsertRowid();
    // Tested before the new rowid is added. With 5 rows all visited m_highest is 4, and it becomes
    // 5 to take in the sixth; before the start or past the end it is left alone.
    const bool allVisited = m_highest == long(m_rowids.size()) - 1;
    m_rowids.push_back(rowid);
    if (allVisited && !m_bof && !m_eof)
        m_highest = long(m_rowids.size()) - 1;
    m_lastModified = QVariant::fromValue<qlonglong>(rowid);
}

void Dynaset::updateRow()
{
    const qint64 rowid = m_rowids[std::size_t(m_pos)];
    QStringList sets;
    QVector<int> sources;
    for (int k = 0; k < m_columns.size(); ++k)
        if (m_dirty[k]) {
            // One arg call each: a name may hold "%1" itself.
            sets << QStringLiteral("%1 = ?%2")
                        .arg(quoteIdentifier(m_source.table.fields[m_columns[k].tableColumn].name),
                             QString::number(sources.size() + 1));
            sources << k;
        }
    // With no column set nothing is written, yet the Update still succeeds and marks this record
    // as last modified.
    if (!sets.isEmpty()) {
        Statement s = m_connection->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                                .arg(quoteIdentifier(m_source.table.name),
                                                     sets.join(QStringLiteral(", ")),
                                                     QString::number(sources.size() + 1)));
        for (int n = 0; n < sources.size(); ++n)
            bindValue(s, n + 1, m_buffer[sources[n]]);
        // The rowid takes the parameter after the values: with two columns set they are ?1 and ?2,
        // and the rowid is ?3.
        s.bindInt64(sources.size() + 1, rowid);
        s.runToEnd();
        // SQLite counts a matched row even when its values stay the same, so zero means that the
        // row is gone.
        if (m_connection->changes() == 0)
            raiseDb(ErrRecordDeleted);
    }
    m_rowValid = false;
    m_lastModified = QVariant::fromValue<qlonglong>(rowid);
}

void Dynaset::Update()
{
    checkOpen();
    if (m_editMode == NoEdit)
        raiseDb(rt::ErrUpdateWithoutEdit);
    // The position may have changed since Edit, so the row to write is checked again; an added row
    // needs none.
    if (m_editMode == Editing && !hasCurrent())
        raiseDb(rt::ErrNoCurrentRecord);
    checkRequired();
    // A refused write leaves the edit open, so the values can be put right.
    if (m_editMode == Adding)
        insertRow();
    else
        updateRow();
    m_editMode = NoEdit;
}

void Dynaset::Delete()
{
    checkOpen();
    // An open edit is dropped even when there turns out to be no record to delete.
    m_editMode = NoEdit;
    requireCurrent();
    const qint64 rowid = m_rowids[std::size_t(m_pos)];
    Statement s = m_connection->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1")
                                            .arg(quoteIdentifier(m_source.table.name)));
    s.bindInt64(1, rowid);
    s.runToEnd();
    // Done after the statement has run, so a refused delete leaves the list as it was. With three
    // rows, m_pos 1 and m_highest 2, the third row moves to index 1 and m_highest falls to 1.
    m_rowids.erase(m_rowids.begin() + m_pos);
    if (m_highest >= m_pos)
        --m_highest;
    // m_pos now indexes the following row, or the end of the list, so the flag is what tells that
    // the position stands on a deleted record.
    m_onDeleted = true;
    m_rowValid = false;
}

} // namespace db
