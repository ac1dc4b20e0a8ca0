/*
 * Translates between table definitions and SQLite's catalogue, in both directions. Reading looks
 * the table up in sqlite_master, then joins its column list with the set of columns that unique
 * indexes cover. Creating validates the definition, refuses a name already taken, and builds the
 * table and its unique indexes as one unit that is undone on failure. Names placed in the SQL text
 * go through quoteIdentifier, while lookups bind them as parameters.
 */
#include "db/schema.h"

#include "db/connection.h"
#include "db/dberrors.h"
#include "db/typemap.h"

#include <QSet>

namespace db {
namespace {

QSet<QString> uniqueColumns(const Connection &connection, const QString &table)
{
    QSet<QString> columns;
    Statement indexes = connection.prepare(
        QStringLiteral("SELECT name FROM pragma_index_list(?1) WHERE \"unique\" = 1"));
    indexes.bindText(1, table);
    while (indexes.step()) {
        Statement parts =
            connection.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?1)"));
        parts.bindText(1, indexes.columnText(0));
        QStringList names;
        while (parts.step())
            names << parts.columnText(0);
        // Only an index over a single column makes that column unique: one over A and B still lets
        // A repeat. Names are kept in lower case for the lookup in readTableDef.
        if (names.size() == 1)
            columns.insert(names.first().toLower());
    }
    return columns;
}

QString columnDefinition(const FieldDef &field)
{
    QString sql = quoteIdentifier(field.name) + QLatin1Char(' ') + declaredTypeOf(field);
    // The collation also governs the unique index on the column, so "abc" and "ABC" count as
    // duplicates there.
    if (field.type == dbText || field.type == dbMemo)
        sql += QStringLiteral(" COLLATE NOCASE");
    if (field.required)
        sql += QStringLiteral(" NOT NULL");
    return sql;
}

void checkDefinition(const TableDef &def)
{
    if (def.name.trimmed().isEmpty())
        rt::raise(ErrInvalidArgument, QStringLiteral("Invalid table name."));
    if (def.fields.isEmpty())
        raiseDb(ErrNoFieldDefined);
    QSet<QString> seen;
    for (const FieldDef &f : def.fields) {
        if (f.name.trimmed().isEmpty())
            rt::raise(ErrInvalidArgument, QStringLiteral("Invalid field name."));
        // SQLite ignores case in column names, so "ID" and "id" would clash.
        if (seen.contains(f.name.toLower()))
            rt::raise(3191, QStringLiteral("Can't define field more than once."));
        seen.insert(f.name.toLower());
    }
}

} // namespace

// Doubling the inner quotes keeps the name one identifier: a"b becomes "a""b".
QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Leaves out the tables whose names start with sqlite_, which SQLite reserves for itself.
QStringList listTables(const Connection &connection)
{
    Statement s = connection.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(substr(name, 1, 7)) <> "
        "'sqlite_' ORDER BY rowid"));
    QStringList names;
    while (s.step())
        names << s.columnText(0);
    return names;
}

std::optional<TableDef> readTableDef(const Connection &connection, const QString &name)
{
    Statement s = connection.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                       "COLLATE NOCASE AND lower(substr(name, 1, 7)) <> 'sqlite_'"));
    s.bindText(1, name);
    if (!s.step())
        return std::nullopt;
    TableDef def;
    // The name as the catalogue spells it, which may differ in case from the one asked for.
    def.name = s.columnText(0);
    const QSet<QString> unique = uniqueColumns(connection, def.name);
    Statement columns = connection.prepare(QStringLiteral(
        "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid"));
    columns.bindText(1, def.name);
    while (columns.step()) {
        const ColumnType t = parseDeclaredType(columns.columnText(1));
        FieldDef f;
        f.name = columns.columnText(0);
        f.type = t.type;
        f.size = t.size;
        f.required = columns.columnInt64(2) != 0;
        // An INTEGER PRIMARY KEY is the rowid itself and has no entry in the index list, so that
        // list alone would miss it. The pk column gives a column's place in the primary key,
        // counted from 1.
        f.unique =
            unique.contains(f.name.toLower()) || (columns.columnInt64(3) == 1 && t.type == dbLong);
        def.fields.append(f);
    }
    return def;
}

void createTable(const Connection &connection, const TableDef &def)
{
    checkDefinition(def);
    // The lookup ignores case, so "orders" is refused when "Orders" exists.
    if (readTableDef(connection, def.name))
        rt::raise(rt::ErrTableExists, QStringLiteral("Table '%1' already exists.").arg(def.name));
    QStringList columns;
    for (const FieldDef &f : def.fields)
        columns << columnDefinition(f);
    // A savepoint also works inside a transaction already open, where BEGIN would fail.
    connection.exec(QStringLiteral("SAVEPOINT create_table"));
    try {
        connection.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                            .arg(quoteIdentifier(def.name), columns.join(QStringLiteral(", "))));
        // Index names are shared across the whole database, so the table's name is part of each:
        // field ID of Orders gets "Orders.ID".
        for (const FieldDef &f : def.fields)
            if (f.unique)
                connection.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                                    .arg(quoteIdentifier(def.name + QLatin1Char('.') + f.name),
                                         quoteIdentifier(def.name), quoteIdentifier(f.name)));
        connection.exec(QStringLiteral("RELEASE create_table"));
    } catch (...) {
        connection.exec(QStringLiteral("ROLLBACK TO create_table"));
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it must still be released.
        connection.exec(QStringLiteral("RELEASE create_table"));
        throw;
    }
}

} // namespace db
