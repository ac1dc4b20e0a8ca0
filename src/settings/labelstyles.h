#pragma once
// The stored label styles of one report database: its own connection and an
// updatable set over "Report - Labels" in description order, with one current
// row. Rows added while it is open come after all others.
#include "db/database.h"
#include "db/recordset.h"
#include "settings/labelrow.h"

#include <QString>
#include <memory>

namespace settings {

class LabelStyles {
public:
    enum class OpenResult { Opened, MissingDatabase, NotADatabase, MissingTable, Failed };

    // Opens the database and the set; any failure leaves it closed.
    OpenResult open(const QString &databasePath);
    // The engine's text of the last failure to open, for a message.
    const QString &openError() const { return m_openError; }
    void close();
    bool isOpen() const { return m_set != nullptr; }

    bool isEmpty() const;
    // Browsing stops at either end; on an empty set nothing moves.
    void first();
    void next();
    void previous();

    void show(LabelBoxes &boxes) const;    // the current row into the boxes
    void append(const LabelBoxes &boxes);  // a new row, which becomes current
    void rewrite(const LabelBoxes &boxes); // the current row, which stays current
    // Deletes the current row and moves to the one after it, or to the first
    // row when it was the last; false when no row is left.
    bool deleteCurrent();

    db::Recordset &set() { return *m_set; }

private:
    void store(const LabelBoxes &boxes);

    db::DatabasePtr m_db;
    std::unique_ptr<db::Recordset> m_set;
    QString m_openError;
};

} // namespace settings
