/*
 * Owns the connection and the updatable set that label editing works on, and keeps the set on a
 * real row while it has any. open comes first; show, append, rewrite and deleteCurrent use the set
 * without checking that it exists. append and rewrite each start an edit and leave store to fill
 * and commit it.
 */
#include "settings/labelstyles.h"

#include "runtime/error.h"

#include <QFileInfo>

namespace settings {

namespace {
const QString kTable = QStringLiteral("Report - Labels");
const QString kQuery =
    QStringLiteral("SELECT * FROM [Report - Labels] ORDER BY [Label Description]");
} // namespace

LabelStyles::OpenResult LabelStyles::open(const QString &databasePath)
{
    // Opening again first releases the previous set and database.
    close();
    m_openError.clear();
    if (databasePath.trimmed().isEmpty() || !QFileInfo(databasePath).isFile())
        return OpenResult::MissingDatabase;
    try {
        db::DatabasePtr database = db::Database::open(databasePath);
        if (!database->hasTable(kTable))
            return OpenResult::MissingTable;
        m_set = database->openRecordset(kQuery, db::dbOpenDynaset);
        // Handed over only once the set is open, so a failure before this leaves m_db null.
        m_db = std::move(database);
        return OpenResult::Opened;
    } catch (const rt::RuntimeError &e) {
        m_set.reset();
        m_openError = e.text();
        switch (e.number()) {
        case rt::ErrCouldNotFindFile:
            return OpenResult::MissingDatabase;
        case rt::ErrNotDatabaseFormat:
            return OpenResult::NotADatabase;
        default:
            return OpenResult::Failed;
        }
    }
}

void LabelStyles::close()
{
    // The set is closed before the database it was opened from.
    if (m_set)
        m_set->Close();
    m_set.reset();
    if (m_db)
        m_db->close();
    m_db.reset();
}

bool LabelStyles::isEmpty() const
{
    // Both ends at once mean no rows; a set that is not open also counts as empty.
    return !m_set || (m_set->isBOF() && m_set->isEOF());
}

void LabelStyles::first()
{
    if (!isEmpty())
        m_set->MoveFirst();
}

void LabelStyles::next()
{
    if (isEmpty())
        return;
    if (!m_set->isEOF())
        m_set->MoveNext();
    // On the last of three rows MoveNext runs past the end, and MoveLast brings it back to row
    // three.
    if (m_set->isEOF())
        m_set->MoveLast();
}

void LabelStyles::previous()
{
    if (isEmpty())
        return;
    if (!m_set->isBOF())
        m_set->MovePrevious();
    if (m_set->isBOF())
        m_set->MoveFirst();
}

void LabelStyles::show(LabelBoxes &boxes) const
{
    readLabelRow(*m_set, boxes);
}

void LabelStyles::store(const LabelBoxes &boxes)
{
    // AddNew or Edit must have been called. On failure the pending edit is cancelled, so the set
    // can be used again, and the error goes on to the caller.
    try {
        writeLabelRow(*m_set, boxes);
        m_set->Update();
    } catch (...) {
        m_set->CancelUpdate();
        throw;
    }
}

void LabelStyles::append(const LabelBoxes &boxes)
{
    m_set->AddNew();
    store(boxes);
    // The new row itself becomes current, not an older one of the same name,
    // so that what is deleted next is what the boxes show.
    m_set->setBookmark(m_set->LastModified());
}

void LabelStyles::rewrite(const LabelBoxes &boxes)
{
    m_set->Edit();
    store(boxes);
}

bool LabelStyles::deleteCurrent()
{
    m_set->Delete();
    // The set still stands on the deleted row: only moving on tells whether
    // any row is left.
    m_set->MoveNext();
    // With rows A, B and C, deleting C runs past the end and goes to A; deleting B leaves C
    // current.
    if (m_set->isEOF()) {
        if (m_set->isBOF())
            return false;
        m_set->MoveFirst();
    }
    return true;
}

} // namespace settings
