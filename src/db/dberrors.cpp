/*
 * Maps the database layer's error numbers to their texts and raises errors with them, leaving
 * numbers it has no text for to the runtime's shared table.
 */
#include "db/dberrors.h"

#include <QHash>

namespace db {

QString dbErrorText(int number)
{
    static const QHash<int, QString> texts = {
        {ErrInvalidArgument, "Invalid argument."},
        {ErrTooFewParameters, "Too few parameters. Expected 1."},
        {ErrCannotExecuteSelect, "Cannot execute a select query."},
        {ErrInvalidSqlStatement, "Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                 "'PROCEDURE', 'SELECT', or 'UPDATE'."},
        {ErrInvalidBookmark, "Not a valid bookmark."},
        {ErrFieldCannotBeUpdated, "Field cannot be updated."},
        {ErrRecordDeleted, "Record is deleted."},
        {ErrInvalidOperation, "Invalid operation."},
        {ErrNoFieldDefined, "No field defined--cannot append TableDef or Index."},
        {ErrObjectInvalid, "Object invalid or no longer set."},
        {ErrCriteriaTypeMismatch, "Data type mismatch in criteria expression."},
    };
    // A number missing from the table yields an empty string, which selects the shared text.
    // ErrRequiredField, for one, has no entry above and takes that path.
    const QString own = texts.value(number);
    return own.isEmpty() ? rt::errorText(number) : own;
}

void raiseDb(int number)
{
    rt::raise(number, dbErrorText(number));
}

} // namespace db
