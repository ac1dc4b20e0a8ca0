// The files a run writes never cost the user another file: a write that
// fails leaves the earlier file of that name as it was.
#include "report/reportenginefixture.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

// Every file output over ten thousand records: several hundred
// kilobytes of report, whichever the output.
class OutputFileTest : public ReportEngineTest, public ::testing::WithParamInterface<const char *> {
public:
    void SetUp() override
    {
        ReportEngineTest::SetUp();
        run(QStringLiteral("DELETE FROM Sales"));
        run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                           "k + 1 FROM n WHERE k < 10000) SELECT 'R' || (k % 9), printf('I%05d', "
                           "k), k % 100 FROM n"));
        const bool database = flag() == u"M";
        outPath =
            dir.filePath(database ? QStringLiteral("earlier.mdb") : QStringLiteral("earlier.txt"));
        host.savePath = outPath;
        host.answerYes = true; // the database output asks before it replaces a file
    }

    QString flag() const { return QString::fromLatin1(GetParam()); }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files); }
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

} // namespace
