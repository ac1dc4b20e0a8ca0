/*
 * Opens and creates database files and turns a table name or SQL text into a recordset.
 * openRecordset leaves the choice to openUntied: a select over one table can become a Dynaset,
 * built on one query that collects rows with their rowids and one that reads a single row by
 * rowid; what cannot be written becomes a Snapshot. Methods reach SQLite through live(), which
 * raises an error once close() has dropped the connection.
 */
#include "db/database.h"

#include "db/connection.h"
#include "db/dberrors.h"
#include "db/dialect.h"
#include "db/dynaset.h"
#include "db/schema.h"
#include "db/snapshot.h"
#include "db/sourceparse.h"
#include "db/sqltokenizer.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {
namespace {

bool hasDatabaseHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        rt::raise(rt::ErrPermissionDenied);
    // The length is given because the 16 bytes are 15 characters and a closing zero byte. A
    // shorter file yields fewer bytes and so does not match.
    static const QByteArray magic("SQLite format 3\0", 16);
    return file.read(magic.size()) == magic;
}

bool isKnownVersion(int version)
{
    return version == dbVersion10 || version == dbVersion11 || version == dbVersion20 ||
           version == dbVersion30;
}

// Text after the first terminator would be dropped unseen by SQLite, which
// prepares one statement only: the original refused it.
void refuseTextAfterTerminator(const QString &sql)
{
    // In "DELETE FROM A; DELETE FROM B" the second DELETE comes after ended is set and raises;
    // "DELETE FROM A;;" passes.
    bool ended = false;
    for (const SqlToken &t : tokenizeSql(sql)) {
        if (t.kind == SqlToken::Space)
            continue;
        const bool terminator = t.kind == SqlToken::Symbol && t.text(sql) == u";";
        if (ended && !terminator)
            rt::raise(rt::ErrSyntaxInQuery,
                      QStringLiteral("Characters found after end of SQL statement."));
        ended = ended || terminator;
    }
}

// Statements from callers may end with the terminator the original accepted.
QString withoutTerminator(QString sql)
{
    refuseTextAfterTerminator(sql);
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql.trimmed();
}

} // namespace

std::shared_ptr<Database> Database::open(const QString &path, bool readOnly)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        rt::raise(rt::ErrCouldNotFindFile, QStringLiteral("Couldn't find file '%1'.").arg(path));
    // An empty file or any other file is refused before SQLite could take it
    // for an empty database and write into it.
    if (!hasDatabaseHeader(path))
        rt::raise(rt::ErrNotDatabaseFormat);
    std::shared_ptr<Database> db(new Database);
    // The canonical path is the key, so different spellings of one file share a connection, while
    // m_name keeps the caller's spelling.
    db->m_connection = Connection::acquire(info.canonicalFilePath());
    db->m_name = path;
    // Read-only holds for this object, not for the connection, which is opened for writing and may
    // be shared. A new method that writes must therefore test m_readOnly itself.
    db->m_readOnly = readOnly;
    return db;
}

std::shared_ptr<Database> Database::create(const QString &path, int version)
{
    if (!isKnownVersion(version))
        raiseDb(ErrInvalidArgument);
    // Without this test SQLite would open the existing file and createFile would overwrite its
    // version.
    if (QFileInfo::exists(path))
        rt::raise(rt::ErrDatabaseExists);
    Connection::createFile(path, version);
    return open(path);
}

Database::~Database() = default;

QString Database::name() const
{
    return m_name;
}

const Connection &Database::live() const
{
    if (!m_connection)
        raiseDb(ErrObjectInvalid);
    return *m_connection;
}

int Database::version() const
{
    Statement s = live().prepare(QStringLiteral("PRAGMA user_version"));
    const int version = s.step() ? int(s.columnInt64(0)) : 0;
    return isKnownVersion(version) ? version : int(dbVersion30);
}

QStringList Database::tableNames() const
{
    return listTables(live());
}

bool Database::hasTable(const QString &name) const
{
    return readTableDef(live(), name).has_value();
}

TableDef Database::tableDef(const QString &name) const
{
    if (auto def = readTableDef(live(), name))
        return *def;
    rt::raise(rt::ErrItemNotInCollection);
}

void Database::appendTableDef(const TableDef &def)
{
    if (m_readOnly)
        rt::raise(rt::ErrObjectReadOnly);
    createTable(live(), def);
}

// Tying is done here so that it covers whichever recordset openUntied returns. The flag is shared,
// so it outlives this Database if a recordset still holds it.
std::unique_ptr<Recordset> Database::openRecordset(const QString &source, int type, int options)
{
    std::unique_ptr<Recordset> recordset = openUntied(source, type, options);
    recordset->tieTo(m_open);
    return recordset;
}

std::unique_ptr<Recordset> Database::openUntied(const QString &source, int type, int options)
{
    const Connection &connection = live();
    const bool statement = isSelectStatement(source);
    if (type == dbOpenTable) {
        if (statement)
            raiseDb(ErrInvalidOperation);
        const auto def = readTableDef(connection, tableNameOf(source));
        if (!def)
            rt::raise(rt::ErrNoSuchTable);
        if (m_readOnly)
            return std::make_unique<Snapshot>(
                m_connection,
                connection.prepare(
                    QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(def->name))));
        const QString table = quoteIdentifier(def->name);
        DynasetSource s{*def, QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(table),
                        QStringLiteral("SELECT * FROM %1 WHERE rowid = ?1").arg(table), true,
                        false};
        return std::make_unique<Dynaset>(m_connection, std::move(s));
    }
    // The brackets let a bare name hold spaces: Stock Code Table becomes SELECT * FROM [Stock Code
    // Table].
    const QString sql = statement ? withoutTerminator(source)
                                  : QStringLiteral("SELECT * FROM [%1]").arg(tableNameOf(source));
    // A null result means the select is not a plain one over a single table; it then falls through
    // to the read-only Snapshot below.
    if (type == dbOpenDynaset && !m_readOnly)
        if (auto dynaset = openDynaset(sql, options))
            return dynaset;
    if (options & dbAppendOnly)
        rt::raise(rt::ErrObjectReadOnly);
    return std::make_unique<Snapshot>(m_connection, connection.prepare(translateSql(sql)));
}

std::unique_ptr<Recordset> Database::openDynaset(const QString &sql, int options)
{
    const auto parts = parseSingleTableSelect(sql);
    if (!parts)
        return nullptr;
    const auto def = readTableDef(live(), parts->tableName);
    if (!def) {
        // Let the engine report the missing table with its own words.
        live().prepare(translateSql(sql));
        rt::raise(rt::ErrNoSuchTable);
    }
    // An alias follows the table, as in "[Orders] o", and the rowid must then be asked of o,
    // because SQLite no longer accepts the table's own name as a qualifier.
    QString from = parts->tableToken;
    if (parts->qualifier != parts->tableToken)
        from += QLatin1Char(' ') + parts->qualifier;
    // The rowid goes last, so that an ORDER BY by column number still means
    // the caller's columns.
    QString collect = QStringLiteral("SELECT %1, %2.rowid FROM %3")
                          .arg(parts->selectList, parts->qualifier, from);
    if (!parts->rest.isEmpty())
        collect += QLatin1Char(' ') + parts->rest;
    // Reads one row again by its rowid, so the caller's conditions and ordering in parts->rest are
    // left out. The rowid condition is added after translation, as it is already in SQLite's
    // dialect.
    const QString read =
        withoutTerminator(
            translateSql(QStringLiteral("SELECT %1 FROM %2").arg(parts->selectList, from))) +
        QStringLiteral(" WHERE %1.rowid = ?1")
            .arg(quoteIdentifier(
                parts->qualifier == parts->tableToken ? def->name : tableNameOf(parts->qualifier)));
    DynasetSource s{*def, translateSql(collect), read, false, (options & dbAppendOnly) != 0};
    return std::make_unique<Dynaset>(m_connection, std::move(s));
}

int Database::execute(const QString &sql)
{
    const Connection &connection = live();
    if (m_readOnly)
        rt::raise(rt::ErrObjectReadOnly);
    Statement s = connection.prepare(translateSql(withoutTerminator(sql)));
    // Tested before the first step, so a refused SELECT never runs. Columns alone do not decide
    // it: an INSERT with RETURNING yields columns yet writes, and is let through.
    if (s.columnCount() > 0 && sqlite3_stmt_readonly(s.get()))
        raiseDb(ErrCannotExecuteSelect);
    s.runToEnd();
    return connection.changes();
}

// The transaction belongs to the shared connection, so it also takes in writes made through other
// Database objects on this file. SQLite refuses a second BEGIN until it has ended.
void Database::BeginTrans()
{
    live().exec(QStringLiteral("BEGIN"));
}

void Database::CommitTrans()
{
    live().exec(QStringLiteral("COMMIT"));
}

void Database::Rollback()
{
    live().exec(QStringLiteral("ROLLBACK"));
}

// Gives up this object's share only; the SQLite connection stays open while others hold it. The
// flag tells the tied recordsets that their Database was closed.
void Database::close()
{
    *m_open = false;
    m_connection.reset();
}

bool Database::isOpen() const
{
    return m_connection != nullptr;
}

// Null after close(), where live() would raise.
std::shared_ptr<Connection> Database::connection() const
{
    return m_connection;
}

} // namespace db
