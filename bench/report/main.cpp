// Times a report run over N stock records to each file output against the
// sqlite3 tool exporting the rows of the report's own statement, and prints
// the median times, their ratio to sqlite3's and each run's peak memory;
// every output's record count and sums are checked against SQLite's own.
// A screen run is shown in the designer's preview window, timed from the
// run's end to its first page drawn and to its last page read.
//
//   bench_report [--repeats R] [--repeat-under S] [--quick] [--keep DIR] [N ...]
//
// Every measurement is a process of its own (the runner starts itself with
// --one or --preview), so a peak is that output's alone and the time includes
// what a user waits for: start-up, opening the database, the query and the
// file. "engine s" is the ProcessReport call alone, as the child timed it.
#include "childprocess.h"
#include "db/database.h"
#include "db/dialect.h"
#include "designer/preview/frmprintwindow.h"
#include "outputtotals.h"
#include "previewchild.h"
#include "report/run/reportengine.h"
#include "report/run/sortfields.h"
#include "report/sql/reportsql.h"
#include "runtime/error.h"
#include "stockdatabase.h"
#include "stockreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char *const usage =
    "usage: bench_report [--repeats R] [--repeat-under S] [--quick] [--keep DIR] [N ...]\n"
    "  N               record counts to run (default 10000 100000 1000000)\n"
    "  --repeats R     runs of each measurement, the median shown (default 3)\n"
    "  --repeat-under S  repeat a measurement only when its first run took less than\n"
    "                    S seconds (default 60), which keeps the largest sizes to one run\n"
    "  --quick         one run of everything\n"
    "  --keep DIR      make the databases and outputs in DIR and leave them there\n";

// Sizes up to this one are also run for the screen preview; a larger report
// is not one anybody previews.
constexpr long LargestPreviewedSize = 100000;

QString thousands(long n)
{
    return QLocale(QLocale::English).toString(qlonglong(n));
}

// The numbers a child prints on its one line of standard output.
std::vector<double> numbersOf(const QByteArray &output)
{
    std::vector<double> numbers;
    for (const QByteArray &word : output.simplified().split(' ')) {
        bool ok = false;
        const double d = word.toDouble(&ok);
        if (ok)
            numbers.push_back(d);
    }
    return numbers;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// ---- the child processes ----

// --one CODE DATABASE OUTPUT: one report run; prints the seconds the
// engine took and the records it read.
int runOne(int argc, char **argv)
{
    if (argc != 5) {
        std::fputs("usage: bench_report --one CODE DATABASE OUTPUT\n", stderr);
        return 2;
    }
    const QString code = QString::fromLocal8Bit(argv[2]);
    // Rich Text measures its texts in their fonts, as the designer does,
    // which takes a GUI application; the other outputs start without one, as
    // their runs need none.
    std::unique_ptr<QCoreApplication> app;
    if (code == u"R") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QString database = QString::fromLocal8Bit(argv[3]);
    const QString output = QString::fromLocal8Bit(argv[4]);
    bench::setUpReportGlobals(QFileInfo(output).absolutePath());
    bench::StockReport stock(database);
    bench::HeadlessHost host(output);
    report::ReportEngine engine(host, stock.layout);
    QElapsedTimer timer;
    timer.start();
    engine.ProcessReport(code);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!host.messages.isEmpty()) {
        std::fprintf(stderr, "report \"%s\" said: %s\n", qPrintable(code),
                     qPrintable(host.messages.join(QStringLiteral(" | "))));
        return 1;
    }
    std::printf("%.6f %ld\n", seconds, long(engine.ReportRecordCount));
    return 0;
}

// ---- the runner ----

struct Settings {
    std::vector<long> sizes;
    int repeats = 3;
    double repeatUnder = 60;
    QString keepDir;
};

std::optional<Settings> parse(const QStringList &args)
{
    Settings s;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        bool ok = true;
        const auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                ok = false;
                return {};
            }
            return args[++i];
        };
        if (a == u"--repeats") {
            s.repeats = value().toInt(&ok);
            ok = ok && s.repeats > 0;
        } else if (a == u"--repeat-under") {
            s.repeatUnder = value().toDouble(&ok);
        } else if (a == u"--quick") {
            s.repeats = 1;
        } else if (a == u"--keep") {
            s.keepDir = value();
            ok = ok && !s.keepDir.isEmpty();
        } else {
            const long n = a.toLong(&ok);
            ok = ok && n > 0;
            s.sizes.push_back(n);
        }
        if (!ok)
            return std::nullopt;
    }
    if (s.sizes.empty())
        s.sizes = {10000, 100000, 1000000};
    return s;
}

// One measurement of a size's table.
struct Measurement {
    enum class Kind {
        Export,  // sqlite3's
        Report,  // a run to a file
        Preview, // a screen run shown in the preview window
    };

    Measurement(Kind kind, QString label, QString program, QStringList arguments)
        : kind(kind), label(std::move(label)), program(std::move(program)),
          arguments(std::move(arguments))
    {
    }

    Kind kind;
    QString label;
    QString program;
    QStringList arguments;
    QString stdoutFile; // the child's standard output goes here; empty: kept
    QString produced;   // the file the run writes, removed before each run
    std::function<QString(const Measurement &)> check; // empty when the output is right

    std::vector<double> seconds;              // each run, start to exit
    std::vector<std::vector<double>> printed; // each run, the numbers the child printed
    long peakKb = 0;
    double producedBytes = 0;
    QString failure;

    // The child's nth number of each run.
    std::vector<double> printedAt(std::size_t n) const
    {
        std::vector<double> values;
        for (const std::vector<double> &p : printed)
            if (p.size() > n)
                values.push_back(p[n]);
        return values;
    }
};

// What the children print: a run's seconds and records, then a preview's.
enum PrintedNumber : std::size_t {
    RunSeconds,
    RecordsRead,
    FirstPageSeconds,
    AllPagesSeconds,
    OpeningKb,
    AllPagesKb,
    ClosedKb,
    PreviewNumbers
};

void measure(Measurement &m, const Settings &settings, long records)
{
    for (int run = 1; run <= settings.repeats; ++run) {
        if (!m.produced.isEmpty())
            QFile::remove(m.produced);
        std::fprintf(stderr, "  %s records, %s: run %d ...", qPrintable(thousands(records)),
                     qPrintable(m.label), run);
        std::fflush(stderr);
        const bench::ChildResult r = bench::runChild(m.program, m.arguments, m.stdoutFile);
        if (!r.ok) {
            std::fprintf(stderr, " failed\n");
            m.failure = r.failure;
            return;
        }
        m.seconds.push_back(r.seconds);
        m.peakKb = std::max(m.peakKb, r.peakKb);
        if (m.kind != Measurement::Kind::Export)
            m.printed.push_back(numbersOf(r.output));
        std::fprintf(stderr, " %.2f s\n", r.seconds);
        const bool last = run == settings.repeats || r.seconds >= settings.repeatUnder;
        if (last) {
            m.producedBytes = double(QFileInfo(m.produced).size());
            if (m.check)
                m.failure = m.check(m);
            return;
        }
    }
}

QString cell(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void printRow(const QString &label, int runs, double seconds, const QString &engine,
              const QString &ratio, const QString &peak, const QString &output)
{
    std::printf("%-36s %4d %10.3f %10s %10s %9s %10s\n", qPrintable(label), runs, seconds,
                qPrintable(engine), qPrintable(ratio), qPrintable(peak), qPrintable(output));
}

// A preview's two rows, timed from the run's end, and the memory of its
// window.
void printPreview(const Measurement &m)
{
    const int runs = int(m.seconds.size());
    const QString engine = cell(median(m.printedAt(RunSeconds)), 3);
    printRow(m.label + u": first page"_qs, runs, median(m.printedAt(FirstPageSeconds)), engine,
             u"-"_qs, cell(double(m.peakKb) / 1024.0, 1), cell(m.producedBytes / 1e6, 1));
    printRow(u"    every page read"_qs, runs, median(m.printedAt(AllPagesSeconds)), u"-"_qs,
             u"-"_qs, u"-"_qs, u"-"_qs);
    const std::vector<double> &last = m.printed.back();
    std::printf("    resident MB: %.1f as the window opened, %.1f with every page read, "
                "%.1f once it closed\n",
                last[OpeningKb] / 1024.0, last[AllPagesKb] / 1024.0, last[ClosedKb] / 1024.0);
}

void printTable(long records, const std::vector<Measurement> &rows, double makeSeconds,
                double sizeSeconds)
{
    std::printf("\n%s records (database made in %.1f s; this size took %.1f s in all)\n",
                qPrintable(thousands(records)), makeSeconds, sizeSeconds);
    std::printf("%-36s %4s %10s %10s %10s %9s %10s\n", "measurement", "runs", "median s",
                "engine s", "x sqlite3", "peak MB", "output MB");
    const double base = rows.empty() || rows[0].seconds.empty() ? 0 : median(rows[0].seconds);
    for (const Measurement &m : rows) {
        if (!m.failure.isEmpty()) {
            std::printf("%-36s FAILED: %s\n", qPrintable(m.label), qPrintable(m.failure));
            continue;
        }
        if (m.kind == Measurement::Kind::Preview) {
            printPreview(m);
            continue;
        }
        const double med = median(m.seconds);
        const std::vector<double> inside = m.printedAt(RunSeconds);
        const QString engine = inside.empty() ? u"-"_qs : cell(median(inside), 3);
        const QString ratio = base > 0 ? cell(med / base, 2) : u"-"_qs;
        printRow(m.label, int(m.seconds.size()), med, engine, ratio,
                 cell(double(m.peakKb) / 1024.0, 1), cell(m.producedBytes / 1e6, 1));
    }
    std::fflush(stdout);
}

// The report's statement as the engine builds it, and in SQLite's own SQL.
std::pair<QString, QString> reportStatement(const QString &database)
{
    bench::StockReport stock(database);
    report::SortFieldsByPosition(stock.fields);
    auto db = db::Database::open(database);
    const QString statement =
        report::buildReportSql(*db, stock.fields, stock.query, stock.options.JoinKind).statement();
    db->close();
    return {statement, db::translateSql(statement)};
}

// How an output's file is added up, and whether it prints the grand total.
struct OutputReading {
    std::function<bench::StockTotals(const QString &)> totals;
    bool printsGrandTotal;
};

OutputReading readingOf(const QString &code)
{
    if (code == u"T")
        return {bench::textOutputTotals, true};
    if (code == u"R" || code == u"D")
        return {bench::richTextOutputTotals, true};
    if (code == u"M")
        return {bench::databaseOutputTotals, false};
    return {bench::commaSeparatedTotals, false};
}

// Checks a child's record count, then the output's totals.
std::function<QString(const Measurement &)> totalsCheck(const bench::StockTotals &expected,
                                                        const QString &code)
{
    return [expected, code](const Measurement &done) -> QString {
        if (done.kind != Measurement::Kind::Export) {
            const std::vector<double> records = done.printedAt(RecordsRead);
            if (records.empty())
                return u"the run printed no record count"_qs;
            if (long(records.back()) != expected.records)
                return QStringLiteral("%1 records read instead of %2")
                    .arg(long(records.back()))
                    .arg(expected.records);
        }
        if (done.kind == Measurement::Kind::Preview && done.printed.back().size() < PreviewNumbers)
            return u"the preview printed too few numbers"_qs;
        if (done.producedBytes <= 0)
            return u"no output written"_qs;
        const OutputReading reading = readingOf(code);
        return bench::totalsMismatch(expected, reading.totals(done.produced),
                                     reading.printsGrandTotal);
    };
}

bool runSize(long records, const Settings &settings, const QString &folder, bool first)
{
    QElapsedTimer sizeTimer;
    sizeTimer.start();
    const QString self = QCoreApplication::applicationFilePath();
    const QString database = QDir(folder).filePath(QStringLiteral("stock%1.mdb").arg(records));
    QFile::remove(database);
    QElapsedTimer makeTimer;
    makeTimer.start();
    bench::makeStockDatabase(database, records, QStringLiteral(MW_SAMPLE_SQL));
    const double makeSeconds = double(makeTimer.nsecsElapsed()) / 1e9;
    const auto [statement, sqliteStatement] = reportStatement(database);
    const bench::StockTotals expected = bench::stockTableTotals(database, sqliteStatement);
    if (first) {
        std::printf("The report's statement:\n  %s\nas SQLite runs it:\n  %s\n",
                    qPrintable(statement), qPrintable(sqliteStatement));
        std::fflush(stdout);
    }

    const auto out = [&](const char *name) {
        return QDir(folder).filePath(QStringLiteral("out%1.%2").arg(records).arg(name));
    };
    std::vector<Measurement> rows;
    Measurement sqlite(Measurement::Kind::Export, u"(a) sqlite3 -csv, the same SELECT"_qs,
                       u"sqlite3"_qs, {u"-csv"_qs, database, sqliteStatement});
    sqlite.stdoutFile = sqlite.produced = out("csv");
    sqlite.check = totalsCheck(expected, u"csv"_qs);
    rows.push_back(sqlite);

    const auto reportRun = [&](const char *label, const char *code, const char *ext) {
        Measurement m(Measurement::Kind::Report, QString::fromLatin1(label), self,
                      {u"--one"_qs, QString::fromLatin1(code), database, out(ext)});
        m.produced = out(ext);
        m.check = totalsCheck(expected, QString::fromLatin1(code));
        rows.push_back(m);
    };
    reportRun("(b) report to text \"T\"", "T", "txt");
    reportRun("(c) report to CSV merge \"C\"", "C", "mrg");
    reportRun("(d) report to Rich Text \"R\"", "R", "rtf");
    reportRun("(e) report to a new database \"M\"", "M", "mdb");
    if (records <= LargestPreviewedSize) {
        Measurement preview(Measurement::Kind::Preview, u"(f) preview \"D\""_qs, self,
                            {u"--preview"_qs, database, folder});
        preview.produced = designer::frmPrintWindow::previewFileName();
        preview.check = totalsCheck(expected, u"D"_qs);
        rows.push_back(preview);
    }

    const bool keep = !settings.keepDir.isEmpty();
    bool ok = true;
    for (Measurement &m : rows) {
        measure(m, settings, records);
        ok = ok && m.failure.isEmpty();
        if (!keep)
            QFile::remove(m.produced);
    }
    if (!keep)
        QFile::remove(database);

    printTable(records, rows, makeSeconds, double(sizeTimer.nsecsElapsed()) / 1e9);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--one") == 0)
        return runOne(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--preview") == 0)
        return bench::runPreview(argc, argv);

    QCoreApplication app(argc, argv);
    const auto settings = parse(QCoreApplication::arguments());
    if (!settings) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::optional<QTemporaryDir> temporary;
    QString folder = settings->keepDir;
    if (folder.isEmpty()) {
        temporary.emplace();
        if (!temporary->isValid()) {
            std::fputs("cannot make a temporary folder\n", stderr);
            return 1;
        }
        folder = temporary->path();
    } else if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    folder = QFileInfo(folder).absoluteFilePath();
    bench::setUpReportGlobals(folder);
    // The children start a GUI application, which wants a runtime
    // folder of its own and says so on every run when there is none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir(folder).filePath(QStringLiteral("runtime"));
        if (QDir().mkpath(runtime) &&
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    std::printf("Report runs against sqlite3: %d run(s) of each, one only when the first takes "
                "%.0f s or more.\n"
                "median s: from process start to exit (the preview: from the run's end); "
                "engine s: ProcessReport alone;\n"
                "x sqlite3: median s over sqlite3's; peak MB: the process's peak resident "
                "memory; output MB: the file written.\n",
                settings->repeats, settings->repeatUnder);
    bool ok = true;
    bool first = true;
    QElapsedTimer total;
    total.start();
    try {
        for (const long records : settings->sizes) {
            ok = runSize(records, *settings, folder, first) && ok;
            first = false;
        }
    } catch (const rt::RuntimeError &e) {
        std::fprintf(stderr, "database error %d: %s\n", e.number(), qPrintable(e.text()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("\nAll sizes took %.1f s.\n", double(total.nsecsElapsed()) / 1e9);
    return ok ? 0 : 1;
}
