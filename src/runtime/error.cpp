/*
 * Turns an error number into an exception that carries both the number and a text. The raise
 * overloads throw a RuntimeError; with a number alone, the constructor fetches the text from
 * errorText, and with a text given, that text is used and the table is not consulted. Callers can
 * then act on number() or show text().
 */
#include "runtime/error.h"

#include <QHash>

namespace rt {

QString errorText(int number)
{
    // Built once, on the first call, and only read after that. A number added to ErrorNumber needs
    // an entry here too, or its message will be the general one below.
    static const QHash<int, QString> texts = {
        {ErrInvalidProcedureCall, "Invalid procedure call or argument"},
        {ErrOverflow, "Overflow"},
        {ErrSubscriptOutOfRange, "Subscript out of range"},
        {ErrDivisionByZero, "Division by zero"},
        {ErrTypeMismatch, "Type mismatch"},
        {ErrBadFileNameOrNumber, "Bad file name or number"},
        {ErrFileNotFound, "File not found"},
        {ErrBadFileMode, "Bad file mode"},
        {ErrFileAlreadyOpen, "File already open"},
        {ErrDeviceIO, "Device I/O error"},
        {ErrDiskFull, "Disk full"},
        {ErrInputPastEnd, "Input past end of file"},
        {ErrPermissionDenied, "Permission denied"},
        {ErrPathFileAccess, "Path/File access error"},
        {ErrPathNotFound, "Path not found"},
        {ErrObjectNotSet, "Object variable or With block variable not set"},
        {ErrInvalidUseOfNull, "Invalid use of Null"},
        {ErrInvalidPropertyValue, "Invalid property value"},
        {ErrInvalidPropertyArrayIndex, "Invalid property array index"},
        {ErrPrinterError, "Printer error"},
        {ErrTableExists, "Table already exists."},
        {ErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit."},
        {ErrNoCurrentRecord, "No current record."},
        {ErrDuplicateKey,
         "The changes you requested to the table were not successful because they would "
         "create duplicate values in the index, primary key, or relationship.  Change the "
         "data in the field or fields that contain duplicate data, remove the index, or "
         "redefine the index to permit duplicate entries and try again."},
        {ErrCouldNotFindFile, "Couldn't find file."},
        {ErrObjectReadOnly, "Can't update.  Database or object is read-only."},
        {ErrSyntaxInQuery, "Syntax error in query expression."},
        {ErrNoSuchTable, "The database engine cannot find the input table or query."},
        {ErrFieldTooSmall, "The field is too small to accept the amount of data you attempted "
                           "to add.  Try inserting or pasting less data."},
        {ErrDatabaseExists, "Database already exists."},
        {ErrCouldNotLock, "Couldn't update; currently locked by another user."},
        {ErrItemNotInCollection, "Item not found in this collection."},
        {ErrNotDatabaseFormat, "Unrecognized database format."},
        {ErrDataTypeConversion, "Data type conversion error."},
        {ErrCommonDialogCancel, "Cancel was selected."},
    };
    // Only the text falls back; an exception raised with an unlisted number still reports that
    // number.
    return texts.value(number, QStringLiteral("Application-defined or object-defined error"));
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, errorText(number)) {}

// The text is held twice: as UTF-8 in the base class, for handlers that know only std::exception
// and call what(), and as the QString that text() returns without conversion.
RuntimeError::RuntimeError(int number, const QString &text)
    : std::runtime_error(text.toStdString()), m_number(number), m_text(text)
{
}

void raise(int number)
{
    // Leaves by exception and never returns, so code after a call may rely on the condition it
    // checked, as dateSerialOf does with its valid first day. raise(ErrDivisionByZero) throws
    // number 11 with "Division by zero".
    throw RuntimeError(number);
}

void raise(int number, const QString &text)
{
    throw RuntimeError(number, text);
}

} // namespace rt
