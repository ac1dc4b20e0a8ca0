#include "gui/printer.h"
#include "gui/printerfonts.h"
#include "gui/printerpage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/error_number.h"
#include "support/pdftext.h"

namespace {

using testsupport::errorOf;

using testsupport::pdfPageCount;
using testsupport::pdfPages;
using testsupport::pdfWordAt;
using testsupport::runTool;

// The first page drawn at 72 dots an inch, so a point is a pixel.
QImage firstPageImage(const QString &pdf)
{
    const QString base = pdf + QStringLiteral("-image");
    // With -singlefile, pdftoppm draws one page and adds no page number to the name, so the image
    // is found at base plus .png. If the tool writes nothing, the returned image is null, which
    // callers check before reading pixels.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// SetUp names the output file before a test prints, so printing has a target on a machine with no
// printer. TearDown runs while page, device and dir still exist.
class PrinterPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        page.setOutputFileName(pdf);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own EndDoc, so a document can still be
        // open here.
        if (page.documentOpen())
            page.EndDoc();
    }

    void printAt(double x, double y, const QString &text)
    {
        // Print leaves the position at the start of the next line, so both coordinates are set
        // anew for each text.
        page.setCurrentX(x);
        page.setCurrentY(y);
        page.Print(text);
    }

    // Members are destroyed in reverse order: the page goes before the device it refers to, and
    // the folder with the PDF goes last.
    QTemporaryDir dir;
    QString pdf;
    gui::Printer device;
    gui::PrinterPage page{device};
};

TEST_F(PrinterPageTest, TextsLandOnTheirPagesInOrder)
{
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(12);
    printAt(1440, 1440, QStringLiteral("ALPHA"));
    printAt(7200, 1440, QStringLiteral("BRAVO"));
    printAt(1440, 2880, QStringLiteral("CHARLIE"));
    page.NewPage();
    EXPECT_EQ(page.Page(), 2);
    printAt(1440, 1440, QStringLiteral("DELTA"));
    page.EndDoc();

    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QStringList pages = pdfPages(pdf);
    // The at() calls below need both pages to be there, so a wrong count ends the test here.
    ASSERT_EQ(pages.size(), 2);
    const QString &first = pages.at(0);
    // Positions in twips arrive on paper to the point (20 twips a point).
    const QPointF alpha = pdfWordAt(pdf, QStringLiteral("ALPHA"));
    const QPointF bravo = pdfWordAt(pdf, QStringLiteral("BRAVO"));
    const QPointF charlie = pdfWordAt(pdf, QStringLiteral("CHARLIE"));
    // Comparing distances between words cancels whatever offset the paper's margin gives them all.
    // Here 5760 twips must come out as 288 points, and the 1440 twips down to CHARLIE as 72.
    EXPECT_NEAR(bravo.x() - alpha.x(), (7200 - 1440) / 20.0, 1);
    EXPECT_NEAR(bravo.y(), alpha.y(), 0.5);
    EXPECT_NEAR(charlie.x(), alpha.x(), 0.5);
    EXPECT_NEAR(charlie.y() - alpha.y(), (2880 - 1440) / 20.0, 1);
    EXPECT_TRUE(first.split(QLatin1Char('\n'))
                    .filter(QStringLiteral("ALPHA"))
                    .value(0)
                    .contains(QStringLiteral("BRAVO")));
    // A line further down comes later in the text.
    EXPECT_GT(first.indexOf(QStringLiteral("CHARLIE")), first.indexOf(QStringLiteral("BRAVO")));
    EXPECT_FALSE(first.contains(QStringLiteral("DELTA")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("DELTA")));
    EXPECT_FALSE(pages.at(1).contains(QStringLiteral("ALPHA")));
}

TEST_F(PrinterPageTest, PrintMovesToTheStartOfTheNextLine)
{
    page.setFontSize(10);
    // Measured with the font that the prints below use; another size set in between would make the
    // expected positions wrong.
    const double height = page.TextHeight(QStringLiteral("X"));
    printAt(2000, 3000, QStringLiteral("ONE"));
    EXPECT_DOUBLE_EQ(page.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(page.CurrentY(), 3000 + height);
    // An empty Print still takes up one line, which brings the position to two heights below 3000.
    // The two-line text that follows adds two more, which makes four.
    page.Print();
    EXPECT_DOUBLE_EQ(page.CurrentY(), 3000 + 2 * height);
    // Each line of a text of several lines takes a line of its own.
    page.Print(QStringLiteral("TWO\r\nTHREE"));
    EXPECT_DOUBLE_EQ(page.CurrentY(), 3000 + 4 * height);
    page.EndDoc();

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages.at(0).split(QLatin1Char('\n'));
    // QStringList::indexOf matches a pattern against the whole entry, so the .* on either side
    // lets the word stand anywhere in its line. A missing word gives -1.
    const int one = lines.indexOf(QRegularExpression(QStringLiteral(".*ONE.*")));
    const int two = lines.indexOf(QRegularExpression(QStringLiteral(".*TWO.*")));
    const int three = lines.indexOf(QRegularExpression(QStringLiteral(".*THREE.*")));
    EXPECT_GE(one, 0);
    EXPECT_GT(two, one + 1); // the empty line stays between them
    EXPECT_GT(three, two);
}

TEST_F(PrinterPageTest, ALineBelowTheLastOnThePageGoesToANewPage)
{
    page.setFontSize(10);
    printAt(1440, 0, QStringLiteral("TOP"));
    // Only half a line's height is left above the bottom edge, so a whole line no longer fits.
    page.setCurrentY(page.ScaleHeight() - page.TextHeight(QStringLiteral("X")) / 2);
    page.Print(QStringLiteral("OVERFLOW"));
    EXPECT_EQ(page.Page(), 2);
    page.EndDoc();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("OVERFLOW")));
}

TEST_F(PrinterPageTest, MeasuresGrowWithTextAndSize)
{
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(12);
    const double x = page.TextWidth(QStringLiteral("X"));
    const double h = page.TextHeight(QStringLiteral("X"));
    // A 12-point face is a little over 240 twips from top to bottom.
    EXPECT_GT(h, 240);
    EXPECT_LT(h, 360);
    EXPECT_GT(x, 100);
    EXPECT_NEAR(page.TextWidth(QStringLiteral("XXXX")), 4 * x, 2);
    EXPECT_GT(page.TextWidth(QStringLiteral("W")), page.TextWidth(QStringLiteral("i")));
    EXPECT_DOUBLE_EQ(page.TextWidth(QString()), 0);
    EXPECT_DOUBLE_EQ(page.TextHeight(QStringLiteral("A\r\nB")), 2 * h);
    EXPECT_DOUBLE_EQ(page.TextWidth(QStringLiteral("XX\r\nX")),
                     page.TextWidth(QStringLiteral("XX")));

    page.setFontSize(24);
    EXPECT_NEAR(page.TextHeight(QStringLiteral("X")), 2 * h, 4);
    EXPECT_NEAR(page.TextWidth(QStringLiteral("X")), 2 * x, 4);

    page.setFontSize(12);
    page.setFontBold(true);
    const double bold = page.TextWidth(QStringLiteral("MMMM"));
    page.setFontBold(false);
    EXPECT_GT(bold, page.TextWidth(QStringLiteral("MMMM")));
    // The run hands over names upper-cased and padded; they pick the same face.
    page.setFontName(QStringLiteral("  TIMES NEW ROMAN "));
    const QString face = QFontInfo(page.font()).family();
    const double upper = page.TextWidth(QStringLiteral("Marlowick"));
    page.setFontName(QStringLiteral("Times New Roman"));
    EXPECT_EQ(face, QFontInfo(page.font()).family());
    EXPECT_DOUBLE_EQ(upper, page.TextWidth(QStringLiteral("Marlowick")));
    EXPECT_EQ(page.FontCount(), gui::printerFontCount());
    // Widths are the face's design widths, with its kerning: 8958 units of
    // 2048 an em for " TAPE-5M".
    page.setFontSize(8);
    EXPECT_NEAR(page.TextWidth(QStringLiteral(" TAPE-5M")), 8958 * 160.0 / 2048, 0.5);
    // Measuring draws nothing.
    EXPECT_FALSE(page.documentOpen());
}

TEST_F(PrinterPageTest, FontSizeOutsideItsRangeIsRefused)
{
    // A known size is set first, so that each refusal can be seen to leave it as it was.
    page.setFontSize(9);
    for (double bad : {0.0, -1.0, 5000.0}) {
        EXPECT_EQ(errorOf([&] { page.setFontSize(bad); }), 380) << bad;
        EXPECT_DOUBLE_EQ(page.FontSize(), 9);
    }
    EXPECT_EQ(errorOf([&] { page.setFontSize(10.5); }), 0);
    EXPECT_DOUBLE_EQ(page.FontSize(), 10.5);
}

TEST_F(PrinterPageTest, LineFormsDrawAndMoveThePosition)
{
    struct Case {
        gui::LineForm form;
        double x1, y1, x2, y2;
    };
    const std::vector<Case> cases = {
        {gui::LineForm::Line, 720, 720, 5000, 720},
        {gui::LineForm::Box, 720, 1000, 5000, 1240},
        {gui::LineForm::FilledBox, 720, 1500, 5000, 1740},
        // Corners given the other way round.
        {gui::LineForm::FilledBox, 5000, 2240, 720, 2000},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(errorOf([&] { page.Line(c.x1, c.y1, c.x2, c.y2, 0x00FFFF, c.form); }), 0);
        // The position ends at the second point as given, not at the lower right corner: the last
        // case leaves it at 720, 2000, the upper left of its box.
        EXPECT_DOUBLE_EQ(page.CurrentX(), c.x2);
        EXPECT_DOUBLE_EQ(page.CurrentY(), c.y2);
    }
    // Text over a filled box stays readable.
    page.setFontTransparent(true);
    printAt(800, 1500, QStringLiteral("OVERBOX"));
    page.EndDoc();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(pdfPages(pdf).value(0).contains(QStringLiteral("OVERBOX")));
}

TEST_F(PrinterPageTest, ColoursAndTransparencyReachThePaper)
{
    // Colours hold red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
    // order.
    constexpr long red = 0x0000FF, blue = 0xFF0000;
    // This word marks where position 0, 0 falls on the paper; the pixel lookups below count from
    // it.
    printAt(0, 0, QStringLiteral("ORIGIN"));
    // The box is drawn before the texts, since what is drawn later covers what is already there.
    page.Line(1440, 1440, 7200, 2880, red, gui::LineForm::FilledBox);
    // An opaque text clears its own extent, blanks included; a transparent
    // one leaves the box showing between its letters.
    page.setFontSize(12);
    page.setFontTransparent(false);
    printAt(1440, 1440, QStringLiteral("          ."));
    page.setFontTransparent(true);
    printAt(1440, 2160, QStringLiteral("          ."));
    page.setFontSize(72);
    page.setFontBold(true);
    page.setForeColor(blue);
    printAt(1440, 4320, QStringLiteral("MMM"));
    page.EndDoc();

    const QImage image = firstPageImage(pdf);
    ASSERT_FALSE(image.isNull());
    const QPointF origin = pdfWordAt(pdf, QStringLiteral("ORIGIN"));
    auto pixel = [&](double x, double y) {
        // Twenty twips make a point, and a point is one pixel in this image: 3000, 2600 is read
        // 150 pixels right of and 130 below the origin.
        return image.pixelColor(int(origin.x() + x / 20.0), int(origin.y() + y / 20.0));
    };
    EXPECT_EQ(pixel(3000, 2600), QColor(Qt::red)) << "box away from the texts";
    // This spot lies 160 twips right of and 100 below the start of the opaque text, so among its
    // leading blanks. The next check takes the same spot in the transparent text, 720 twips
    // further down.
    EXPECT_EQ(pixel(1600, 1540), QColor(Qt::white)) << "behind the opaque blanks";
    EXPECT_EQ(pixel(1600, 2260), QColor(Qt::red)) << "behind the transparent blanks";
    int bluePixels = 0;
    // Steps of 20 twips visit each pixel once, 72 rows of 200. Only pure blue counts, so blended
    // pixels at the letters' edges are left out.
    for (int y = 4320; y < 4320 + 1440; y += 20)
        for (int x = 1440; x < 1440 + 4000; x += 20)
            bluePixels += pixel(x, y) == QColor(Qt::blue);
    EXPECT_GT(bluePixels, 100);
}

// The printer's drawing engine outlives a document; a colour left by the
// last text of one document must not reach the next.
TEST_F(PrinterPageTest, ANewDocumentStartsInItsOwnColour)
{
    constexpr long blue = 0xFF0000;
    page.setFontSize(72);
    page.setForeColor(blue);
    printAt(1440, 1440, QStringLiteral("MMM"));
    page.EndDoc();
    page.setForeColor(0);
    // The output name has not changed, so the image below is taken from this second document.
    printAt(0, 0, QStringLiteral("ORIGIN"));
    printAt(1440, 1440, QStringLiteral("MMM"));
    page.EndDoc();

    const QImage image = firstPageImage(pdf);
    ASSERT_FALSE(image.isNull());
    const QPointF origin = pdfWordAt(pdf, QStringLiteral("ORIGIN"));
    int black = 0, blueish = 0;
    for (int y = 1440; y < 2880; y += 20)
        for (int x = 1440; x < 5440; x += 20) {
            const QColor c =
                image.pixelColor(int(origin.x() + x / 20.0), int(origin.y() + y / 20.0));
            black += c == QColor(Qt::black);
            // Blended edges of black letters are grey, with equal red and blue, and do not count.
            // A half-covered blue edge such as 127, 127, 255 does, since 255 is more than 167.
            blueish += c.blue() > c.red() + 40;
        }
    EXPECT_GT(black, 100);
    EXPECT_EQ(blueish, 0);
}

TEST_F(PrinterPageTest, EndDocWithoutAPageWritesNothing)
{
    // Setting the position does not open a document, yet EndDoc still puts it back to 0, 0.
    page.setCurrentX(500);
    page.setCurrentY(700);
    page.EndDoc();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_DOUBLE_EQ(page.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(page.CurrentY(), 0);
    EXPECT_EQ(page.Page(), 1);
}

TEST_F(PrinterPageTest, EachEndDocClosesOneDocument)
{
    printAt(1440, 1440, QStringLiteral("FIRSTDOC"));
    page.NewPage();
    printAt(1440, 1440, QStringLiteral("FIRSTDOCPAGETWO"));
    page.EndDoc();
    EXPECT_EQ(page.Page(), 1);
    EXPECT_EQ(pdfPageCount(pdf), 2);

    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    page.setOutputFileName(second);
    printAt(1440, 1440, QStringLiteral("SECONDDOC"));
    page.EndDoc();
    EXPECT_EQ(pdfPageCount(second), 1);
    EXPECT_TRUE(pdfPages(second).value(0).contains(QStringLiteral("SECONDDOC")));
    // The first file is counted again to see that the second document left it alone.
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(PrinterPageTest, NewPageFirstLeavesABlankFirstPage)
{
    // Unlike EndDoc, NewPage opens a document when none is open, and the page it leaves behind
    // counts as the first.
    page.NewPage();
    printAt(1440, 1440, QStringLiteral("AFTERBLANK"));
    page.EndDoc();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.at(0).trimmed().isEmpty());
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("AFTERBLANK")));
}

TEST_F(PrinterPageTest, PageHeightFollowsOrientation)
{
    device.setPaperSize(1); // Letter
    device.setOrientation(gui::vbPRORPortrait);
    const double portrait = page.ScaleHeight();
    // Letter is 11 inches high; the printable part is a little less.
    EXPECT_LE(portrait, 11 * 1440 + 1);
    EXPECT_GT(portrait, 9 * 1440);
    // The page was built before these settings changed, so its measures must come from the device
    // at each call.
    device.setOrientation(gui::vbPRORLandscape);
    EXPECT_LT(page.ScaleHeight(), portrait);
    EXPECT_GT(page.ScaleWidth(), page.ScaleHeight());
}

TEST(PrinterPageWithoutTarget, PrintingWithNowhereToPrintIsAnError)
{
    // With a printer installed, Print would have somewhere to go and no error would be raised.
    if (gui::Printer::exists())
        GTEST_SKIP() << "a printer is installed";
    gui::Printer device;
    gui::PrinterPage page(device);
    EXPECT_EQ(errorOf([&] { page.Print(QStringLiteral("LOST")); }), 482);
    EXPECT_FALSE(page.documentOpen());
    // The failed Print left no document open, so there is nothing to close and no error to raise.
    EXPECT_EQ(errorOf([&] { page.EndDoc(); }), 0);
}

} // namespace
