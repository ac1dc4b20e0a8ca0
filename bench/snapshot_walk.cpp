// Walks a snapshot of a million records twice, as a report run does (to its
// end for the record count, then from the first record), and prints the time
// and the peak resident memory, so a change that buffers whole results shows.
#include "db/database.h"
#include "db/recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.mdb");
    auto database = db::Database::create(path, db::dbVersion30);
    database->execute("CREATE TABLE [Stock] ([Id] LONG, [Code] TEXT(15), [Cost] CURRENCY)");
    database->execute(QString("INSERT INTO [Stock] WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n WHERE i < %1) SELECT i, 'CODE-' || i, i * 1.25 "
                              "FROM n")
                          .arg(rows));
    const long before = peakKilobytes();

    QElapsedTimer timer;
    timer.start();
    auto rs = database->openRecordset("SELECT * FROM [Stock] ORDER BY [Code]", db::dbOpenSnapshot);
    rs->MoveLast();
    const long count = rs->RecordCount();
    rs->MoveFirst();
    double total = 0;
    for (; !rs->isEOF(); rs->MoveNext())
        total += rs->field("Cost").toDouble();
    const qint64 ms = timer.elapsed();

    std::printf("records %ld, total %.2f, %lld ms, peak memory grew by %ld kB\n", count, total,
                static_cast<long long>(ms), peakKilobytes() - before);
    return count == rows ? 0 : 1;
}
