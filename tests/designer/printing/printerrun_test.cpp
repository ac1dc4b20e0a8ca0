// Reports printed to a PDF file and read back as a user's tools read them.
#include "designer/printing/programprinter.h"
#include "gui/printerpage.h"
#include "report/run/reportengine.h"
#include "report/runfixture.h"
#include "runtime/dates.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/placedfield.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportEngine;
using testsupport::pdfPageCount;
using testsupport::pdfPages;
using testsupport::pdfWords;

namespace {

using testsupport::styledField;

// Sets up a three-column stock table and sends the engine's output through the program's printer
// into a PDF in the test's folder. Tests add a layout and records, run ProcessReport with P and
// then read the PDF, the host's messages or the layout.
class PrinterRunTest : public RunFixture {
public:
    QString pdf;

    void SetUp() override
    {
        RunFixture::SetUp();
        // The numbers 1 to 3 are those that the layouts below pass to styledField to pick their
        // column.
        addItem({1, QStringLiteral("Stock"), QStringLiteral("Region")});
        addItem({2, QStringLiteral("Stock"), QStringLiteral("Item")});
        IndexRow quantity{3, QStringLiteral("Stock"), QStringLiteral("Quantity")};
        quantity.numeric = true;
        addItem(quantity);
        run(QStringLiteral("CREATE TABLE Stock (Region TEXT(10), Item TEXT(20), Quantity LONG)"));
        options.PageOrientation = 1;
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The printer page is shared by the whole program, so TearDown clears the name again for
        // the tests that follow.
        gui::printerPage().setOutputFileName(pdf);
        host.surface = &designer::programPrinter();
    }

    void TearDown() override
    {
        RunFixture::TearDown();
        gui::printerPage().setOutputFileName(QString());
    }

    void addItems(const QString &region, int count)
    {
        // Two-digit numbers keep the names in the order of the numbers, up to 99: item 07 sorts
        // before item 10. The quantity equals i, so a region's sub-total is count * (count + 1) /
        // 2, which is 820 for 40 records.
        for (int i = 1; i <= count; ++i)
            run(QStringLiteral("INSERT INTO Stock VALUES ('%1', '%1 item %2', %3)")
                    .arg(region)
                    .arg(i, 2, 10, QChar(u'0'))
                    .arg(i));
    }

    // A heading line (a text, and the page number at column 38) and a
    // detail line: region (the primary sort), item, and the quantity right
    // aligned in columns 30 to 37, with its sub-totals and grand total.
    void listLayout()
    {
        // The order of the Add calls fixes the positions the tests use: 1 heading, 2 page number,
        // 3 region, 4 item and 5 quantity.
        fields.Add(styledField(-1, QStringLiteral("Stock Report"), 0, 0, 12));
        fields.Add(styledField(9000, QStringLiteral("Page"), 0, 38, 3));
        model::clssFields region = styledField(1, QStringLiteral("Region"), 2, 0, 6);
        region.PrimarySort = true;
        region.SuppressDuplicate = true;
        fields.Add(region);
        model::clssFields item = styledField(2, QStringLiteral("Item"), 2, 8, 16);
        item.TriarySort = true;
        fields.Add(item);
        model::clssFields quantity =
            styledField(3, QStringLiteral("Quantity"), 2, 30, 8, QStringLiteral("R"));
        quantity.Mask = QStringLiteral("#,##0");
        quantity.SubTotalFlag1 = true;
        quantity.GrandTotalFlag = true;
        fields.Add(quantity);
        options.CharsToChangePrimary = 10;
        for (int i = 1; i <= fields.Count(); ++i)
            fields.Item(i).Index = std::int16_t(i);
    }
};

TEST_F(PrinterRunTest, ListPrintsPageByPageWithTheHeadingOnEachPage)
{
    listLayout();
    addItems(QStringLiteral("East"), 40);
    addItems(QStringLiteral("West"), 30);
    engine->ProcessReport(QStringLiteral("P"));

    ASSERT_EQ(host.messages, QStringList{u"The report was printed to the file "_qs + pdf});
    ASSERT_EQ(pdfPageCount(pdf), 2);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Stock Report\\s+1\\n"))))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Stock Report\\s+2\\n"))))
        << pages[1].toStdString();
    // Records in order over both pages, each item once.
    const QString all = pages.join(QString());
    qsizetype at = 0;
    for (const QString &region : {u"East"_qs, u"West"_qs})
        for (int i = 1; i <= (region == u"East" ? 40 : 30); ++i) {
            const QString item =
                QStringLiteral("%1 item %2").arg(region).arg(i, 2, 10, QChar(u'0'));
            const qsizetype next = all.indexOf(item, at);
            ASSERT_GT(next, at - 1) << item.toStdString();
            at = next;
        }
    EXPECT_EQ(all.count(QStringLiteral("item 07")), 2);
    // The sub-totals 820 and 465 and the grand total 1,285.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("820")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("1,285")));

    // The total ends where its field ends: at column 38, where the page
    // number begins.
    const auto grand = pdfWords(pdf, QStringLiteral("1,285"));
    ASSERT_EQ(grand.size(), 1);
    const testsupport::WordBox *pageNumber = nullptr;
    const auto twos = pdfWords(pdf, QStringLiteral("2"));
    for (const testsupport::WordBox &word : twos)
        if (word.page == 2 && (!pageNumber || word.yMin < pageNumber->yMin))
            pageNumber = &word;
    ASSERT_TRUE(pageNumber);
    EXPECT_NEAR(grand[0].xMax, pageNumber->xMin, 1.0);
}

// Each item its own secondary group, the region (the primary sort, with
// its duplicates suppressed) second on the line: wherever a page fills up,
// on a detail line or on either line of an item's total, the region's total
// comes once, after its last item, and holds the whole region.
TEST_F(PrinterRunTest, APageFullOnASecondaryTotalBreaksNoPrimaryGroup)
{
    listLayout();
    fields.Item(3).Left = 18; // the region
    fields.Item(4).Left = 0;  // the item
    fields.Item(4).SecondarySort = true;
    fields.Item(5).SubTotalFlag2 = true;
    options.CharsToChangeSecondary = 16;
    options.SpacesAfterPrimary = 0;
    addItems(QStringLiteral("East"), 60);
    addItems(QStringLiteral("West"), 30);
    engine->ProcessReport(QStringLiteral("P"));

    ASSERT_EQ(host.messages, QStringList{u"The report was printed to the file "_qs + pdf});
    const QStringList pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 4);
    const QString all = pages.join(QString());
    // An underline for each item, each region and the report.
    EXPECT_EQ(all.count(QStringLiteral("________")), 60 + 30 + 2 + 1);
    // 1 to 60 for East, 1 to 30 for West, and the two together.
    for (const QString &total : {u"1,830"_qs, u"465"_qs, u"2,295"_qs})
        EXPECT_EQ(all.count(QRegularExpression(u"(^|\\s)"_qs + total + u"\\n"_qs)), 1)
            << total.toStdString();
    // Every page but the first starts with its heading and shows the region
    // again on its first detail line.
    for (int i = 1; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(
            QRegularExpression(QStringLiteral("^\\s*Stock Report\\s+%1\\n").arg(i + 1))))
            << pages[i].toStdString();
        const QRegularExpressionMatch firstItem =
            QRegularExpression(QStringLiteral("\\n\\s*(East|West) item \\d\\d\\s+(\\S+)"))
                .match(pages[i]);
        if (firstItem.hasMatch()) {
            EXPECT_EQ(firstItem.captured(2), firstItem.captured(1)) << pages[i].toStdString();
        }
    }
}

TEST_F(PrinterRunTest, LabelSheetsHoldSixLabelsEach)
{
    model::clssFields item = styledField(2, QStringLiteral("Item"), 0, 0, 20);
    item.PrimarySort = true;
    fields.Add(item);
    fields.Add(styledField(1, QStringLiteral("Region"), 1, 0, 10));
    fields.Item(1).Index = 1;
    fields.Item(2).Index = 2;
    options.IsLabelReport = true;
    // The sheet is three labels across and two down, so eight records fill one sheet and put two
    // on the next.
    options.LabelGeometry = {2.5f, 1.0f, 3, 2, 0.125f, 0.25f, 0.5f, 0.25f};
    addItems(QStringLiteral("North"), 8);
    engine->ProcessReport(QStringLiteral("P"));

    ASSERT_EQ(pdfPageCount(pdf), 2);
    const QStringList pages = pdfPages(pdf);
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("North item %1").arg(i, 2, 10, QChar(u'0'));
        EXPECT_TRUE(pages[i <= 6 ? 0 : 1].contains(name)) << name.toStdString();
    }
    // Cells: three across the sheet, the second row one label height and
    // gap (1.25 inches, 90 points) below the first.
    const auto first = pdfWords(pdf, QStringLiteral("01"));
    const auto second = pdfWords(pdf, QStringLiteral("02"));
    const auto fourth = pdfWords(pdf, QStringLiteral("04"));
    const auto seventh = pdfWords(pdf, QStringLiteral("07"));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    ASSERT_EQ(fourth.size(), 1);
    ASSERT_EQ(seventh.size(), 1);
    // A label is 2.5 inches wide with a gap of 0.125, so the next one starts 2.625 * 72 = 189
    // points to the right.
    EXPECT_NEAR(second[0].xMin - first[0].xMin, 2.625 * 72, 1.0);
    EXPECT_NEAR(fourth[0].yMin - first[0].yMin, 1.25 * 72, 1.0);
    EXPECT_NEAR(fourth[0].xMin, first[0].xMin, 1.0);
    // The seventh label starts the second sheet, at the height the first label has on sheet one.
    EXPECT_EQ(seventh[0].page, 2);
    EXPECT_NEAR(seventh[0].yMin, first[0].yMin, 1.0);
}

TEST_F(PrinterRunTest, AnUnwritablePdfIsShownNotReportedAsPrinted)
{
    listLayout();
    addItems(QStringLiteral("East"), 3);
    gui::printerPage().setOutputFileName(dir.filePath(QStringLiteral("missing/folder/r.pdf")));
    engine->ProcessReport(QStringLiteral("P"));
    // One message alone: the error takes the place of the notice that the report was printed.
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(QStringLiteral("Printer error")))
        << host.messages[0].toStdString();
}

// A PDF that cannot be written whole leaves the earlier PDF of that name as
// it was and is not reported as printed; the limit trips at the first write
// of the document and in the middle of its pages.
TEST_F(PrinterRunTest, AFullDiskKeepsTheEarlierPdf)
{
    listLayout();
    for (int region = 0; region < 6; ++region)
        addItems(QStringLiteral("R%1").arg(region), 50);
    const QByteArray earlier = "%PDF the earlier report";
    for (const rlim_t limit : {1000, 8000}) {
        SCOPED_TRACE(limit);
        host.messages.clear();
        {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        {
            const testsupport::FileSizeLimit full(limit);
            engine->ProcessReport(QStringLiteral("P"));
        }
        QFile kept(pdf);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), earlier);
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("Disk full")});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("report.mdb"), QStringLiteral("report.pdf")}));
    }
    host.messages.clear();
    engine->ProcessReport(QStringLiteral("P"));
    EXPECT_EQ(host.messages, QStringList{u"The report was printed to the file "_qs + pdf});
    EXPECT_GT(QFileInfo(pdf).size(), 8000);
}

TEST_F(PrinterRunTest, AFontThePrinterLacksIsReplacedInTheLayout)
{
    listLayout();
    fields.Item(4).FontName = QStringLiteral("No Such Face");
    // Outer blanks and letter case do not keep a name from matching a font, and a name that
    // matches is left as written.
    fields.Item(3).FontName = QStringLiteral(" arial ");
    addItems(QStringLiteral("East"), 2);
    engine->ProcessReport(QStringLiteral("P"));
    // The run changes the layout's own field, so the replacement is still there afterwards.
    EXPECT_EQ(fields.Item(4).FontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(fields.Item(3).FontName, QStringLiteral(" arial "));
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace

namespace {

// A printer that keeps what is printed where: lines of 240 twips, characters
// of 120, and a page as high as the test says.
class FakePrinter : public report::PrintSurface {
public:
    struct Printed {
        int page;
        double x, y;
        QString text;
    };
    // 15840 twips are 11 inches at 1440 to the inch, or 66 lines of 240.
    double height = 15840;
    int page = 1;
    QList<Printed> printed;

    QString prepareTarget() override { return {}; }
    void setOrientation(int) override {}
    void setPaperSize(int) override {}
    void setFontTransparent(bool) override {}
    void setFontName(const QString &) override {}
    void setFontSize(double) override {}
    void setFontBold(bool) override {}
    void setFontItalic(bool) override {}
    void setFontUnderline(bool) override {}
    void setForeColor(long) override {}
    double CurrentX() const override { return m_x; }
    void setCurrentX(double twips) override { m_x = twips; }
    double CurrentY() const override { return m_y; }
    void setCurrentY(double twips) override { m_y = twips; }
    double pageHeight() const override { return height; }
    double TextWidth(const QString &text) const override { return 120.0 * text.size(); }
    double TextHeight(const QString &) const override { return 240; }
    // Blank text is not recorded but still moves the cursor down a line. Text is stored trimmed
    // while x stays the start of the untrimmed text, so leading blanks would make the two
    // disagree.
    void Print(const QString &text) override
    {
        if (!text.trimmed().isEmpty())
            printed.append({page, m_x, m_y, text.trimmed()});
        m_x = 0;
        m_y += 240;
    }
    void FilledBox(double, double, double, double, long) override {}
    void NewPage() override
    {
        ++page;
        m_x = m_y = 0;
    }
    bool EndDoc() override { return !printed.isEmpty(); }
    // Knows Arial alone, whatever its letter case or outer blanks, so tests on this printer do not
    // hinge on the fonts installed.
    bool hasFont(const QString &name) const override
    {
        return name.trimmed().compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0;
    }

    // Compares the whole trimmed text, so 10 is not counted within 110.
    int count(const QString &text) const
    {
        int n = 0;
        for (const Printed &p : printed)
            n += p.text == text;
        return n;
    }

private:
    double m_x = 0, m_y = 0;
};

// Hands the engine the fake instead of the program's printer, so page breaks and positions can be
// read from memory.
class FakePrinterHost : public TestRunHost {
public:
    FakePrinter fake;
    report::PrintSurface &printer() override { return fake; }
};

class PrinterPageTest : public PrinterRunTest {
public:
    FakePrinterHost fakeHost;

    void SetUp() override
    {
        PrinterRunTest::SetUp();
        listLayout();
        // The base set-up has already made an engine for the other host; this one replaces it over
        // the same layout, so messages have to be read from fakeHost.
        engine = std::make_unique<ReportEngine>(fakeHost, layout);
    }
};

// Whatever line the page fills up at, each total prints its total: on the
// new page a suppressed duplicate is shown again only in a detail line.
TEST_F(PrinterPageTest, ATotalLineOnANewPagePrintsItsTotal)
{
    // The quantity first on its line, so that its total line starts with it.
    model::clssFields &quantity = fields.Item(5);
    quantity.SuppressDuplicate = true;
    quantity.Left = 0;
    fields.Item(3).Left = 10;
    fields.Item(4).Left = 18;
    // All three quantities are 5, so after the first they are duplicates. East totals 10 and the
    // report 15, values no detail line holds, so count() finds the totals alone.
    run(QStringLiteral("INSERT INTO Stock VALUES ('East', 'a', 5)"));
    run(QStringLiteral("INSERT INTO Stock VALUES ('East', 'b', 5)"));
    run(QStringLiteral("INSERT INTO Stock VALUES ('West', 'c', 5)"));
    // The step is half a line of 240, so over 31 heights, from 5 to 20 lines, the page break moves
    // through the report.
    for (double height = 1200; height <= 4800; height += 120) {
        SCOPED_TRACE(height);
        // A new printer drops the previous round's texts and sets the page back to 1; the engine
        // is used again as it is.
        fakeHost.fake = FakePrinter();
        fakeHost.fake.height = height;
        engine->ProcessReport(QStringLiteral("P"));
        EXPECT_EQ(fakeHost.fake.count(QStringLiteral("10")), 1);
        EXPECT_EQ(fakeHost.fake.count(QStringLiteral("15")), 1);
        EXPECT_EQ(fakeHost.messages.size(), 0) << fakeHost.messages.join(u'|').toStdString();
    }
}

// The same wherever the page fills up: each item's total, each region's
// and the report's, once, whatever line the page ends on.
TEST_F(PrinterPageTest, APageFullOnAnyLineKeepsTheGroupsWhole)
{
    fields.Item(3).Left = 18; // the region, second on its line
    fields.Item(4).Left = 0;
    fields.Item(4).SecondarySort = true;
    fields.Item(5).SubTotalFlag2 = true;
    options.CharsToChangeSecondary = 16;
    addItems(QStringLiteral("East"), 5);
    addItems(QStringLiteral("West"), 4);
    const auto totals = [](const FakePrinter &p, const QString &text) {
        int n = 0;
        for (const FakePrinter::Printed &x : p.printed)
            n += x.text == text && x.x < 38 * 120; // not the page number
        return n;
    };
    for (double height = 1440; height <= 4800; height += 120) {
        SCOPED_TRACE(height);
        fakeHost.fake = FakePrinter();
        fakeHost.fake.height = height;
        engine->ProcessReport(QStringLiteral("P"));
        EXPECT_EQ(fakeHost.fake.count(QStringLiteral("________")), 5 + 4 + 2 + 1);
        EXPECT_EQ(totals(fakeHost.fake, QStringLiteral("15")), 1); // East
        EXPECT_EQ(totals(fakeHost.fake, QStringLiteral("10")), 1); // West
        EXPECT_EQ(totals(fakeHost.fake, QStringLiteral("25")), 1);
    }
}

// A page heading on every page, right-aligned values ending at their
// field's right edge.
TEST_F(PrinterPageTest, EveryPageStartsWithItsHeading)
{
    addItems(QStringLiteral("East"), 30);
    fakeHost.fake.height = 15840 / 2;
    engine->ProcessReport(QStringLiteral("P"));
    const FakePrinter &p = fakeHost.fake;
    ASSERT_GT(p.page, 1);
    for (int page = 1; page <= p.page; ++page) {
        const auto first =
            std::find_if(p.printed.begin(), p.printed.end(),
                         [&](const FakePrinter::Printed &x) { return x.page == page; });
        ASSERT_NE(first, p.printed.end());
        EXPECT_EQ(first->text, QStringLiteral("Stock Report"));
        EXPECT_EQ(first->y, 0);
    }
    for (const FakePrinter::Printed &x : p.printed) {
        if (x.text == QStringLiteral("30")) {
            EXPECT_EQ(x.x + 2 * 120, 38 * 120); // ends at column 38
        }
    }
}

} // namespace

namespace {

const QString offThePrintedPage =
    QStringLiteral("The page heading reaches down to line %1, where the first detail line "
                   "starts, but on the printer's page no detail line fits below it. Move the "
                   "data fields, and the page heading texts and special fields above them, "
                   "higher up the page.");

// A page that holds the heading but not a detail line below it, and one
// whose heading itself runs past its foot: each is refused before anything
// is printed. A page one line taller prints: a field needs the room of two
// lines below its top.
TEST_F(PrinterPageTest, AHeadingThatLeavesThePageNoDetailLineIsRefused)
{
    addItems(QStringLiteral("East"), 3);
    struct Case {
        double height;
        float pageNumberTop; // the page number's line, in the heading band
        int firstDetailLine;
    };
    for (const Case &c : {Case{720, 0, 3}, Case{1200, 10, 13}}) {
        SCOPED_TRACE(c.height);
        fields.Item(2).Top = c.pageNumberTop;
        for (int i = 3; i <= 5; ++i)
            fields.Item(i).Top = float(c.firstDetailLine - 1);
        fakeHost.messages.clear();
        fakeHost.fake = FakePrinter();
        fakeHost.fake.height = c.height;
        engine->ProcessReport(QStringLiteral("P"));
        EXPECT_EQ(fakeHost.messages, QStringList{offThePrintedPage.arg(c.firstDetailLine)});
        EXPECT_TRUE(fakeHost.fake.printed.isEmpty());
        EXPECT_EQ(fakeHost.fake.page, 1);
    }
    fields.Item(2).Top = 0;
    for (int i = 3; i <= 5; ++i)
        fields.Item(i).Top = 2;
    fakeHost.messages.clear();
    fakeHost.fake = FakePrinter();
    fakeHost.fake.height = 960;
    engine->ProcessReport(QStringLiteral("P"));
    EXPECT_TRUE(fakeHost.messages.isEmpty()) << fakeHost.messages.join(u'|').toStdString();
    EXPECT_EQ(fakeHost.fake.count(QStringLiteral("East item 03")), 1);
    EXPECT_EQ(fakeHost.fake.count(QStringLiteral("Stock Report")), fakeHost.fake.page);
}

// One data field on line 59, which the page heading steps down to: on a
// landscape Letter page, 8.5 inches high less its margins, no detail line
// fits below it, and no file is written.
TEST_F(PrinterRunTest, ADetailLineBelowThePrintedPageWritesNoFile)
{
    options.PageOrientation = 0;
    options.PaperSize = 1;
    model::clssFields region = styledField(1, QStringLiteral("Region"), 58, 0, 15);
    region.FontName = QStringLiteral("Times New Roman"); // as a layout file's field line gives
    region.PrimarySort = true;
    fields.Add(region);
    addItems(QStringLiteral("East"), 3);
    engine->ProcessReport(QStringLiteral("P"));
    EXPECT_EQ(host.messages, QStringList{offThePrintedPage.arg(59)});
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
