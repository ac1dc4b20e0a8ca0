#pragma once
// Recordsets: snapshot (read-only, streamed), dynaset (updatable, over one
// table), append-only dynaset, and table-type. Navigation, record counts and
// edits follow the original engine's semantics.
#include "runtime/value.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace db {

class Recordset {
public:
    virtual ~Recordset() = default;

    virtual bool isEOF() const = 0;
    virtual bool isBOF() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;     // 3021 when already past the end
    virtual void MovePrevious() = 0; // 3021 when already before the start
    virtual void MoveLast() = 0;
    // Records visited so far; exact once MoveLast has run. 0 on an empty set.
    virtual long RecordCount() const = 0;
    // 0-based position of the current record, -1 with no current record.
    virtual long AbsolutePosition() const = 0;
    virtual void setAbsolutePosition(long position) = 0;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int i) const = 0;
    virtual int fieldType(int i) const = 0; // a db::FieldType code
    virtual int fieldSize(int i) const = 0;
    virtual int fieldIndex(const QString &name) const = 0; // case-insensitive, -1 if absent
    // The current record's value (3265 for an unknown column, 3021 with no current record).
    virtual rt::Value field(const QString &name) const = 0;
    virtual rt::Value field(int i) const = 0;
    // Writes into the edit buffer; only between AddNew/Edit and Update.
    virtual void setField(const QString &name, const rt::Value &v) = 0;
    virtual void setField(int i, const rt::Value &v) = 0;

    virtual bool updatable() const = 0;
    virtual void AddNew() = 0;
    virtual void Edit() = 0;
    virtual void Update() = 0; // checks the column limits; 3020 without AddNew/Edit
    virtual void CancelUpdate() = 0;
    virtual int editMode() const = 0; // 0 none, 1 Edit, 2 AddNew
    virtual void Delete() = 0;        // the current record; stays on the deleted position

    virtual QVariant Bookmark() const = 0;
    virtual void setBookmark(const QVariant &bookmark) = 0;
    virtual QVariant LastModified() const = 0; // bookmark of the record last added or changed

    virtual void Requery() = 0;
    // FindFirst of "column = value": moves to the first matching record; the
    // value is bound, never spliced into SQL. Returns false (NoMatch) otherwise.
    virtual bool FindFirst(const QString &column, const rt::Value &value) = 0;
    virtual bool NoMatch() const = 0;

    virtual void Close() = 0;

    // Ties the recordset to the Database that opened it: once that Database is
    // closed every use raises 3420, as the engine closed a database's
    // recordsets with it. The shared connection itself stays until the last
    // recordset on it is gone, so nothing is freed under a live statement.
    void tieTo(std::shared_ptr<const bool> databaseOpen)
    {
        m_databaseOpen = std::move(databaseOpen);
    }

protected:
    bool databaseClosed() const { return m_databaseOpen && !*m_databaseOpen; }

private:
    std::shared_ptr<const bool> m_databaseOpen;
};

} // namespace db
