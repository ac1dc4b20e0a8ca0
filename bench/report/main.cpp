// Times a report run over N stock records to each file output against the
// sqlite3 tool exporting the rows of the report's own statement, and prints
// the median times, their ratio to sqlite3's and each run's peak memory.
//
//   bench_report [--repeats R] [--repeat-under S] [--quick] [--keep DIR] [N ...]
//
// Every measurement is a process of its own (the runner starts itself with
// --one or --open), so a peak is that output's alone and the time includes
// what a user waits for: start-up, opening the database, the query and the
// file. "engine s" is the ProcessReport call alone, as the child timed it.
#include "childprocess.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/recordset.h"
#include "gui/richtext/richtextloader.h"
#include "report/run/reportengine.h"
#include "report/run/sortfields.h"
#include "report/sql/reportsql.h"
#include "runtime/error.h"
#include "stockdatabase.h"
#include "stockreport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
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

// Sizes up to this one also time opening their Rich Text file for the
// screen preview; a larger file is not one anybody previews.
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

long lineCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    long lines = 0;
    while (!file.atEnd())
        lines += file.read(1 << 20).count('\n');
    return lines;
}

long tableRowCount(const QString &path)
{
    auto database = db::Database::open(path);
    const QStringList tables = database->tableNames();
    if (tables.size() != 1)
        return -1;
    auto rs = database->openRecordset(u"SELECT Count(*) FROM ["_qs + tables.first() + u"]"_qs,
                                      db::dbOpenSnapshot);
    const long rows = long(rs->field(0).toDouble());
    rs.reset();
    database->close();
    return rows;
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
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: bench_report --one CODE DATABASE OUTPUT\n", stderr);
        return 2;
    }
    const QString code = QString::fromLocal8Bit(argv[2]);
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

// --open FILE first|whole: reads a Rich Text file into a document as the
// screen preview does: the first piece, which the window shows as it opens,
// or all of it, which the window goes on reading while it is open. Prints the
// seconds it took and the document's paragraphs.
int openRichText(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray part = argc == 4 ? QByteArray(argv[3]) : QByteArray();
    if (part != "first" && part != "whole") {
        std::fputs("usage: bench_report --open FILE first|whole\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    QTextDocument doc;
    QElapsedTimer timer;
    timer.start();
    gui::RichTextLoader loader(file.readAll(), doc);
    const qsizetype piece =
        part == "first" ? gui::RichTextLoader::FirstPieceBytes : gui::RichTextLoader::PieceBytes;
    bool done = loader.readSome(piece);
    while (part == "whole" && !done)
        done = loader.readSome(piece);
    // The window lays out what it shows; the rest is laid out as it is
    // scrolled to, or between the window's events.
    if (part == "first")
        doc.documentLayout()->documentSize();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QString detail;
    if (done && !loader.wasWhole(&detail)) {
        std::fprintf(stderr, "%s\n", qPrintable(detail));
        return 1;
    }
    std::printf("%.6f %d\n", seconds, doc.blockCount());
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

// One row of a size's table.
struct Measurement {
    Measurement(QString label, QString program, QStringList arguments)
        : label(std::move(label)), program(std::move(program)), arguments(std::move(arguments))
    {
    }

    QString label;
    QString program;
    QStringList arguments;
    QString stdoutFile; // the child's standard output goes here; empty: kept
    QString produced;   // the file the run writes, removed before each run
    std::function<QString(const Measurement &)> check; // empty when the output is right
    bool reportsSeconds = false;                       // the child prints its own time first

    std::vector<double> seconds; // each run, start to exit
    std::vector<double> inside;  // each run, as the child timed it
    std::vector<double> counts;  // the second number the child printed
    long peakKb = 0;
    double producedBytes = 0;
    QString failure;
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
        if (m.reportsSeconds) {
            const std::vector<double> numbers = numbersOf(r.output);
            if (numbers.size() >= 2) {
                m.inside.push_back(numbers[0]);
                m.counts.push_back(numbers[1]);
            }
        }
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

void printTable(long records, const std::vector<Measurement> &rows, double makeSeconds,
                double sizeSeconds)
{
    std::printf("\n%s records (database made in %.1f s; this size took %.1f s in all)\n",
                qPrintable(thousands(records)), makeSeconds, sizeSeconds);
    std::printf("%-34s %4s %10s %10s %10s %9s %10s\n", "measurement", "runs", "median s",
                "engine s", "x sqlite3", "peak MB", "output MB");
    const double base = rows.empty() || rows[0].seconds.empty() ? 0 : median(rows[0].seconds);
    for (const Measurement &m : rows) {
        if (!m.failure.isEmpty()) {
            std::printf("%-34s FAILED: %s\n", qPrintable(m.label), qPrintable(m.failure));
            continue;
        }
        const double med = median(m.seconds);
        const bool isOpen = m.label.startsWith(u"open");
        // An open's own time is the load alone; its process start-up is not
        // what the preview waits for.
        const double shown = isOpen && !m.inside.empty() ? median(m.inside) : med;
        const QString engine = !isOpen && !m.inside.empty() ? cell(median(m.inside), 3) : u"-"_qs;
        const QString ratio = !isOpen && base > 0 ? cell(med / base, 1) : u"-"_qs;
        const QString size = isOpen ? u"-"_qs : cell(m.producedBytes / 1e6, 1);
        std::printf("%-34s %4d %10.3f %10s %10s %9.1f %10s\n", qPrintable(m.label),
                    int(m.seconds.size()), shown, qPrintable(engine), qPrintable(ratio),
                    double(m.peakKb) / 1024.0, qPrintable(size));
    }
    std::fflush(stdout);
}

QString expectCount(const QString &what, long got, long records)
{
    return got == records ? QString()
                          : QStringLiteral("%1: %2 instead of %3").arg(what).arg(got).arg(records);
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
    if (first) {
        std::printf("The report's statement:\n  %s\nas SQLite runs it:\n  %s\n",
                    qPrintable(statement), qPrintable(sqliteStatement));
        std::fflush(stdout);
    }

    const auto out = [&](const char *name) {
        return QDir(folder).filePath(QStringLiteral("out%1.%2").arg(records).arg(name));
    };
    std::vector<Measurement> rows;
    Measurement sqlite(u"(a) sqlite3 -csv, the same SELECT"_qs, u"sqlite3"_qs,
                       {u"-csv"_qs, database, sqliteStatement});
    sqlite.stdoutFile = sqlite.produced = out("csv");
    sqlite.check = [records](const Measurement &m) {
        return expectCount(u"lines"_qs, lineCount(m.produced), records);
    };
    rows.push_back(sqlite);

    const auto reportRun = [&](const char *label, const char *code, const char *ext) {
        Measurement m(QString::fromLatin1(label), self,
                      {u"--one"_qs, QString::fromLatin1(code), database, out(ext)});
        m.produced = out(ext);
        m.reportsSeconds = true;
        const bool mergeFile = QByteArray(code) == "C";
        const bool newDatabase = QByteArray(code) == "M";
        m.check = [records, mergeFile, newDatabase](const Measurement &done) {
            if (done.counts.empty())
                return u"the run printed no record count"_qs;
            QString wrong = expectCount(u"records read"_qs, long(done.counts.back()), records);
            if (wrong.isEmpty() && mergeFile)
                wrong = expectCount(u"merge lines"_qs, lineCount(done.produced), records);
            if (wrong.isEmpty() && newDatabase)
                wrong = expectCount(u"table rows"_qs, tableRowCount(done.produced), records);
            if (wrong.isEmpty() && done.producedBytes <= 0)
                wrong = u"no output written"_qs;
            return wrong;
        };
        rows.push_back(m);
    };
    reportRun("(b) report to text \"T\"", "T", "txt");
    reportRun("(c) report to CSV merge \"C\"", "C", "mrg");
    reportRun("(d) report to Rich Text \"R\"", "R", "rtf");
    reportRun("(e) report to a new database \"M\"", "M", "mdb");

    const bool keep = !settings.keepDir.isEmpty();
    const bool previewed = records <= LargestPreviewedSize;
    bool ok = true;
    bool richTextWritten = false;
    for (Measurement &m : rows) {
        measure(m, settings, records);
        ok = ok && m.failure.isEmpty();
        const bool richText = m.produced == out("rtf");
        richTextWritten = richTextWritten || (richText && m.failure.isEmpty());
        if (!keep && !(richText && previewed))
            QFile::remove(m.produced);
    }

    if (previewed && richTextWritten) {
        for (const QString &part : {u"first"_qs, u"whole"_qs}) {
            Measurement open(part == u"first" ? u"preview: opens on its first pages"_qs
                                              : u"preview: all pages read meanwhile"_qs,
                             self, {u"--open"_qs, out("rtf"), part});
            open.reportsSeconds = true;
            measure(open, settings, records);
            ok = ok && open.failure.isEmpty();
            rows.push_back(open);
        }
    }
    if (!keep) {
        QFile::remove(out("rtf"));
        QFile::remove(database);
    }

    printTable(records, rows, makeSeconds, double(sizeTimer.nsecsElapsed()) / 1e9);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--one") == 0)
        return runOne(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--open") == 0)
        return openRichText(argc, argv);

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
    // The preview load starts a GUI application, which wants a runtime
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
                "median s: from process start to exit (the preview load: the load alone); "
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
