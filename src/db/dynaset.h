#pragma once
// An updatable recordset over one table: the rowids of its records, in the
// order of its statement, are kept; a record's values are read by rowid when
// it becomes current. Records added through it come after all others, records
// deleted through it drop out when the position moves on. The same class
// serves the table-type recordset (exact record count) and the append-only
// dynaset (no records until it adds them).
#include "db/columninfo.h"
#include "db/connection.h"
#include "db/recordset.h"

#include <vector>

namespace db {

struct DynasetSource {
    TableDef table;
    QString collectSql; // SQLite dialect: the columns, then the rowid last
    QString readSql;    // SQLite dialect: the columns of one row, rowid bound as ?1
    bool exactCount = false;
    bool appendOnly = false;
};

class Dynaset : public Recordset {
public:
    Dynaset(std::shared_ptr<Connection> connection, DynasetSource source);

    bool isEOF() const override;
    bool isBOF() const override;
    void MoveFirst() override;
    void MoveNext() override;
    void MovePrevious() override;
    void MoveLast() override;
    long RecordCount() const override;
    long AbsolutePosition() const override;
    void setAbsolutePosition(long position) override;

    int fieldCount() const override;
    QString fieldName(int i) const override;
    int fieldType(int i) const override;
    int fieldSize(int i) const override;
    int fieldIndex(const QString &name) const override;
    rt::Value field(const QString &name) const override;
    rt::Value field(int i) const override;
    void setField(const QString &name, const rt::Value &v) override;
    void setField(int i, const rt::Value &v) override;

    bool updatable() const override { return true; }
    void AddNew() override;
    void Edit() override;
    void Update() override;
    void CancelUpdate() override;
    int editMode() const override { return m_editMode; }
    void Delete() override;

    QVariant Bookmark() const override;
    void setBookmark(const QVariant &bookmark) override;
    QVariant LastModified() const override { return m_lastModified; }

    void Requery() override;
    bool FindFirst(const QString &column, const rt::Value &value) override;
    bool NoMatch() const override { return m_noMatch; }

    void Close() override;

private:
    enum EditMode { NoEdit = 0, Editing = 1, Adding = 2 };
    void checkOpen() const;
    int checkedIndex(int i) const;
    int indexOf(const QString &name) const;
    void collect();
    bool hasCurrent() const;
    void requireCurrent() const;
    void leaveRecord(); // every move drops an unsaved edit, as the engine did
    void goTo(long index);
    const QVector<rt::Value> &currentRow() const;
    void checkRequired() const;
    Statement &insertStatement(QVector<int> &sources);
    void insertRow();
    void updateRow();
    long findIndex(const std::vector<qint64> &matches) const;
    std::vector<qint64> matchingRowids(int column, const rt::Value &value) const;

    std::shared_ptr<Connection> m_connection;
    DynasetSource m_source;
    mutable Statement m_read;
    QVector<ColumnInfo> m_columns;
    std::vector<qint64> m_rowids;
    long m_pos = -1;
    bool m_bof = true, m_eof = true;
    bool m_onDeleted = false; // the current record was deleted; m_pos is where it stood
    long m_highest = -1;
    mutable QVector<rt::Value> m_row;
    mutable qint64 m_rowFor = 0;
    mutable bool m_rowValid = false;
    EditMode m_editMode = NoEdit;
    QVector<rt::Value> m_buffer;
    QVector<bool> m_dirty;
    Statement m_insert; // the last INSERT, for the columns of m_insertDirty
    QVector<bool> m_insertDirty;
    QVariant m_lastModified;
    bool m_noMatch = false;
    bool m_closed = false;
};

} // namespace db
