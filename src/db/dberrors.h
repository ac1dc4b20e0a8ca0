#pragma once
// Error numbers the database layer raises beyond the shared ones, with the
// original engine's texts, so every recordset and statement reports alike.
#include "runtime/error.h"

namespace db {

enum DbErrorNumber : int {
    ErrReservedError = 3000,
    ErrInvalidArgument = 3001,
    ErrNotValidPath = 3044,
    ErrTooFewParameters = 3061,
    ErrCannotExecuteSelect = 3065,
    ErrInvalidSqlStatement = 3129,
    ErrInvalidBookmark = 3159,
    ErrFieldCannotBeUpdated = 3164,
    ErrRecordDeleted = 3167,
    ErrInvalidOperation = 3219,
    ErrNoFieldDefined = 3264,
    ErrRequiredField = 3314,
    ErrObjectInvalid = 3420,
    ErrCriteriaTypeMismatch = 3464,
};

// Raises a layer error with its standard text.
[[noreturn]] void raiseDb(int number);
// The standard text of a layer error number, or an empty text.
QString dbErrorText(int number);

} // namespace db
