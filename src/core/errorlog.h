#pragma once
// The error log's records and the one way they reach the file.
#include <QDateTime>
#include <QString>
#include <functional>

namespace core {

// The five lines of one logged error, each ending in CR LF.
QString errorLogRecord(const QString &text, int number, const QString &label,
                       const QDateTime &when);

// What the error routine appends its records with (a Windows-1252 text file
// opened for appending, by default); replaceable so that tests can simulate
// a locked log. Failures raise the runtime's file errors (70 when access is
// denied). An empty appender restores the default.
using LogAppender = std::function<void(const QString &path, const QString &text)>;
LogAppender setLogAppender(LogAppender appender);
void appendToLog(const QString &path, const QString &text);

} // namespace core
