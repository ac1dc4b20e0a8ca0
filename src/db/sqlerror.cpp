#include "db/sqlerror.h"

#include "db/dberrors.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {
namespace {

// Gives an empty string when the prefix is absent.
QString nameAfter(const QString &message, const QString &prefix)
{
    const int at = message.indexOf(prefix);
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

[[noreturn]] void raiseConstraint(int extended, const QString &message)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        rt::raise(rt::ErrDuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL: {
        QString column = nameAfter(message, QStringLiteral("failed: "));
        // "NOT NULL constraint failed: Items.Name" leaves "Items.Name", then "Name". Without a dot
        // lastIndexOf gives -1, so the whole text is kept.
        column = column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
        rt::raise(ErrRequiredField, QStringLiteral("The field '%1' can't contain a Null value "
                                                   "because the Required property for this "
                                                   "field is set to True.  Enter a value in "
                                                   "this field.")
                                        .arg(column));
    }
    default:
        rt::raise(ErrReservedError, QStringLiteral("Reserved error (%1).").arg(message));
    }
}

} // namespace

void raiseSqliteError(sqlite3 *connection, int resultCode)
{
    const int extended = connection ? sqlite3_extended_errcode(connection) : resultCode;
    const QString message = connection ? QString::fromUtf8(sqlite3_errmsg(connection))
                                       : QString::fromUtf8(sqlite3_errstr(resultCode));
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT:
        raiseConstraint(extended, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        rt::raise(rt::ErrCouldNotLock);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        rt::raise(rt::ErrNotDatabaseFormat);
    case SQLITE_READONLY:
        rt::raise(rt::ErrObjectReadOnly);
    case SQLITE_CANTOPEN:
        rt::raise(ErrNotValidPath, QStringLiteral("Not a valid path (%1).").arg(message));
    // A file that refuses more bytes has run out of room (a full disk, a quota
    // or a file size limit), as the runtime's text files report it.
    case SQLITE_FULL:
        rt::raise(rt::ErrDiskFull);
    case SQLITE_IOERR:
        if (extended == SQLITE_IOERR_WRITE)
            rt::raise(rt::ErrDiskFull);
        break;
    default:
        break;
    }
    if (message.startsWith(QLatin1String("no such table")))
        rt::raise(rt::ErrNoSuchTable,
                  QStringLiteral("The database engine cannot find the input table or query "
                                 "'%1'.  Make sure it exists and that its name is spelled "
                                 "correctly.")
                      .arg(nameAfter(message, QStringLiteral("no such table:"))));
    // The original engine took an unknown name for a parameter it had no value for.
    if (message.startsWith(QLatin1String("no such column")))
        raiseDb(ErrTooFewParameters);
    if (message.contains(QLatin1String("syntax error")) ||
        message.startsWith(QLatin1String("unrecognized token")))
        rt::raise(rt::ErrSyntaxInQuery,
                  QStringLiteral("Syntax error in query expression (%1).").arg(message));
    rt::raise(ErrReservedError, QStringLiteral("Reserved error (%1).").arg(message));
}

} // namespace db
