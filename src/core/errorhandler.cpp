/*
 * Turns the number of a run-time error into the action its caller takes next, with a message where
 * the user can do something about it. Numbers without a case of their own go through
 * LogSystemError, which shows the error and then appends a record to the log. Both the retry after
 * a lock and the retries of the log write wait in Pause, which goes by rt::Clock and a replaceable
 * sleep hook.
 */
#include "core/errorhandler.h"

#include "core/errorlog.h"
#include "gui/beep.h"
#include "gui/messages.h"
#include "model/globals.h"
#include "runtime/dates.h"

#include <chrono>
#include <thread>
#include <utility>

namespace core {
namespace {

constexpr qint64 pauseStepMs = 10;
constexpr int logAccessRetries = 3;

// Handed out by reference so that setPauseSleep can swap it in place. It starts empty, which Pause
// takes as the sign to use sleepBriefly.
PauseSleep &pauseSleep()
{
    static PauseSleep current;
    return current;
}

void sleepBriefly(qint64 ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    rt::Clock::advance(ms); // a fixed clock would otherwise never end the wait
}

QString systemErrorMessage(const QString &label, const QString &text, int number)
{
    return QStringLiteral("The following Error occurred:") + model::CRLF + model::CRLF +
           QStringLiteral("Error: ") + text + model::CRLF + QStringLiteral("Error Number: ") +
           QString::number(number) + model::CRLF + QStringLiteral("In Procedure: ") + label +
           model::CRLF + QStringLiteral("(or a subsequent call from this procedure)") +
           model::CRLF + model::CRLF +
           QStringLiteral("NOTE: This error appended to error log file");
}

// Appends one record, waiting and retrying while access is denied; tells the
// user when the record could not be written.
void writeLogRecord(const QString &path, const QString &record)
{
    for (int retries = 0;; ++retries) {
        try {
            appendToLog(path, record);
            return;
        } catch (const rt::RuntimeError &error) {
            // Retries 0, 1 and 2 each pause and try again, so a denied log gets four attempts
            // before the message. Other errors are not retried. A failed write ends in a message
            // here and is not raised to the caller.
            if (error.number() == rt::ErrPermissionDenied && retries < logAccessRetries) {
                Pause(2);
                continue;
            }
            if (error.number() == rt::ErrPermissionDenied)
                gui::MsgBox(QStringLiteral("Could not update ERROR.LOG"));
            else if (error.number() == rt::ErrFileNotFound)
                gui::MsgBox(QStringLiteral("Could not open ERROR.LOG"));
            else
                gui::MsgBox(QStringLiteral("Error while writing ERROR.LOG") + model::CRLF +
                            QStringLiteral("ERROR :") + error.text());
            return;
        }
    }
}

} // namespace

int ErrorHandler(const QString &label, const rt::RuntimeError &error)
{
    switch (error.number()) {
    case rt::ErrBadFileNameOrNumber:
        return ErrorLeave;
    case rt::ErrFileNotFound:
        gui::MsgBox(QStringLiteral("Could not find file!"), gui::vbOKOnly + gui::vbExclamation,
                    QStringLiteral("DISK ERROR"));
        return ErrorLeave;
    // These two pass without a message or a log record.
    case rt::ErrObjectNotSet:
    case rt::ErrInvalidUseOfNull:
        return ErrorResumeNext;
    case rt::ErrDuplicateKey:
        gui::MsgBox(QStringLiteral("This indexed field does not allow duplicates."),
                    gui::vbOKOnly + gui::vbExclamation, QStringLiteral("ERROR"));
        return ErrorLeaveDuplicate;
    case rt::ErrCouldNotLock:
        // RetryInUse has already paused when it returns true, so the caller can repeat the
        // statement at once.
        return RetryInUse() ? ErrorRetry : ErrorLeave;
    default:
        // The program is not ended here; the caller has to act on the code returned.
        LogSystemError(label, error.text(), error.number());
        return ErrorEndProgram;
    }
}

bool RetryInUse()
{
    const int answer = gui::MsgBox(QStringLiteral("This file or record is currently in use."),
                                   gui::vbRetryCancel + gui::vbQuestion, QStringLiteral("NETWORK"));
    if (answer != gui::vbRetry)
        return false;
    Pause(2);
    return true;
}

void LogSystemError(const QString &label, const QString &text, int number)
{
    gui::Beep();
    gui::MsgBox(systemErrorMessage(label, text, number), gui::vbOKOnly + gui::vbExclamation,
                QStringLiteral("********** SYSTEM ERROR **********"));
    const QString record = errorLogRecord(text, number, label, rt::Clock::now());
    // No separator is added, so AppPath has to end with one.
    writeLogRecord(model::AppPath + QStringLiteral("ERROR.LOG"), record);
}

void Pause(std::int32_t seconds)
{
    const QDateTime now = rt::Clock::now();
    const qint64 startMs = now.toMSecsSinceEpoch();
    // Rounds to the nearest second, so the real wait differs by up to half a second: Pause(2)
    // begun at 10.4 s ends at 12.0 after 1.6 s, and begun at 10.6 s ends at 13.0 after 2.4 s.
    const qint64 roundedStart = (startMs + 500) / 1000 * 1000;
    const qint64 endMs = roundedStart + qint64(seconds) * 1000;
    // Only the clock ends this loop, so a replacement hook has to see that rt::Clock moves on.
    while (rt::Clock::now().toMSecsSinceEpoch() < endMs) {
        if (pauseSleep())
            pauseSleep()(pauseStepMs);
        else
            sleepBriefly(pauseStepMs);
    }
}

PauseSleep setPauseSleep(PauseSleep sleep)
{
    return std::exchange(pauseSleep(), std::move(sleep));
}

} // namespace core
