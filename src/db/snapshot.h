#pragma once
// A read-only recordset that streams its rows from one live statement: it
// never holds more than the current row (and, after MoveLast, the last one),
// so a report over a million records walks it in constant memory. Moving back
// re-runs the statement and steps forward to the wanted row.
#include "db/columninfo.h"
#include "db/connection.h"
#include "db/recordset.h"

#include <memory>
#include <vector>

struct sqlite3_value;

namespace db {

class Snapshot : public Recordset {
public:
    Snapshot(std::shared_ptr<Connection> connection, Statement statement);
    ~Snapshot() override;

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

    bool updatable() const override { return false; }
    void AddNew() override;
    void Edit() override;
    void Update() override;
    void CancelUpdate() override {}
    int editMode() const override { return 0; }
    void Delete() override;

    QVariant Bookmark() const override;
    void setBookmark(const QVariant &bookmark) override;
    QVariant LastModified() const override { return {}; }

    void Requery() override;
    bool FindFirst(const QString &column, const rt::Value &value) override;
    bool NoMatch() const override;

    void Close() override;

private:
    struct Place {
        long pos;
        bool bof, eof;
    };
    void checkOpen() const;
    void start();
    bool moveTo(long row);
    void restore(const Place &place);
    void releaseSaved();
    void saveCurrentRow();
    sqlite3_value *currentValue(int i) const;
    int checkedIndex(int i) const;

    std::shared_ptr<Connection> m_connection;
    Statement m_statement;
    QVector<ColumnInfo> m_columns;
    long m_pos = -1;
    bool m_bof = true, m_eof = true;
    long m_statementRow = -1; // the row the statement stands on
    bool m_statementDone = false;
    long m_total = -1; // known once the statement has run to its end
    long m_highest = -1;
    long m_savedRow = -1; // the last row, kept by MoveLast
    std::vector<sqlite3_value *> m_saved;
    bool m_noMatch = false;
    bool m_closed = false;
};

} // namespace db
