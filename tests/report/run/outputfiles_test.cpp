// The files a run writes never cost the user another file: a write that
// fails leaves the earlier file of that name as it was, and the report's own
// databases and layout are never taken for an output.
#include "model/globals.h"
#include "report/reportenginefixture.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace reporttest;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The sales report over ten thousand records: several hundred kilobytes of
// report, whichever the output.
class LongReportTest : public ReportEngineTest {
public:
    void SetUp() override
    {
        ReportEngineTest::SetUp();
        run(QStringLiteral("DELETE FROM Sales"));
        run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                           "k + 1 FROM n WHERE k < 10000) SELECT 'R' || (k % 9), printf('I%05d', "
                           "k), k % 100 FROM n"));
    }
};

class OutputFileTest : public LongReportTest, public ::testing::WithParamInterface<const char *> {
public:
    void SetUp() override
    {
        LongReportTest::SetUp();
        const bool database = flag() == u"M";
        outPath =
            dir.filePath(database ? QStringLiteral("earlier.mdb") : QStringLiteral("earlier.txt"));
        host.savePath = outPath;
        host.answerYes = true; // the database output asks before it replaces a file
    }

    QString flag() const { return QString::fromLatin1(GetParam()); }
    QStringList filesInFolder() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

// The limit trips inside the first block the output hands to the file, and
// inside a later one after whole blocks went through.
TEST_P(OutputFileTest, AFailedWriteKeepsTheEarlierFileAndSaysSo)
{
    const QByteArray earlier = "the earlier file\r\n";
    for (const rlim_t limit : {1000, 100000}) {
        SCOPED_TRACE(limit);
        host.messages.clear();
        writeBytes(outPath, earlier);
        {
            const testsupport::FileSizeLimit full(limit);
            engine->ProcessReport(flag());
        }
        EXPECT_EQ(bytesOf(outPath), earlier);
        // The database output may already fail to make its new database.
        const QString diskFull = flag() == u"M" && limit < 10000
                                     ? QStringLiteral("An error has occurred in Module "
                                                      "'CreateMDB'.  Unable to create the Access "
                                                      "MDB. Error #: 61")
                                     : QStringLiteral("Disk full");
        EXPECT_EQ(host.messages, QStringList{diskFull});
        EXPECT_EQ(filesInFolder(), (QStringList{"earlier" + outPath.right(4), "report.mdb"}));
    }
    // With room enough the same run replaces the file.
    host.messages.clear();
    engine->ProcessReport(flag());
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    EXPECT_GT(bytesOf(outPath).size(), 100000);
}

INSTANTIATE_TEST_SUITE_P(FileOutputs, OutputFileTest,
                         ::testing::Values("T", "R", "C", "W", "E", "M"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// The screen's preview file that a full disk cut short is not shown: the
// earlier preview stays, and would show another report.
TEST_F(LongReportTest, AFullDiskOnTheScreenShowsNoPreview)
{
    class PreviewHost : public TestRunHost {
    public:
        QStringList previews;
        void showPreview(const QString &fileName) override { previews << fileName; }
    } previewHost;
    report::ReportEngine screen(previewHost, layout);
    const QString savedAppPath = model::AppPath;
    model::AppPath = dir.path() + u'/';
    const QString preview =
        model::AppPath + u"DISPLY"_qs + QString::number(model::DisplayFileNumber) + u".RTF"_qs;
    writeBytes(preview, "{\\rtf1 the earlier preview}");
    {
        const testsupport::FileSizeLimit full(100000);
        screen.ProcessReport(QStringLiteral("D"));
    }
    EXPECT_EQ(previewHost.messages, QStringList{QStringLiteral("Disk full")});
    EXPECT_TRUE(previewHost.previews.isEmpty());
    EXPECT_EQ(bytesOf(preview), "{\\rtf1 the earlier preview}");
    previewHost.messages.clear();
    screen.ProcessReport(QStringLiteral("D"));
    EXPECT_TRUE(previewHost.messages.isEmpty());
    EXPECT_EQ(previewHost.previews, QStringList{preview});
    model::AppPath = savedAppPath;
}

// How the chosen name reaches one of the report's own files.
struct OwnFileCase {
    const char *chosen; // in the test's folder
    const char *file;   // what it leads to
    enum { Same, SymbolicLink, HardLink } how;
};

class OwnFileTest : public ReportEngineTest, public ::testing::WithParamInterface<const char *> {
public:
    QString flag() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(OwnFileTest, TheReportsDatabasesAndLayoutAreRefusedByName)
{
    options.DatabasePath[2] = dir.filePath(QStringLiteral("other.mdb"));
    options.DatabaseCount = 2;
    engine->LayoutFileName = dir.filePath(QStringLiteral("stock.rep"));
    writeBytes(options.DatabasePath[2], "another database");
    writeBytes(engine->LayoutFileName, "^1.000.000\r\n");
    const OwnFileCase cases[] = {
        {"report.mdb", "report.mdb", OwnFileCase::Same},
        {"sub/../report.mdb", "report.mdb", OwnFileCase::Same},
        {"alias.mdb", "report.mdb", OwnFileCase::SymbolicLink},
        {"hard.mdb", "report.mdb", OwnFileCase::HardLink},
        {"other.mdb", "other.mdb", OwnFileCase::Same},
        {"stock.rep", "stock.rep", OwnFileCase::Same},
        {"layout.mdb", "stock.rep", OwnFileCase::SymbolicLink},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const bool database = flag() == u"M";
    for (const OwnFileCase &c : cases) {
        const QString chosen = dir.filePath(QString::fromLatin1(c.chosen));
        const QString file = dir.filePath(QString::fromLatin1(c.file));
        if (c.how == OwnFileCase::SymbolicLink) {
            ASSERT_TRUE(QFile::link(file, chosen));
        }
        if (c.how == OwnFileCase::HardLink) {
            ASSERT_EQ(
                ::link(QFile::encodeName(file).constData(), QFile::encodeName(chosen).constData()),
                0);
        }
        if (database && !chosen.endsWith(u".mdb"_qs))
            continue; // the database output refuses the name for its extension first
        SCOPED_TRACE(c.chosen);
        host.messages.clear();
        host.savePath = chosen;
        const QByteArray before = bytesOf(file);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        engine->ProcessReport(flag());
        QString refusal = u"The file '"_qs + chosen +
                          u"' is a database of the report options, so the report cannot be "
                          u"saved over it.  Choose another file name."_qs;
        if (c.file == QByteArray("stock.rep"))
            refusal = u"The file '"_qs + chosen +
                      u"' is the open layout, so the report cannot be saved over it.  Choose "
                      u"another file name."_qs;
        if (database)
            refusal = u"You cannot use the '"_qs + chosen + u"' Database to Export the Data to."_qs;
        EXPECT_EQ(host.messages, QStringList{refusal});
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        EXPECT_TRUE(QFileInfo(chosen).isSymLink() == (c.how == OwnFileCase::SymbolicLink));
    }
    // The report database still answers with its catalogue and its data.
    auto reopened = db::Database::open(options.DatabasePath[1]);
    EXPECT_TRUE(reopened->hasTable(QStringLiteral("Report - Index")));
    EXPECT_TRUE(reopened->hasTable(QStringLiteral("Sales")));
}

INSTANTIATE_TEST_SUITE_P(FileOutputs, OwnFileTest, ::testing::Values("T", "R", "C", "W", "E", "M"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace
