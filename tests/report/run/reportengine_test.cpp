#include "report/run/reportengine.h"

#include "db/connection.h"
#include "db/database.h"
#include "db/recordset.h"

#include "report/reportenginefixture.h"
#include "runtime/dates.h"
#include "runtime/textfile.h"
#include "support/csvreader.h"
#include "support/placedfield.h"
#include "support/qstringprint.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportEngine;

namespace {

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

const QString heading1 = QStringLiteral("Sales Report        03/05/1999      1");
// The first page as far as East's sub-total, where several runs part ways.
const QStringList firstPageToEastTotal = {
    heading1,
    "",
    "East    Apples         5",
    "        Pears          7",
    "                  ______",
    "                      12",
};

const QStringList westToGrandTotal = {
    "West    Plums          4", "                  ______", "                       4",
    "                  ______", "                      16",
};
const QStringList wholeReport = firstPageToEastTotal + westToGrandTotal;

TEST_F(ReportEngineTest, TextFileHoldsHeadingDetailsSubTotalsAndGrandTotals)
{
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    EXPECT_EQ(output(), crlf(wholeReport));
    ASSERT_EQ(host.dialogs.size(), 1);
    EXPECT_EQ(host.dialogs[0].DialogTitle, QStringLiteral("Save Text File as..."));
    EXPECT_EQ(host.dialogs[0].Filter, QStringLiteral("Text (*.TXT)|Any (*.*)|*.*"));
    EXPECT_EQ(host.progressMax, 3);
    EXPECT_EQ(host.progressValue, 2); // the first record does not step the bar
    EXPECT_FALSE(host.progressShown);
    // The run leaves the layout sorted by line and column.
    EXPECT_EQ(fields.Item(1).Code, -1);
    EXPECT_EQ(fields.Item(6).Code, 3);
}

// A text page, ended by a group or by its line count, holds 60 lines.
QStringList paddedPage(QStringList lines)
{
    while (lines.size() < 60)
        lines << QString();
    return lines;
}

TEST_F(ReportEngineTest, PageBreakAfterAGroupStartsAPageWithTheNextPageNumber)
{
    options.PageBreakPrimary = 1;
    engine->ProcessReport(QStringLiteral("T"));
    const QStringList secondPage = {
        "Sales Report        03/05/1999      2",
        "",
        "West    Plums          4",
        "                  ______",
        "                       4",
    };
    const QStringList lastPage = {
        "Sales Report        03/05/1999      3",
        "",
        "                  ______",
        "                      16",
    };
    EXPECT_EQ(output(), crlf(paddedPage(firstPageToEastTotal) + paddedPage(secondPage) + lastPage));
}

// Groups longer than a page and shorter: each page, whether its lines or its
// group ended it, is 60 lines long and starts with its heading.
TEST_F(ReportEngineTest, EveryTextPageHoldsSixtyLinesWithGroupPageBreaks)
{
    options.PageBreakPrimary = 1;
    options.SpacesAfterPrimary = 0;
    run(QStringLiteral("DELETE FROM Sales"));
    run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                       "k + 1 FROM n WHERE k < 110) SELECT iif(k <= 70, 'East', 'West'), "
                       "printf('i%02d', iif(k <= 70, k, k - 70)), 1 FROM n"));
    engine->ProcessReport(QStringLiteral("T"));
    QStringList lines = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString());
    // East over two pages, West on one, the grand total on the last.
    ASSERT_EQ(lines.size(), 3 * 60 + 4);
    for (int page = 0; page < 4; ++page)
        EXPECT_TRUE(lines[page * 60].startsWith(QStringLiteral("Sales Report")))
            << "page " << page + 1;
    EXPECT_EQ(lines[61], QString());
    EXPECT_EQ(lines[62], QStringLiteral("East    i57            1")); // shown again on a new page
    EXPECT_EQ(lines[122], QStringLiteral("West    i01            1"));
    EXPECT_EQ(lines.last(), QStringLiteral("                     110"));
}

// The first column of each record of a merge file or of the new database.
QStringList firstColumn(ReportEngineTest &t, const QString &flag)
{
    QStringList column;
    if (flag == u"M") {
        auto out = db::Database::open(*t.host.savePath);
        auto rs = out->openRecordset(QStringLiteral("SELECT * FROM [Marlowick Table]"),
                                     db::dbOpenSnapshot);
        for (; !rs->isEOF(); rs->MoveNext())
            column << rs->field(0).toString();
        return column;
    }
    const QString text = QString::fromLatin1(t.output());
    if (flag == u"E") {
        for (const QString &record : text.split(QStringLiteral("\x05\n\r\n"), Qt::SkipEmptyParts))
            column << record.section(QStringLiteral("\x12\n"), 0, 0);
        return column;
    }
    QList<QStringList> rows = testsupport::readCsv(text);
    if (flag == u"W")
        rows.removeFirst(); // the header
    for (const QStringList &row : rows)
        column << row.value(0);
    return column;
}

// Outputs without pages have no top of a page at which a suppressed
// duplicate would show again: the region shows where it changes, on the
// first record of each region, however many lines its records and totals
// would fill on a page.
TEST_F(ReportEngineTest, SuppressedDuplicatesShowOnlyWhereTheyChangeInFilesWithoutPages)
{
    for (model::clssFields &f : fields) {
        f.SecondarySort = f.Code == 2;
        f.SubTotalFlag2 = f.Code == 3;
    }
    options.CharsToChangeSecondary = 10;
    run(QStringLiteral("DELETE FROM Sales"));
    run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                       "k + 1 FROM n WHERE k < 73) SELECT iif(k <= 70, 'East', 'West'), "
                       "printf('i%02d', k), 1 FROM n"));
    QStringList expected(73, QString());
    expected[0] = QStringLiteral("East");
    expected[70] = QStringLiteral("West");
    options.OutputKind = model::OutputAccess20;
    // With a page break after each item too: a page these outputs do not have.
    for (const std::int16_t pageBreak : {0, 1}) {
        options.PageBreakSecondary = pageBreak;
        for (const char *flag : {"C", "W", "E", "M"}) {
            SCOPED_TRACE(testing::Message() << flag << " page break " << pageBreak);
            const QString code = QString::fromLatin1(flag);
            host.savePath = dir.filePath(code == u"M" ? u"out.mdb"_qs : u"out.txt"_qs);
            engine->ProcessReport(code);
            EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
            EXPECT_EQ(firstColumn(*this, code), expected);
        }
    }
}

TEST_F(ReportEngineTest, CancelInOnePassKeepsTheLastRecordAndTheGrandTotals)
{
    host.cancelAtYield = 2; // the first yield is the run's own, the second follows record 2
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_EQ(output(), crlf(firstPageToEastTotal));
    EXPECT_EQ(host.progressValue, 0);
}

TEST_F(ReportEngineTest, MergeFilesHoldOneLinePerRecordAndNoTotals)
{
    const QString fieldEnd = QString(QChar(18)) + QChar(10);
    const QString recordEnd = QString(QChar(5)) + QChar(10);
    const QStringList records = {R"("East","Apples","5")", R"("","Pears","7")",
                                 R"("West","Plums","4")"};
    struct Case {
        QString flag;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"C", records},
        // The header names what a record line holds, never the heading's texts.
        {"W", QStringList{R"("Region","Item","Amount")"} + records},
        {"E",
         {"East" + fieldEnd + "Apples" + fieldEnd + "5" + recordEnd,
          fieldEnd + "Pears" + fieldEnd + "7" + recordEnd,
          "West" + fieldEnd + "Plums" + fieldEnd + "4" + recordEnd}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag.toStdString());
        engine->ProcessReport(c.flag);
        EXPECT_EQ(output(), crlf(c.lines));
    }
}

// Text and merge files stay Windows-1252: a value with a character the code
// page lacks is written with "?" there, as always, and the run says once
// which value that was first and how many more; Rich Text keeps them all.
TEST_F(ReportEngineTest, FilesSayOnceWhichValueTheyCouldNotHoldWhole)
{
    run(QString::fromUtf8("UPDATE Sales SET Region = '\u0141\u00f3d\u017a' WHERE Region = 'East'"));
    run(QString::fromUtf8("UPDATE Sales SET Item = '\u015aliwki' WHERE Item = 'Pears'"));
    for (model::clssFields &f : fields)
        if (f.Code == 1)
            f.Text = QString::fromUtf8("Miejscowo\u015b\u0107");
    auto message = [&](const char *first, const char *written, const char *more) {
        return QString::fromUtf8("Some characters cannot be kept in %1, which holds Windows-1252 "
                                 "characters only: \"%2\" was written as \"%3\", and %4 lost "
                                 "characters the same way.")
            .arg(outPath, QString::fromUtf8(first), QString::fromUtf8(written),
                 QString::fromUtf8(more));
    };
    const struct {
        const char *flag;
        QString message;
    } cases[] = {
        {"T", message("\u0141\u00f3d\u017a", "?\u00f3d?", "1 more value")},
        {"C", message("\u0141\u00f3d\u017a", "?\u00f3d?", "1 more value")},
        {"E", message("\u0141\u00f3d\u017a", "?\u00f3d?", "1 more value")},
        // The header line names the fields first.
        {"W", message("Miejscowo\u015b\u0107", "Miejscowo??", "2 more values")},
        {"R", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flag);
        host.messages.clear();
        engine->ProcessReport(QString::fromLatin1(c.flag));
        EXPECT_EQ(host.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        const QByteArray bytes = output();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(bytes.contains("\\u321") && bytes.contains("\\u346")) << c.flag;
        } else {
            EXPECT_TRUE(bytes.contains("?\xF3"
                                       "d?"));
            EXPECT_TRUE(bytes.contains("?liwki"));
        }
    }
}

// Records of two layout lines: a text page ends after 60 lines, padded with
// empty lines, and the next page starts with its heading. The page check
// follows each record's line end too, so a record is never split over two
// pages.
TEST_F(ReportEngineTest, TextPageIsPaddedToSixtyLinesBeforeTheNextHeading)
{
    run(QStringLiteral("DELETE FROM Sales"));
    for (int i = 1; i <= 30; ++i)
        run(QStringLiteral("INSERT INTO Sales VALUES ('N%1', 'n%1', 0)")
                .arg(i, 2, 10, QChar(u'0')));
    fields.ClearAll();
    fields.Add(field(9000, QStringLiteral("Page"), 0, 0, 3, QStringLiteral("R")));
    model::clssFields name = field(1, QStringLiteral("Region"), 2, 0, 3);
    name.PrimarySort = true;
    fields.Add(name);
    fields.Add(field(2, QStringLiteral("Item"), 3, 2, 3));
    options.CharsToChangePrimary = 0;

    engine->ProcessReport(QStringLiteral("T"));
    QStringList expected = {"  1", ""};
    for (int i = 1; i <= 28; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
        expected << u"N"_qs + n << u"  n"_qs + n;
    }
    expected << ""
             << ""; // lines 59 and 60 of the page
    expected << "  2"
             << ""
             << "N29"
             << "  n29"
             << "N30"
             << "  n30";
    EXPECT_EQ(output(), crlf(expected));
}

// One-line records: a page holds 60 lines however long the group runs, and a
// total's underline stays on the page of its value. After the heading's two
// lines, 56 records fill the page; after 55 the underline would be the last
// line of the page and its value the first of the next.
TEST_F(ReportEngineTest, OneLineRecordsFillPagesAndTotalsStayWhole)
{
    options.SpacesAfterPrimary = 0;
    for (const int records : {56, 55}) {
        SCOPED_TRACE(records);
        run(QStringLiteral("DELETE FROM Sales"));
        for (int i = 1; i <= records; ++i)
            run(QStringLiteral("INSERT INTO Sales VALUES ('East', 'i%1', 1)")
                    .arg(i, 2, 10, QChar(u'0')));
        engine->ProcessReport(QStringLiteral("T"));
        const QStringList lines = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 64);
        EXPECT_EQ(lines[records + 1], QStringLiteral("        i%1            1").arg(records));
        for (int i = records + 2; i < 60; ++i)
            EXPECT_EQ(lines[i], QString()) << "line " << i;
        EXPECT_EQ(lines[60], QStringLiteral("Sales Report        03/05/1999      2"));
        EXPECT_EQ(lines[61], QString());
        EXPECT_EQ(lines[62], QStringLiteral("                  ______"));
        EXPECT_EQ(lines[63], QStringLiteral("                      %1").arg(records));
    }
    // A merge file holds records only: no page padding.
    engine->ProcessReport(QStringLiteral("C"));
    const QStringList merge = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(merge.size(), 55 + 1);
    EXPECT_FALSE(merge.mid(0, 55).contains(QString()));
}

TEST_F(ReportEngineTest, HiddenRowLeavesNoLineAndHeadingBandDataIsNotPrinted)
{
    // A data field above the last heading field belongs to the heading band.
    fields.Add(field(2, QStringLiteral("Item"), 0, 40, 5));
    fields.Add(field(9006, QStringLiteral("Count"), 1, 0, 3, QStringLiteral("R")));
    model::clssFields hidden = field(2, QStringLiteral("Item"), 3, 0, 4);
    hidden.SuppressDetails = true;
    fields.Add(hidden);
    fields.Add(field(2, QStringLiteral("Item"), 4, 30, 6));
    for (model::clssFields &f : fields)
        f.SubTotalFlag1 = f.GrandTotalFlag = false;
    options.CharsToChangePrimary = 0;
    engine->ProcessReport(QStringLiteral("T"));
    // The hidden line-3 field pads the buffer with its blanks and the line-4
    // field follows on that same output line, from its own column.
    const QString under = QString(4 + 30, u' ');
    EXPECT_EQ(output(), crlf({
                            heading1,
                            "  3", // the record count, on the heading's second line
                            "East    Apples         5",
                            under + "Apples",
                            "        Pears          7",
                            under + "Pears ",
                            "West    Plums          4",
                            under + "Plums ",
                        }));
}

TEST_F(ReportEngineTest, SecondaryTotalsComeBeforePrimaryTotalsAtAPrimaryChange)
{
    for (model::clssFields &f : fields) {
        if (f.Code == 2)
            f.SecondarySort = true;
        if (f.Code == 3)
            f.SubTotalFlag2 = true;
    }
    options.CharsToChangeSecondary = 10;
    engine->ProcessReport(QStringLiteral("T"));
    const QString bar = QStringLiteral("                  ______");
    const auto total = [](const char *value) { return QString(24 - qstrlen(value), u' ') + value; };
    EXPECT_EQ(output(), crlf({heading1, "", "East    Apples         5", bar, total("5"),
                              "        Pears          7", bar, total("7"), bar, total("12"),
                              "West    Plums          4", bar, total("4"), bar, total("4"), bar,
                              total("16")}));
}

struct StopCase {
    const char *name;
    std::function<void(ReportEngineTest &)> arrange;
    QStringList messages;
    QByteArray output; // empty: no body was written
};

class ReportEngineStopTest : public ReportEngineTest,
                             public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReportEngineStopTest, RunStopsEarlyAndSaysWhy)
{
    const StopCase &c = GetParam();
    c.arrange(*this);
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_EQ(host.messages, c.messages);
    EXPECT_EQ(output(), c.output);
}

INSTANTIATE_TEST_SUITE_P(Stops, ReportEngineStopTest,
                         ::testing::Values(StopCase{"NoData",
                                                    [](ReportEngineTest &t) {
                                                        t.run(QStringLiteral("DELETE FROM Sales"));
                                                    },
                                                    {"There is no data to print on the report."},
                                                    QByteArray()},
                                           StopCase{"NoPrimarySort",
                                                    [](ReportEngineTest &t) {
                                                        for (model::clssFields &f : t.fields)
                                                            f.PrimarySort = false;
                                                    },
                                                    {"You need to specify a primary sort field."},
                                                    crlf({heading1, ""})},
                                           StopCase{"PageNumberAsPrimarySort",
                                                    [](ReportEngineTest &t) {
                                                        for (model::clssFields &f : t.fields)
                                                            f.PrimarySort = f.Code == 9000;
                                                    },
                                                    {},
                                                    crlf({heading1, ""})}),
                         [](const ::testing::TestParamInfo<StopCase> &info) {
                             return std::string(info.param.name);
                         });

// Run once against a database that lacks a field's catalogue row, the field
// prints its text for that run; the layout keeps the code, and the next run
// on the whole catalogue prints the field's values again.
TEST_F(ReportEngineTest, AFieldMissingFromTheCatalogueIsATextForThisRunOnly)
{
    run(QStringLiteral("DELETE FROM [Report - Index] WHERE ID = 2"));
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
    const QString text = QString::fromLatin1(output());
    EXPECT_EQ(text.count(QStringLiteral("    Item   ")), 3) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Apples")));
    int item = 0;
    for (int i = 1; i <= fields.Count(); ++i)
        if (fields.Item(i).Text == u"Item")
            item = i;
    ASSERT_GT(item, 0);
    EXPECT_EQ(fields.Item(item).Code, 2);

    addItem({2, QStringLiteral("Sales"), QStringLiteral("Item")});
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_EQ(output(), crlf(wholeReport));
}

// A query line whose field has no catalogue row (typed, not picked) would
// let every record through: the run stops and names the line.
TEST_F(ReportEngineTest, AQueryLineWithoutACatalogueRowStopsTheRun)
{
    query.Add(QString(), 3, QStringLiteral(">"), QStringLiteral("4"), QStringLiteral("AND"),
              QStringLiteral("Amount"));
    query.Add(QString(), 0, QStringLiteral("="), QStringLiteral("East"), QStringLiteral("AND"),
              QStringLiteral("Region"));
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_EQ(host.messages,
              QStringList{"Query line 2 (Region = 'East') names a field the report database "
                          "does not list, so the report cannot select its records.  Pick the "
                          "field again in the query builder."});
    EXPECT_FALSE(output().contains("Plums"));
    EXPECT_FALSE(host.progressShown);
}

TEST_F(ReportEngineTest, CancelledSaveDialogWritesNothingButSortsTheLayout)
{
    host.savePath.reset();
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_FALSE(QFile::exists(outPath));
    EXPECT_EQ(fields.Item(1).Code, -1);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ReportEngineTest, EmptyLayoutIsRefused)
{
    fields.ClearAll();
    engine->ProcessReport(QStringLiteral("T"));
    EXPECT_EQ(host.messages,
              QStringList{"You must select the fields that you want to appear on the report.  "
                          "There are currently no fields selected so you cannot print"});
    EXPECT_TRUE(host.dialogs.isEmpty());
}

TEST_F(ReportEngineTest, FailureInsideThePassesIsShownAndTheFileStillClosed)
{
    // A catalogue row naming a column the table lacks fails on the first record.
    run(QStringLiteral("UPDATE [Report - Index] SET Field = 'Missing' WHERE ID = 2"));
    engine->ProcessReport(QStringLiteral("T"));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(QFile::exists(outPath));
    EXPECT_FALSE(host.progressShown);
}

} // namespace

namespace {

// The Rich Text report read back as a reader shows it: a page for each
// region, every record on one line with its fields in order, and a field's
// formatting kept.
// A total too long for its field would lose its first digits when cut: it
// fills the field with "#" in the text file and in Rich Text alike.
TEST_F(ReportEngineTest, ANumberTooLongForItsFieldShowsHashes)
{
    for (model::clssFields &f : fields)
        if (f.Code == 3)
            f.Length = 1;
    engine->ProcessReport(QStringLiteral("T"));
    const QStringList lines = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("East    Apples    5")));
    EXPECT_EQ(lines.count(QStringLiteral("                  #")), 2); // 12 and 16
    EXPECT_FALSE(lines.contains(QStringLiteral("                  1")));

    engine->ProcessReport(QStringLiteral("R"));
    const QByteArray rtf = output();
    EXPECT_EQ(rtf.count(" #}"), 2) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(" 12}") || rtf.contains(" 16}"));
    // A total cut to its first digit would end its row: with a blank before
    // the row step, or none after a row with stops of its own.
    EXPECT_FALSE(QString::fromLatin1(rtf).contains(
        QRegularExpression(QStringLiteral("[ \\t]1\\}\r\n ?\\\\par"))));
}

} // namespace

namespace {

// Values that hold a quote, a comma or a merge code keep every record's
// line in its columns.
TEST_F(ReportEngineTest, MergeFilesReadBackWithTheirFieldCounts)
{
    run(QStringLiteral("DELETE FROM Sales"));
    run(QStringLiteral("INSERT INTO Sales VALUES ('East', '6\" pipe, copper', 1)"));
    run(QStringLiteral(
        "INSERT INTO Sales VALUES ('West', 'tap' || char(18) || char(5) || 'x', 2)"));
    for (const char *flag : {"C", "W"}) {
        SCOPED_TRACE(flag);
        engine->ProcessReport(QString::fromLatin1(flag));
        const QList<QStringList> rows = testsupport::readCsv(QString::fromLatin1(output()));
        const bool header = QByteArray(flag) == "W";
        ASSERT_EQ(rows.size(), 2 + (header ? 1 : 0));
        for (const QStringList &row : rows)
            EXPECT_EQ(row.size(), 3) << row.join(u'|').toStdString();
        EXPECT_EQ(rows[header ? 1 : 0][1], QStringLiteral("6\" pipe, copper"));
    }
    engine->ProcessReport(QStringLiteral("E"));
    const QByteArray wp = output();
    // Two records of three values: the field ends and record ends only.
    EXPECT_EQ(wp.count('\x12'), 4);
    EXPECT_EQ(wp.count('\x05'), 2);
    EXPECT_TRUE(wp.contains("tapx"));
}

} // namespace

namespace {

// What runs for every record prepares no statement: a run over twice the
// records prepares as many statements as the first.
TEST_F(ReportEngineTest, ARunPreparesNoStatementForEachRecord)
{
    std::uint64_t prepared[2] = {};
    for (int i = 0; i < 2; ++i) {
        run(QStringLiteral("DELETE FROM Sales"));
        run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                           "k + 1 FROM n WHERE k < %1) SELECT 'R' || (k % 7), 'I' || k, k FROM n")
                .arg(2000 * (i + 1)));
        const std::uint64_t before = db->connection()->preparedCount();
        engine->ProcessReport(QStringLiteral("T"));
        prepared[i] = db->connection()->preparedCount() - before;
    }
    EXPECT_EQ(prepared[0], prepared[1]);
    EXPECT_LT(prepared[0], 50u);
}

// A host at the window's own pace: Cancel pressed at the first yield of the
// records stops the run there, and the output is closed with its totals.
class PacedHost : public TestRunHost {
public:
    int recordsPerYield() const override { return report::YieldPace::Records; }
};

TEST_F(ReportEngineTest, CancelDuringALongRunStopsItPromptly)
{
    run(QStringLiteral("DELETE FROM Sales"));
    run(QStringLiteral("INSERT INTO Sales WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT "
                       "k + 1 FROM n WHERE k < 5000) SELECT 'R', printf('I%05d', k), 1 FROM n"));
    PacedHost paced;
    paced.savePath = outPath;
    ReportEngine pacedEngine(paced, layout);
    paced.engine = &pacedEngine;
    paced.cancelAtYield = 2; // the run's own yield, then the first among the records
    pacedEngine.ProcessReport(QStringLiteral("T"));
    EXPECT_TRUE(paced.messages.isEmpty()) << paced.messages.join(u'|').toStdString();
    const QStringList lines = QString::fromLatin1(output()).split(QStringLiteral("\r\n"));
    // At most a thousand records and a few pages' headings, then the grand
    // total of what was written. On a slow machine the time clause of the
    // pacing may yield after the very first record.
    EXPECT_GT(lines.size(), 3);
    EXPECT_LT(lines.size(), 1000 + 100);
    EXPECT_TRUE(lines.contains(QStringLiteral("                  ______")));
    EXPECT_GE(paced.progressValue, 1);
}

} // namespace
