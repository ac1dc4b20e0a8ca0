#include "previewchild.h"

#include "designer/preview/frmprintwindow.h"
#include "report/run/reportengine.h"
#include "stockreport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace bench {

namespace {

// The resident set of this process in kB, as /proc/self/status gives it.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Times the preview window's first page from the moment it is made: the
// first paint of its text's viewport, finished, and the last piece read.
class PreviewWatch : public QObject {
public:
    explicit PreviewWatch(const QElapsedTimer &clock) : m_clock(clock)
    {
        m_poll.setInterval(1);
        connect(&m_poll, &QTimer::timeout, this, &PreviewWatch::closeOnceRead);
    }

    double firstPage = -1;
    int firstPageLines = 0; // the paragraphs read when it was drawn
    double whole = -1;
    long shownKb = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_painted || m_inPaint || event->type() != QEvent::Paint)
            return false;
        auto *text = qobject_cast<QTextEdit *>(watched->parent());
        if (!text || text->viewport() != watched)
            return false;
        auto *window = qobject_cast<designer::frmPrintWindow *>(text->window());
        if (!window)
            return false;
        // The paint is done here, so that its end is known.
        m_inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        m_inPaint = false;
        firstPage = double(m_clock.nsecsElapsed()) / 1e9;
        firstPageLines = text->document()->blockCount();
        m_painted = true;
        m_window = window;
        m_poll.start();
        return true;
    }

private:
    void closeOnceRead()
    {
        auto *window = qobject_cast<designer::frmPrintWindow *>(m_window.data());
        if (!window) {
            m_poll.stop();
            return;
        }
        if (window->isReading())
            return;
        m_poll.stop();
        whole = double(m_clock.nsecsElapsed()) / 1e9;
        shownKb = residentKb();
        window->close();
    }

    const QElapsedTimer &m_clock;
    // Its events go on reaching the filter while it is taken down, when it
    // is no longer a window of its own class.
    QPointer<QObject> m_window;
    bool m_painted = false;
    bool m_inPaint = false;
    QTimer m_poll;
};

class PreviewHost : public HeadlessHost {
public:
    PreviewHost() : HeadlessHost(QString()) {}

    QElapsedTimer run;     // started with the run
    double runSeconds = 0; // the run up to its file closed
    double firstPage = -1;
    int firstPageLines = 0;
    double whole = -1;
    long openingKb = -1;
    long shownKb = -1;
    long closedKb = -1;

    void showPreview(const QString &fileName) override
    {
        runSeconds = double(run.nsecsElapsed()) / 1e9;
        QElapsedTimer clock;
        clock.start();
        openingKb = residentKb();
        PreviewWatch watch(clock);
        qApp->installEventFilter(&watch);
        designer::frmPrintWindow::ShowPrintWindow(nullptr, fileName);
        qApp->removeEventFilter(&watch);
        // The designer's own event loop deletes the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closedKb = residentKb();
        firstPage = watch.firstPage;
        firstPageLines = watch.firstPageLines;
        whole = watch.whole;
        shownKb = watch.shownKb;
    }
};

// The offscreen platform says on every window that it cannot pass on size
// hints; nothing a reader of the figures needs.
QtMessageHandler shownMessages = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(u"propagateSizeHints"))
        shownMessages(type, context, text);
}

} // namespace

int runPreview(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    shownMessages = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: bench_report --preview DATABASE FOLDER\n", stderr);
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[2]);
    setUpReportGlobals(QString::fromLocal8Bit(argv[3]));
    StockReport stock(database);
    PreviewHost host;
    report::ReportEngine engine(host, stock.layout);
    host.run.start();
    engine.ProcessReport(QStringLiteral("D"));
    if (!host.messages.isEmpty()) {
        std::fprintf(stderr, "the screen run said: %s\n",
                     qPrintable(host.messages.join(QStringLiteral(" | "))));
        return 1;
    }
    // A page drawn before the report was read into it shows nothing.
    if (host.firstPage < 0 || host.whole < 0 || host.firstPageLines < 2) {
        std::fputs("the preview window never showed its first page\n", stderr);
        return 1;
    }
    std::printf("%.6f %ld %.6f %.6f %ld %ld %ld\n", host.runSeconds, long(engine.ReportRecordCount),
                host.firstPage, host.whole, host.openingKb, host.shownKb, host.closedKb);
    return 0;
}

} // namespace bench
