#pragma once
// A prepared SQLite statement that finalizes itself and raises the original
// engine's errors when a step fails.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3 *connection, sqlite3_stmt *statement);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    sqlite3_stmt *get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

    bool step(); // true on a row, false when done
    void reset();
    void runToEnd();

    void bindNull(int index);
    void bindInt64(int index, std::int64_t v);
    void bindDouble(int index, double v);
    void bindText(int index, const QString &v);
    void bindBlob(int index, const QByteArray &v);

    int columnCount() const;
    std::int64_t columnInt64(int i) const;
    QString columnText(int i) const;

private:
    void release();
    sqlite3 *m_connection = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    std::vector<QByteArray> m_texts; // bound texts, by parameter
};

} // namespace db
