#pragma once
// A database file, in place of the original engine's database object. Every
// Database on one file in this process shares one SQLite connection, so a
// recordset walked while another object writes the same file never deadlocks.
#include "db/fieldtypes.h"
#include "db/tabledef.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace db {

class Connection;
class Recordset;

class Database {
public:
    // OpenDatabase never creates a file: a missing file raises 3024 ("Couldn't
    // find file."), a file that is not a database raises 3343. A read-only
    // Database opens every recordset read-only and executes no statement.
    static std::shared_ptr<Database> open(const QString &path, bool readOnly = false);
    // CreateDatabase: a new, empty file recording its version (one of the
    // dbVersion codes, else 3001); an existing file raises 3204.
    static std::shared_ptr<Database> create(const QString &path, int version = dbVersion30);

    ~Database();
    QString name() const; // the path it was opened with
    int version() const;  // the version recorded at creation (dbVersion30 when none)

    QStringList tableNames() const;               // user tables, in a stable order (creation order)
    bool hasTable(const QString &name) const;     // case-insensitive
    TableDef tableDef(const QString &name) const; // 3265 for a missing table
    void appendTableDef(const TableDef &def);     // creates the table; 3010 when it exists

    // OpenRecordset of a statement in the original dialect, or of a table name.
    // A dynaset over anything but one table (a join, a grouping, an aggregate)
    // is read-only: AddNew and Edit raise 3027. dbOpenTable takes a table name
    // only (3219 for a statement).
    std::unique_ptr<Recordset> openRecordset(const QString &source, int type = dbOpenDynaset,
                                             int options = dbNone);
    // Execute: an action statement in the original dialect; returns rows
    // affected. A SELECT raises 3065.
    int execute(const QString &sql);

    // A transaction over the database's own connection: what is written
    // between BeginTrans and CommitTrans reaches the file at once, in one
    // write, instead of one write for each statement. Rollback drops it.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    void close();
    bool isOpen() const;

    std::shared_ptr<Connection> connection() const;

private:
    Database() = default;
    const Connection &live() const; // 3420 once closed
    std::unique_ptr<Recordset> openUntied(const QString &source, int type, int options);
    std::unique_ptr<Recordset> openDynaset(const QString &sql, int options);
    std::shared_ptr<Connection> m_connection;
    QString m_name;
    bool m_readOnly = false;
    std::shared_ptr<bool> m_open = std::make_shared<bool>(true); // shared with its recordsets
};

using DatabasePtr = std::shared_ptr<Database>;

inline DatabasePtr OpenDatabase(const QString &path)
{
    return Database::open(path);
}
inline DatabasePtr CreateDatabase(const QString &path, int version)
{
    return Database::create(path, version);
}

} // namespace db
