#pragma once
// A SQLite database in memory with the engine's functions registered, for
// running translated statements in tests without the rest of the layer.
#include "db/dialect.h"
#include "db/functions.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace dbtest {

class SqliteTestDb {
public:
    SqliteTestDb()
    {
        sqlite3_open(":memory:", &m_db);
        db::registerFunctions(m_db);
    }
    ~SqliteTestDb() { sqlite3_close(m_db); }
    SqliteTestDb(const SqliteTestDb &) = delete;
    SqliteTestDb &operator=(const SqliteTestDb &) = delete;

    sqlite3 *handle() const { return m_db; }

    // Runs SQLite's own SQL; returns the error text, empty on success.
    QString exec(const QString &sql)
    {
        char *message = nullptr;
        sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const QString error = message ? QString::fromUtf8(message) : QString();
        sqlite3_free(message);
        return error;
    }

    // Runs a statement of the original dialect through translateSql. Each row
    // comes back as its columns joined by "|", a Null written as "NULL".
    // On an error the only row is "ERROR: " and SQLite's message.
    QStringList query(const QString &dialectSql) { return run(db::translateSql(dialectSql)); }

    QStringList run(const QString &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        QStringList rows;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return {errorRow()};
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            rows.append(rowText(stmt));
        if (rc != SQLITE_DONE)
            rows = QStringList{errorRow()};
        sqlite3_finalize(stmt);
        return rows;
    }

    // The single value of a one-row, one-column query.
    QString value(const QString &dialectSql)
    {
        const QStringList rows = query(dialectSql);
        return rows.size() == 1 ? rows.first() : u"<%1 rows>"_qs.arg(rows.size());
    }

private:
    QString errorRow() const { return u"ERROR: "_qs + QString::fromUtf8(sqlite3_errmsg(m_db)); }

    static QString rowText(sqlite3_stmt *stmt)
    {
        QStringList columns;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
                columns.append(u"NULL"_qs);
            else
                columns.append(QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(stmt, i))));
        }
        return columns.join(u'|');
    }

    sqlite3 *m_db = nullptr;
};

} // namespace dbtest
