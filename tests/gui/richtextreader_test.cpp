#include "gui/richtext/richtextloader.h"
#include "gui/richtext/richtextreader.h"

#include "support/tempfolder.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>
#include <random>

namespace {

// The prologue the report writer puts before every report: the font table,
// the sixteen colours, the style sheet and the information group (which holds
// the paper size and a \deftab of its own) and the numbering groups.
const QByteArray Prologue =
    "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f1\\fcharset0\\fprq2 Arial;}"
    "{\\f2\\fcharset0\\fprq2 Times New Roman;}{\\f3\\fcharset0\\fprq2 Courier New;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red0\\green128\\blue0;"
    "\\red0\\green128\\blue128;\\red128\\green0\\blue0;\\red128\\green0\\blue128;"
    "\\red128\\green128\\blue0;\\red192\\green192\\blue192;\\red128\\green128\\blue128;\r\n"
    "\\red0\\green0\\blue255;\\red0\\green255\\blue0;\\red0\\green255\\blue255;"
    "\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red255\\green255\\blue0;"
    "\\red255\\green255\\blue255;}\r\n"
    "{\\stylesheet{\\f4\\fs20 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}}"
    "{\\info{\\author Marlowick}{\\creatim\\yr2024\\mo3\\dy5\\hr09\\min30}{\\version1}"
    "{\\edmins3}{\\nofpages0}{\\nofwords0}{\\deftab15000}\r\n"
    "{\\nofchars0}{\\vern49203}\\paperw12240 \\paperh15840 \\margl720 \\margr720 \\margt720 "
    "\\margb720}\\widowctrl\\ftnbj\\aenddoc\\formshade \\fet0\\sectd \\linex0\\endnhere "
    "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
    "{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}\r\n"
    "{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
    "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}\r\n";

QByteArray document(const QByteArray &body)
{
    return Prologue + body + "\\par}\r\n";
}

// A report grouped by category: the page heading, two blank rows, then each
// group's name and its records, one field group after another.
const QByteArray GroupedReport = document(
    "{\\f2\\fs28\\cf1\\cb16\\b Stock Report\\tab\\tab\\tab\\tab}{\\f1\\fs20\\cf1\\cb16\\i Page "
    "1}\r\n"
    " \\par\r\n"
    " \\par\r\n"
    "{\\f1\\fs20\\cf13\\cb16\\ul Hand Tools}\\par\r\n"
    "{\\f1\\fs20\\cf1\\cb16 Claw hammer \\tab\\tab}{\\f1\\fs20\\cf1\\cb16 HT-100 \\tab}"
    "{\\f3\\fs20\\cf1\\cb16 12.50}\\par\r\n"
    "{\\f1\\fs20\\cf1\\cb16 Hand saw \\tab\\tab}{\\f1\\fs20\\cf1\\cb16 HT-200 \\tab}"
    "{\\f3\\fs20\\cf1\\cb16 19.95}\\par\r\n"
    "\\par\r\n"
    "{\\f1\\fs20\\cf13\\cb16\\ul Garden}\\par\r\n"
    "{\\f1\\fs20\\cf1\\cb16 Rake \\tab\\tab\\tab}{\\f1\\fs20\\cf1\\cb16 GA-300 \\tab}"
    "{\\f3\\fs20\\cf1\\cb16 8.75}\\par\r\n");

QString plainText(const QByteArray &bytes)
{
    QTextDocument doc;
    QString error;
    EXPECT_TRUE(gui::readRichText(bytes, doc, &error)) << error.toStdString();
    return doc.toPlainText();
}

// The format of the text where `text` starts.
QTextCharFormat formatAt(const QTextDocument &doc, const QString &text)
{
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor at(found);
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

std::vector<QTextTable *> tablesOf(const QTextDocument &doc)
{
    std::vector<QTextTable *> tables;
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.push_back(table);
    return tables;
}

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

TEST(RichTextReader, GroupedReportGivesOneLinePerRecordWithTabsBetweenFields)
{
    EXPECT_EQ(plainText(GroupedReport), "Stock Report\t\t\t\tPage 1 \n"
                                        " \n"
                                        "Hand Tools\n"
                                        "Claw hammer \t\tHT-100 \t12.50\n"
                                        "Hand saw \t\tHT-200 \t19.95\n"
                                        "\n"
                                        "Garden\n"
                                        "Rake \t\t\tGA-300 \t8.75\n");
}

// The size a text is set in: type of whole pixels, its advances scaled to the
// exact size, at 15 twips a pixel.
double pointsOf(const QTextCharFormat &format)
{
    const double scale = format.fontLetterSpacingType() == QFont::PercentageSpacing &&
                                 format.hasProperty(QTextFormat::FontLetterSpacing)
                             ? format.fontLetterSpacing() / 100
                             : 1.0;
    return format.intProperty(QTextFormat::FontPixelSize) * scale * 15 / 20;
}

TEST(RichTextReader, FieldFormatsAreReadBackAndEndWithTheirGroup)
{
    QTextDocument doc;
    ASSERT_TRUE(gui::readRichText(GroupedReport, doc));

    const QTextCharFormat heading = formatAt(doc, "Stock Report");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_NEAR(pointsOf(heading), 14, 1e-3);

    const QTextCharFormat page = formatAt(doc, "Page 1");
    EXPECT_TRUE(page.fontItalic());
    EXPECT_NE(page.fontWeight(), QFont::Bold);
    EXPECT_EQ(page.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_NEAR(pointsOf(page), 10, 1e-3);

    const QTextCharFormat group = formatAt(doc, "Hand Tools");
    EXPECT_TRUE(group.fontUnderline());
    EXPECT_EQ(group.foreground().color(), QColor(255, 0, 0));
    // The white background every field gives is no background on the page.
    EXPECT_FALSE(group.hasProperty(QTextFormat::BackgroundBrush));

    const QTextCharFormat price = formatAt(doc, "12.50");
    EXPECT_EQ(price.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_FALSE(price.fontUnderline());
    EXPECT_EQ(price.foreground().color(), QColor(0, 0, 0));

    // The \deftab inside the information group is not the document's: the
    // fields were placed on half-inch stops, 48 pixels at 15 twips a pixel.
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48);
}

// The writer counted each field's tabs from its text's width on paper, the
// face's design widths (gui/textwidths.h), as a word processor lays it out.
// The preview lays the text out in the same widths, whatever whole pixels the
// screen's type comes in: "CU-8WAY" in 8-point Times is 705 twips, short of
// the stop at 720 (11-pixel screen type makes it 727), and "BOLT-M" in
// 10-point 730, past it (13-pixel type makes it 712).
TEST(RichTextReader, TextsKeepTheirWidthsOnPaperSoTabsLandAsThere)
{
    struct Case {
        QByteArray text;
        int halfPoints;
        double twips; // on paper
        double next;  // where the tab after it lands
    };
    const std::vector<Case> cases = {
        {"CU-8WAY", 16, 705.2, 720},
        {"BOLT-M", 20, 729.9, 1440},
        {"Hex bolt M6 x 25mm zinc", 16, 1693.1, 2160},
        {"Hex bolt M6 x 25mm zinc", 21, 2222.3, 2880},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(gui::readRichText(
            document("{\\f2\\fs" + QByteArray::number(c.halfPoints) + " " + c.text + "\\tab X}"),
            doc));
        const QTextBlock block = doc.find(QString::fromLatin1(c.text)).block();
        doc.documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineAt(0);
        EXPECT_NEAR(line.cursorToX(int(c.text.size())) * 15, c.twips, 3) << c.text.toStdString();
        EXPECT_NEAR(line.cursorToX(int(c.text.size()) + 1) * 15, c.next, 1) << c.text.toStdString();
    }
}

TEST(RichTextReader, ParagraphWordsHoldUntilTheNextPard)
{
    QTextDocument doc;
    ASSERT_TRUE(gui::readRichText("{\\rtf1\\deftab1440 \\pard\\tqr\\tx2880\\li720\\qc one\\par "
                                  "two\\par\\pard three}",
                                  doc));
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 96);
    for (const char *text : {"one", "two"}) {
        const QTextBlockFormat f = doc.find(text).block().blockFormat();
        ASSERT_EQ(f.tabPositions().size(), 1) << text;
        EXPECT_EQ(f.tabPositions()[0], QTextOption::Tab(192, QTextOption::RightTab)) << text;
        EXPECT_DOUBLE_EQ(f.leftMargin(), 48) << text;
        EXPECT_EQ(f.alignment(), Qt::AlignHCenter) << text;
    }
    const QTextBlockFormat plain = doc.find("three").block().blockFormat();
    EXPECT_TRUE(plain.tabPositions().isEmpty());
    EXPECT_DOUBLE_EQ(plain.leftMargin(), 0);
}

// A sheet of 3 x 2 labels, as the writer sends them: each row of labels is a
// table row, each label a cell of two lines, and the ninth label would start
// a new sheet.
QByteArray labelRow(bool nextRow)
{
    return QByteArray(nextRow ? "\\row " : "") +
           "\\trowd \\trgaph180\\trrh-1440\\trleft-180\\trkeep \\cellx3600\\cellx7200"
           "\\cellx10800.5 \\pard \\li198\\ri198\\widctlpar\\intbl \r\n";
}

QByteArray label(const QByteArray &name, const QByteArray &street)
{
    return "{\\tx0{\\f1\\fs20\\cf1\\cb16 " + name + "}\r\n \\par\r\n{\\f1\\fs20\\cf1\\cb16 " +
           street + "}}\\cell \r\n";
}

const QList<QByteArray> Names = {"Ann Archer", "Bob Baker",  "Cy Carter", "Di Dale",
                                 "Ed Evans",   "Flo Fisher", "Gus Grant", "Hal Hart"};

QByteArray labelSheets()
{
    QByteArray body = labelRow(false);
    for (int i = 0; i < Names.size(); ++i) {
        if (i == 3)
            body += labelRow(true);
        if (i == 6)
            body += "\\row\r\n {\\page}\r\n" + labelRow(false);
        body += label(Names[i], QByteArray::number(i + 1) + " Oak Lane");
    }
    // The close-out ends the last row of the second sheet.
    return Prologue + body + "\\row\r\n\\par}\r\n";
}

TEST(RichTextReader, LabelSheetsBecomeOneTablePerSheet)
{
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(gui::readRichText(labelSheets(), doc, &error)) << error.toStdString();
    const std::vector<QTextTable *> tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);

    QTextTable *first = tables[0];
    ASSERT_EQ(first->rows(), 2);
    ASSERT_EQ(first->columns(), 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cellText(first, i / 3, i % 3),
                  QString::fromLatin1(Names[i]) + QStringLiteral(" \n%1 Oak Lane").arg(i + 1));
    EXPECT_EQ(first->format().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    // Each width is the cell's right edge less the one before, the first's
    // less the row's left edge, at 15 twips a pixel.
    const QList<QTextLength> widths = first->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 3780 / 15.0));
    EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 3600 / 15.0));
    EXPECT_EQ(widths[2], QTextLength(QTextLength::FixedLength, 3601 / 15.0));
    // \trgaph is the room on either side of a cell's text.
    const QTextTableCellFormat cell = first->cellAt(1, 1).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(cell.leftPadding(), 12);
    EXPECT_DOUBLE_EQ(cell.rightPadding(), 12);
    EXPECT_DOUBLE_EQ(cell.topPadding(), 0);
    // The paragraph of a label keeps its indents and the cell's tab stop.
    const QTextBlockFormat line = first->cellAt(1, 2).firstCursorPosition().blockFormat();
    EXPECT_DOUBLE_EQ(line.leftMargin(), 198 / 15.0);
    EXPECT_DOUBLE_EQ(line.rightMargin(), 198 / 15.0);
    ASSERT_EQ(line.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(line.tabPositions()[0].position, 0);

    QTextTable *second = tables[1];
    EXPECT_EQ(second->format().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    ASSERT_EQ(second->rows(), 1);
    EXPECT_EQ(cellText(second, 0, 0), "Gus Grant \n7 Oak Lane");
    EXPECT_EQ(cellText(second, 0, 1), "Hal Hart \n8 Oak Lane");
    EXPECT_EQ(cellText(second, 0, 2), "");
    // Nothing shows between or after the sheets, nor the fraction of a cell's edge.
    QStringList lines = doc.toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QStringList expected;
    for (int i = 0; i < Names.size(); ++i)
        expected << QString::fromLatin1(Names[i] + ' ') << QStringLiteral("%1 Oak Lane").arg(i + 1);
    EXPECT_EQ(lines, expected);
}

// A row of labels is as tall as its \\trrh says (negative: exactly, positive:
// at least), not as its lines: the labels stand an inch apart, as on the
// sheet and on paper. A row whose lines need more room takes it.
TEST(RichTextReader, LabelRowsAreAsTallAsTheSheetSays)
{
    const auto rowTops = [](const QByteArray &rtf) {
        QTextDocument doc;
        EXPECT_TRUE(gui::readRichText(rtf, doc));
        const std::vector<QTextTable *> tables = tablesOf(doc);
        std::vector<double> tops;
        for (QTextTable *table : tables)
            for (int row = 0; row < table->rows(); ++row)
                tops.push_back(
                    doc.documentLayout()
                        ->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block())
                        .top() *
                    15);
        return tops;
    };
    const std::vector<double> sheet = rowTops(labelSheets());
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_NEAR(sheet[1] - sheet[0], 1440, 1);

    // At least 240 twips, for two lines of 10 points that need more.
    QByteArray low = labelSheets();
    low.replace("\\trrh-1440", "\\trrh240");
    const std::vector<double> lowTops = rowTops(low);
    ASSERT_EQ(lowTops.size(), 3u);
    EXPECT_GT(lowTops[1] - lowTops[0], 400);
    EXPECT_LT(lowTops[1] - lowTops[0], 600);
}

TEST(RichTextReader, PageBreakStartsTheNextPageWithTheLineAfterIt)
{
    const QByteArray twoPages = document("{\\f1\\fs20\\cf1\\cb16 Page 1}\r\n"
                                         " \\par\r\n"
                                         "{\\f1\\fs20\\cf1\\cb16 Alpha}\\par\r\n"
                                         " {\\page}\r\n"
                                         "{\\f1\\fs20\\cf1\\cb16 Page 2}\r\n"
                                         " \\par\r\n"
                                         "{\\f1\\fs20\\cf1\\cb16 Bravo}\\par\r\n");
    QTextDocument doc;
    ASSERT_TRUE(gui::readRichText(twoPages, doc));
    // The blank before the break is not a line of either page.
    EXPECT_EQ(doc.toPlainText(), "Page 1 \nAlpha\nPage 2 \nBravo\n");
    QStringList breaks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            breaks << b.text();
    EXPECT_EQ(breaks, QStringList{"Page 2 "});
}

TEST(RichTextReader, CharactersAndEscapes)
{
    struct Case {
        QByteArray rtf;
        QString text;
    };
    const std::vector<Case> cases = {
        {"Caf\\'e9 \\'80\\'96", u"Café €–"_qs},              // the code page, not Latin-1
        {"Caf\xe9", u"Café"_qs},                             // a byte of the code page as it stands
        {"P\\u345?\\u237 ?sek", u"Přísek"_qs},               // the fallback after \uN is skipped
        {"\\u-3913?", QString(QChar(0xF0B7))},               // N is a signed 16-bit number
        {"\\uc2\\u345\\'3f\\'3fx\\uc0\\u345 y", u"řxřy"_qs}, // \uc says how many to skip
        {"{\\uc2\\u345}ab", u"řab"_qs},                      // skipping stops at a brace
        {"a\\\\b\\{c\\}", u"a\\b{c}"_qs},
        {"\\b Bold\\b0  two", u"Bold two"_qs}, // one blank after a word is its delimiter
        {"one\r\ntwo\rthree\n", u"onetwothree"_qs},
        {"a\\tab b\tc", u"a\tb\tc"_qs},
        {"a\\~b\\line c", u"a\u00A0b\u2028c"_qs},
        {"\\fs-20 minus\\fs24.", u"minus."_qs}, // a fraction needs its digits
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        EXPECT_TRUE(gui::readRichText("{\\rtf1\\ansi " + c.rtf + "}", doc)) << c.rtf.constData();
        EXPECT_EQ(doc.toRawText(), c.text) << c.rtf.constData();
    }
}

TEST(RichTextReader, UnknownWordsAndSkippedGroupsShowNothing)
{
    const std::vector<QByteArray> cases = {
        "a\\foo12 b \\zzz c",
        "a{\\*\\unknown hidden {nested} text}b c",
        "a{\\*\\bkmkstart mark}b c",
        "a{\\info{\\title Title}{\\author Me}}b c",
        "{\\stylesheet{\\s1 Heading;}}a{\\header Head}b{\\footer Foot} c",
        "{\\field{\\*\\fldinst PAGE}{\\fldrslt a}}b c",
        "a{\\pict\\bin5 }}{{}}b c",
        "a\\trrh-177.12 b c",
    };
    for (const QByteArray &body : cases)
        EXPECT_EQ(plainText("{\\rtf1\\ansi " + body + "}"), "ab c") << body.constData();
}

TEST(RichTextReader, NotRichTextIsRefusedAndLeavesTheDocumentEmpty)
{
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("Plain text"), QByteArray("{\\rt"), QByteArray("{\\RTF1 x}"),
          QByteArray("<html><body>x</body></html>")}) {
        QTextDocument doc;
        doc.setPlainText("old");
        QString error;
        EXPECT_FALSE(gui::readRichText(bytes, doc, &error)) << bytes.constData();
        EXPECT_EQ(error, "This is not Rich Text: it does not begin with {\\rtf.");
        EXPECT_TRUE(doc.isEmpty());
    }
}

TEST(RichTextReader, DamagedTextSaysWhereAndKeepsWhatCouldBeRead)
{
    struct Case {
        QByteArray rtf;
        QString text;
        QString error;
    };
    const std::vector<Case> cases = {
        {"{\\rtf1 {\\b Bold}\r\n{\\i cut off", "Boldcut off",
         "the group opened at line 2, column 1 is not closed"},
        {"{\\rtf1 {\\b Bold}\\par\r\nrest", "Bold\nrest",
         "the group opened at line 1, column 1 is not closed"},
        {"{\\rtf1 {\\b one}} two}", "one two",
         "the document is closed at line 1, column 16, before the end of its text"},
        {"{\\rtf1 one\\par}\r\n}", "one", "the brace at line 2, column 1 closes no group"},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        QString error;
        EXPECT_FALSE(gui::readRichText(c.rtf, doc, &error)) << c.rtf.constData();
        EXPECT_EQ(doc.toPlainText(), c.text) << c.rtf.constData();
        EXPECT_EQ(error, "This Rich Text is damaged: " + c.error + ".") << error.toStdString();
    }
}

// Whether the first n bytes end inside a control word, which then reads as
// another word ("\\linex0" cut to "\\line").
bool cutsAWord(const QByteArray &bytes, qsizetype n)
{
    const auto inWord = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    };
    if (!inWord(bytes.at(n)))
        return false;
    qsizetype i = n;
    while (i > 0 && inWord(bytes.at(i - 1)))
        --i;
    return i < n && i > 0 && bytes.at(i - 1) == '\\';
}

// A window reads a long report a piece at a time: whatever the pieces, the
// document and any damage found are those of one reading of the whole.
TEST(RichTextReader, ReadingInPiecesGivesTheWholeReading)
{
    QTextDocument whole;
    ASSERT_TRUE(gui::readRichText(GroupedReport, whole));
    const QByteArray damaged = GroupedReport.left(GroupedReport.size() - 4);
    for (const qsizetype piece : {1, 7, 64, 1000}) {
        SCOPED_TRACE(piece);
        QTextDocument doc;
        gui::RichTextLoader loader(GroupedReport, doc);
        ASSERT_TRUE(loader.isRichText());
        int pieces = 1;
        while (!loader.readSome(piece))
            ++pieces;
        EXPECT_GT(pieces, piece < 1000 ? 2 : 1);
        QString detail;
        EXPECT_TRUE(loader.wasWhole(&detail)) << detail.toStdString();
        EXPECT_EQ(doc.toPlainText(), whole.toPlainText());
        EXPECT_EQ(doc.defaultTextOption().tabStopDistance(),
                  whole.defaultTextOption().tabStopDistance());
        EXPECT_EQ(formatAt(doc, "Garden").fontUnderline(), true);

        QTextDocument cut;
        gui::RichTextLoader cutLoader(damaged, cut);
        while (!cutLoader.readSome(piece)) {
        }
        EXPECT_FALSE(cutLoader.wasWhole(&detail));
        EXPECT_EQ(detail, "the group opened at line 1, column 1 is not closed");
    }
}

TEST(RichTextReader, ACutOffReportIsDamagedAndShowsItsBeginning)
{
    // Wherever the file ends, what was read is the report's text up to there.
    const QString whole = plainText(GroupedReport);
    const qsizetype end = GroupedReport.lastIndexOf('}');
    for (qsizetype n = GroupedReport.indexOf("{\\rtf") + 5; n < end; ++n) {
        QTextDocument doc;
        QString error;
        EXPECT_FALSE(gui::readRichText(GroupedReport.left(n), doc, &error)) << n;
        EXPECT_TRUE(error.endsWith(" is not closed.")) << n;
        if (!cutsAWord(GroupedReport, n)) {
            EXPECT_TRUE(whole.startsWith(doc.toPlainText()))
                << n << ": " << doc.toPlainText().toStdString();
        }
    }
}

TEST(RichTextReader, RandomDamageNeverStopsTheReader)
{
    // Bytes changed, added and cut out of a report of both kinds, from the
    // characters that matter most to the reader.
    const QByteArray whole = labelSheets() + GroupedReport;
    const QByteArray alphabet = "{}\\'abcdefgilnprstuwx0123456789- ;\r\n\xe9?*";
    std::mt19937 random(20240305);
    for (int i = 0; i < 500; ++i) {
        QByteArray bytes = whole;
        for (int changes = 1 + random() % 8; changes > 0; --changes) {
            const qsizetype at = random() % bytes.size();
            const char c = alphabet.at(random() % alphabet.size());
            switch (random() % 3) {
            case 0:
                bytes[at] = c;
                break;
            case 1:
                bytes.insert(at, c);
                break;
            default:
                bytes.remove(at, 1 + random() % 20);
                break;
            }
        }
        QTextDocument doc;
        QString error;
        if (!gui::readRichText(bytes, doc, &error)) {
            EXPECT_FALSE(error.isEmpty()) << i;
        }
    }
}

class RichTextFile : public testsupport::TempFolder {};

TEST_F(RichTextFile, ReadsAFileAndNamesTheFileItCannotRead)
{
    QTextDocument doc;
    QString error;
    writeBytes("DISPLY1.RTF", GroupedReport);
    EXPECT_TRUE(gui::loadRichTextFile(path("DISPLY1.RTF"), doc, &error));
    EXPECT_TRUE(doc.toPlainText().startsWith("Stock Report\t"));

    const QString missing = path("DISPLY2.RTF");
    EXPECT_FALSE(gui::loadRichTextFile(missing, doc, &error));
    EXPECT_EQ(error, "The file " + missing + " cannot be opened: No such file or directory.");
    EXPECT_TRUE(doc.isEmpty());

    writeBytes("REPORT.TXT", "Stock Report");
    EXPECT_FALSE(gui::loadRichTextFile(path("REPORT.TXT"), doc, &error));
    EXPECT_EQ(error, "The file " + path("REPORT.TXT") +
                         " is not Rich Text: it does not begin with {\\rtf.");

    writeBytes("CUT.RTF", GroupedReport.left(GroupedReport.indexOf("Hand saw")));
    EXPECT_FALSE(gui::loadRichTextFile(path("CUT.RTF"), doc, &error));
    EXPECT_TRUE(
        error.startsWith("The file " + path("CUT.RTF") + " is damaged: the group opened at"))
        << error.toStdString();
    EXPECT_TRUE(doc.toPlainText().contains("Claw hammer \t\tHT-100 \t12.50"));
}

} // namespace
