#pragma once
// The error routine for run-time errors a procedure does not expect: it tells
// the user about the foreseeable ones and logs the rest to ERROR.LOG in the
// program folder.
#include "runtime/error.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace core {

// What the trapping procedure does next.
enum ErrorActionCode : int {
    ErrorRetry = 0,          // executes the failed statement again
    ErrorResumeNext = 1,     // continues after the failed statement
    ErrorLeave = 2,          // leaves the procedure
    ErrorLeaveDuplicate = 3, // leaves the procedure, after the duplicate-key message
    ErrorEndProgram = 4,
};

// label names the caller, as "QUERY:LFileCmd_Click".
int ErrorHandler(const QString &label, const rt::RuntimeError &error);
// Asks whether to retry a record in use; after Retry it pauses 2 seconds.
bool RetryInUse();
// Shows the system-error message, then appends the error to the log.
void LogSystemError(const QString &label, const QString &text, int number);

// Waits, handling no window events, until the clock (rt::Clock) has moved on
// by the given seconds from the start time rounded to the whole second.
void Pause(std::int32_t seconds);

// What Pause does between two readings of the clock (by default it sleeps
// briefly, and moves a fixed clock on by as much). Tests replace it to pass
// time at once. An empty hook restores the default. Returns the previous one.
using PauseSleep = std::function<void(qint64 ms)>;
PauseSleep setPauseSleep(PauseSleep sleep);

} // namespace core
