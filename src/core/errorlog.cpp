/*
 * Builds the text of an error record and, separately, appends text to a log. appendToLog looks at
 * the shared appender on each call: setLogAppender fills it, and while it is empty the text goes
 * to the file itself.
 */
#include "core/errorlog.h"

#include "runtime/dates.h"
#include "runtime/format.h"
#include "runtime/textfile.h"

#include <utility>

namespace core {
namespace {

LogAppender &appender()
{
    static LogAppender current;
    return current;
}

void appendToFile(const QString &path, const QString &text)
{
    // Opened and closed for each record, so the log is not held open between errors.
    rt::TextFile log(path, rt::TextFile::Mode::Append);
    log.Print(text);
    log.Close();
}

} // namespace

QString errorLogRecord(const QString &text, int number, const QString &label, const QDateTime &when)
{
    // Time and date are both formatted from this one moment, so they cannot fall on different
    // sides of midnight.
    const rt::Value moment = rt::Value::date(rt::serialFromDateTime(when));
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("ERROR NAME: ") + text + crlf + QStringLiteral("ERROR NUMBER: ") +
           QString::number(number) + crlf + QStringLiteral("WHEN: ") +
           rt::Format(moment, QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") +
           rt::Format(moment, QStringLiteral("mm-dd-yyyy")) + crlf + QStringLiteral("WHERE: ") +
           label + crlf + QString(34, u'=') + crlf;
}

LogAppender setLogAppender(LogAppender replacement)
{
    return std::exchange(appender(), std::move(replacement));
}

void appendToLog(const QString &path, const QString &text)
{
    if (appender())
        appender()(path, text);
    else
        appendToFile(path, text);
}

} // namespace core
