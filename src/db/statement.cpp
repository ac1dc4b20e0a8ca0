/*
 * Owns one prepared SQLite statement and finalizes it on destruction or when another is moved in.
 * A run binds parameters, counted from 1, calls step() until it gives false, and resets before
 * binding again. The bytes of bound texts live in m_texts beside the handle, so the two must
 * travel and end together.
 */
#include "db/statement.h"

#include "db/sqlerror.h"

#include <sqlite3.h>
#include <utility>

namespace db {

Statement::Statement(sqlite3 *connection, sqlite3_stmt *statement)
    : m_connection(connection), m_statement(statement)
{
}

Statement::~Statement()
{
    release();
}

// Moving the vector hands over its storage, so the text bytes SQLite points to keep their
// addresses.
Statement::Statement(Statement &&other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)),
      m_statement(std::exchange(other.m_statement, nullptr)), m_texts(std::move(other.m_texts))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        // The old statement must be finalized before its texts are replaced below, as it may still
        // point into them.
        release();
        m_connection = std::exchange(other.m_connection, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_texts = std::move(other.m_texts);
    }
    return *this;
}

void Statement::release()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_texts.clear(); // only once nothing is bound to them
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Reached for any code but a row or the end; the call has to throw, since no return value
    // follows.
    raiseSqliteError(m_connection, rc);
}

void Statement::reset()
{
    // SQLite keeps the bindings across a reset, so m_texts is left filled here.
    sqlite3_reset(m_statement);
}

void Statement::runToEnd()
{
    while (step()) {
    }
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index);
}

void Statement::bindInt64(int index, std::int64_t v)
{
    sqlite3_bind_int64(m_statement, index, v);
}

void Statement::bindDouble(int index, double v)
{
    sqlite3_bind_double(m_statement, index, v);
}

// The text's bytes stay with the statement until the parameter is bound
// again, so SQLite need not copy them: a run writing a database binds every
// value of every record.
void Statement::bindText(int index, const QString &v)
{
    QByteArray utf8 = v.toUtf8();
    sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    // Slot 0 stays unused: binding parameter 3 first makes four slots.
    if (std::size_t(index) >= m_texts.size())
        m_texts.resize(std::size_t(index) + 1);
    // The previous text is freed here, after SQLite has been pointed at the new one; the move
    // keeps the new bytes where they are.
    m_texts[std::size_t(index)] = std::move(utf8);
}

void Statement::bindBlob(int index, const QByteArray &v)
{
    // SQLite takes its own copy, so the caller's array may go at once.
    sqlite3_bind_blob(m_statement, index, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

std::int64_t Statement::columnInt64(int i) const
{
    return sqlite3_column_int64(m_statement, i);
}

QString Statement::columnText(int i) const
{
    // The text is fetched before its byte count, because fetching may convert the value to UTF-8
    // and change the count.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, i));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, i)) : QString();
}

} // namespace db
