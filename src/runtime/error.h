#pragma once
// Run-time errors carrying the original error numbers and texts, raised by
// every layer so that callers (the error routine, the data control) can act
// on the number.
#include <QString>
#include <stdexcept>

namespace rt {

// Error numbers that callers test.
enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrSubscriptOutOfRange = 9,
    ErrBadFileNameOrNumber = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrInvalidUseOfNull = 94,
    ErrInvalidPropertyValue = 380,
    ErrInvalidPropertyArrayIndex = 381,
    ErrPrinterError = 482,
    ErrInvalidProcedureCall = 5,
    ErrNoCurrentRecord = 3021,
    ErrDuplicateKey = 3022,
    ErrCouldNotFindFile = 3024,
    ErrNotDatabaseFormat = 3343,
    ErrNoSuchTable = 3078,
    ErrSyntaxInQuery = 3075,
    ErrFieldTooSmall = 3163,
    ErrCouldNotLock = 3260,
    ErrItemNotInCollection = 3265,
    ErrUpdateWithoutEdit = 3020,
    ErrDataTypeConversion = 3421,
    ErrObjectReadOnly = 3027,
    ErrDatabaseExists = 3204,
    ErrTableExists = 3010,
    ErrCommonDialogCancel = 32755,
};

// The standard text of an error number ("Overflow", "File not found", ...);
// "Application-defined or object-defined error" for numbers it does not know.
QString errorText(int number);

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, const QString &text);

    int number() const { return m_number; }
    const QString &text() const { return m_text; }

private:
    int m_number;
    QString m_text;
};

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString &text);

} // namespace rt
