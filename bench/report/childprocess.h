#pragma once
// One measurement in a process of its own, so that its peak memory is its
// own and not the largest of everything the runner did before it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bench {

struct ChildResult {
    bool ok = false;    // started and exited with status 0
    QString failure;    // why not, when not ok
    double seconds = 0; // from start to exit, as a user waiting on it sees
    long peakKb = 0;    // the child's peak resident set
    QByteArray output;  // its standard output, unless sent to a file
};

// Runs `program` with `arguments`, its standard output going to `outputFile`
// (created or truncated) or, when that is empty, kept in the result. Its
// standard error is the runner's, so what it says is seen.
ChildResult runChild(const QString &program, const QStringList &arguments,
                     const QString &outputFile = QString());

} // namespace bench
