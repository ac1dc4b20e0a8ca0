// Layouts whose page heading leaves a page no detail line: refused before
// the save dialog, with nothing written; the layouts just inside the limits
// run.
#include "model/globals.h"
#include "report/reportenginefixture.h"
#include "report/run/reportengine.h"
#include "support/qstringprint.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

QString tooLong(int line, int pageLines)
{
    return QStringLiteral("The page heading reaches down to line %1, where the first detail line "
                          "starts, but a page of this report holds %2 lines of heading and detail "
                          "lines: no detail line would fit on a page. Move the data fields, and "
                          "the page heading texts and special fields above them, up to line %2 "
                          "or higher.")
        .arg(line)
        .arg(pageLines);
}

QString noDetailBand(int line)
{
    return QStringLiteral("Every field of this layout lies in the page heading, which reaches "
                          "down to its last page heading text or special field (page number, "
                          "date, time or record count), on line %1: the report would have no "
                          "detail lines. A page heading prints at the top of every page: place "
                          "the data fields below its last page heading text and special field.")
        .arg(line);
}

class HeadingBandTest : public ReportEngineTest {
public:
    QString savedAppPath;

    void SetUp() override
    {
        ReportEngineTest::SetUp();
        savedAppPath = model::AppPath;
        model::AppPath = dir.path() + u'/'; // where the screen output's file goes
    }

    void TearDown() override
    {
        model::AppPath = savedAppPath;
        ReportEngineTest::TearDown();
    }

    // Moves the detail line, all the data fields, to the line.
    void moveDetailLineTo(float top)
    {
        for (model::clssFields &f : fields)
            if (model::isDataFieldCode(f.Code))
                f.Top = top;
    }

    QString screenFile() const
    {
        return model::AppPath + QStringLiteral("DISPLY%1.RTF").arg(model::DisplayFileNumber);
    }

    // The run was refused with the message before it asked for a file, and
    // wrote none.
    void expectRefused(const QString &flag, const QString &message)
    {
        SCOPED_TRACE(flag.toStdString());
        host.messages.clear();
        host.dialogs.clear();
        engine->ProcessReport(flag);
        EXPECT_EQ(host.messages, QStringList{message});
        EXPECT_TRUE(host.dialogs.isEmpty());
        EXPECT_FALSE(QFile::exists(outPath));
        EXPECT_FALSE(QFile::exists(screenFile()));
        EXPECT_FALSE(host.progressShown);
    }

    void expectRuns(const QString &flag)
    {
        SCOPED_TRACE(flag.toStdString());
        host.messages.clear();
        engine->ProcessReport(flag);
        EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
        EXPECT_TRUE(QFile::exists(flag == u"D" ? screenFile() : outPath));
        QFile::remove(outPath);
        QFile::remove(screenFile());
    }
};

// The smallest such layout: one data field on line 59. The page heading,
// empty as it is, steps down to it and fills the page with blank lines.
TEST_F(HeadingBandTest, ADetailLineBelowThePageIsRefusedOnEveryOutputThatCountsLines)
{
    fields.ClearAll();
    model::clssFields code = field(1, QStringLiteral("Region"), 58, 0, 15);
    code.PrimarySort = true;
    fields.Add(code);
    for (const char *flag : {"T", "W", "E", "M"})
        expectRefused(QString::fromLatin1(flag), tooLong(59, 58));
    for (const char *flag : {"R", "D"})
        expectRefused(QString::fromLatin1(flag), tooLong(59, 51));
    // A merge line holds all the lines of a record: its page heading takes
    // no lines.
    expectRuns(QStringLiteral("C"));
}

// The heading on line 1 and the detail line below it: the last line of
// the page that still holds a detail line runs, one line further is refused.
TEST_F(HeadingBandTest, TheLastDetailLineThatFitsRunsAndOneBelowIsRefused)
{
    struct Case {
        const char *flag;
        float lastLine; // 0-based top of the last detail line that fits
        int pageLines;
    };
    for (const Case &c : {Case{"T", 57, 58}, Case{"R", 50, 51}, Case{"D", 50, 51}}) {
        const QString flag = QString::fromLatin1(c.flag);
        moveDetailLineTo(c.lastLine);
        expectRuns(flag);
        moveDetailLineTo(c.lastLine + 1);
        expectRefused(flag, tooLong(int(c.lastLine) + 2, c.pageLines));
        moveDetailLineTo(2);
    }
    // On a text page the first record is the page's last line.
    moveDetailLineTo(57);
    engine->ProcessReport(QStringLiteral("T"));
    const QStringList lines = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 61);
    EXPECT_EQ(lines[57], QStringLiteral("East    Apples         5"));
    EXPECT_EQ(lines[60], QStringLiteral("Sales Report        03/05/1999      2"));
}

// A page heading text placed below the data fields, as the text dialog
// places a new one, takes every field into the page heading; so does a
// page number placed at the foot of the page as a footer.
TEST_F(HeadingBandTest, ALayoutWithoutDetailLinesIsRefused)
{
    fields.Add(field(-1, QStringLiteral("End of list"), 4, 0, 11));
    for (const char *flag : {"T", "R", "D", "C", "W", "E", "M"})
        expectRefused(QString::fromLatin1(flag), noDetailBand(5));

    fields.Item(fields.Count()).Top = 0;
    fields.Add(field(9000, QStringLiteral("Page"), 65, 34, 3, QStringLiteral("R")));
    expectRefused(QStringLiteral("T"), noDetailBand(66));

    options.IsLabelReport = true;
    options.LabelGeometry.LabelsAcross = 2;
    options.LabelGeometry.LabelsDown = 2;
    expectRefused(QStringLiteral("R"), noDetailBand(66));
}

} // namespace
