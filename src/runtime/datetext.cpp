#include "runtime/dates.h"
#include "runtime/error.h"

namespace rt {

double DateValue(const QString &) { raise(ErrTypeMismatch); }
double TimeValue(const QString &) { raise(ErrTypeMismatch); }
double DateTimeValue(const QString &) { raise(ErrTypeMismatch); }
bool IsDate(const QString &) { return false; }

} // namespace rt
