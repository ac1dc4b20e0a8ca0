/*
 * Opens SQLite files and keeps one connection per path for as long as someone holds it. acquire
 * looks in a registry of weak pointers, so the registry itself keeps nothing open: the last shared
 * pointer to go closes the handle. prepare turns SQL text into a Statement, and exec runs one to
 * its end.
 */
#include "db/connection.h"

#include "db/dberrors.h"
#include "db/functions.h"
#include "db/sqlerror.h"

#include <QHash>
#include <mutex>
#include <sqlite3.h>

namespace db {
namespace {

constexpr int kBusyTimeoutMs = 2000;

std::mutex &registryMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, std::weak_ptr<Connection>> &registry()
{
    static QHash<QString, std::weak_ptr<Connection>> r;
    return r;
}

} // namespace

Connection::Connection(sqlite3 *handle, const QString &path) : m_handle(handle), m_path(path) {}

Connection::~Connection()
{
    // The v2 close waits for statements not yet finalized instead of failing with SQLITE_BUSY.
    sqlite3_close_v2(m_handle);
}

sqlite3 *Connection::openHandle(const QString &path, int flags)
{
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        try {
            // SQLite usually hands back a handle even when opening fails, so it has to be closed,
            // but only after the error has been raised from it.
            raiseSqliteError(handle, rc);
        } catch (...) {
            sqlite3_close_v2(handle);
            throw;
        }
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    registerFunctions(handle);
    return handle;
}

std::shared_ptr<Connection> Connection::acquire(const QString &canonicalPath)
{
    // Held through the opening as well, so that two threads asking for one file cannot each open
    // it. Later use is not covered: with SQLITE_OPEN_NOMUTEX two threads must not use a connection
    // at once.
    std::lock_guard<std::mutex> lock(registryMutex());
    if (auto shared = registry().value(canonicalPath).lock())
        return shared;
    sqlite3 *handle = openHandle(canonicalPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    std::shared_ptr<Connection> connection(new Connection(handle, canonicalPath));
    // A file that merely starts like a database fails here, on its first read.
    connection->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // Registered only after the test read, so a file that fails it leaves no entry; an expired
    // entry is replaced.
    registry().insert(canonicalPath, connection);
    return connection;
}

void Connection::createFile(const QString &path, int version)
{
    sqlite3 *handle =
        openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    const Connection connection(handle, path);
    // Writing the version is what puts the header into the new file.
    connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

Statement Connection::prepare(const QString &sql) const
{
    ++m_prepared;
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(m_handle, utf8.constData(), int(utf8.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        raiseSqliteError(m_handle, rc);
    if (!statement) // only blanks or comments
        raiseDb(ErrInvalidSqlStatement);
    return Statement(m_handle, statement);
}

void Connection::exec(const QString &sql) const
{
    prepare(sql).runToEnd();
}

// The count belongs to the shared connection, so read it before another statement writes to the
// same file.
int Connection::changes() const
{
    return sqlite3_changes(m_handle);
}

std::int64_t Connection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

} // namespace db
