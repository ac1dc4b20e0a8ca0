#pragma once
// One SQLite connection per database file in this process, shared by every
// Database object opened on that file, so that a recordset being walked and
// an edit through another object never wait on each other's locks.
#include "db/statement.h"

#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;

namespace db {

class Connection {
public:
    // The connection to an existing file (canonical path), opened when no
    // Database holds it yet. Raises 3343 when the file is no database.
    static std::shared_ptr<Connection> acquire(const QString &canonicalPath);
    // Makes a new database file recording its version; the caller has made
    // sure none is there. The file is then opened through acquire.
    static void createFile(const QString &path, int version);

    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_handle; }
    const QString &path() const { return m_path; }

    // Prepares one statement already in SQLite's dialect.
    Statement prepare(const QString &sql) const;
    // How many statements were prepared so far: preparing costs more than
    // stepping, so what runs for every record must not prepare.
    std::uint64_t preparedCount() const { return m_prepared; }
    void exec(const QString &sql) const;
    int changes() const;
    std::int64_t lastInsertRowid() const;

private:
    Connection(sqlite3 *handle, const QString &path);
    static sqlite3 *openHandle(const QString &path, int flags);
    sqlite3 *m_handle;
    QString m_path;
    mutable std::uint64_t m_prepared = 0;
};

} // namespace db
