#include "report/richtext/richtextprologue.h"

#include "model/globals.h"
#include "runtime/dates.h"
#include "runtime/textfile.h"
#include "support/error_number.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using report::RichTextFonts;

model::collFields fieldsInFonts(const QStringList &fontNames)
{
    model::collFields fields;
    for (const QString &name : fontNames) {
        model::clssFields f;
        f.FontName = name;
        fields.Add(f);
    }
    return fields;
}

const QString FontTableStart = QStringLiteral("{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl");

TEST(RichTextFontTable, CourierNewOfTheLayoutIsNotAddedAgain)
{
    RichTextFonts fonts;
    const QStringList lines =
        report::fontTableLines(fieldsInFonts({"Arial", "Courier New", "Arial"}), fonts);
    EXPECT_EQ(lines, QStringList{FontTableStart + "{\\f1\\fcharset0\\fprq2 Arial;}"
                                                  "{\\f2\\fcharset0\\fprq2 Courier New;}}"});
    EXPECT_EQ(fonts.FontCount, 2);
    EXPECT_EQ(fonts.FontNames[1], "Arial");
    EXPECT_EQ(fonts.FontNames[2], "Courier New");
}

TEST(RichTextFontTable, CourierNewIsAddedWhenTheLayoutLacksIt)
{
    RichTextFonts fonts;
    const QStringList lines = report::fontTableLines(fieldsInFonts({"Arial"}), fonts);
    EXPECT_EQ(lines, QStringList{FontTableStart + "{\\f1\\fcharset0\\fprq2 Arial;}"
                                                  "{\\f2\\fcharset0\\fprq2 Courier New;}}"});
    EXPECT_EQ(fonts.FontCount, 2);
    EXPECT_EQ(fonts.FontNames[2], "COURIER NEW");
}

TEST(RichTextFontTable, NamesDifferingInCaseOrBlanksAreFontsOfTheirOwn)
{
    RichTextFonts fonts;
    // " courier new " is not exactly "Courier New", so the table gets its own.
    const QStringList lines =
        report::fontTableLines(fieldsInFonts({"Arial", "arial", "Arial ", " courier new "}), fonts);
    EXPECT_EQ(lines, QStringList{FontTableStart + "{\\f1\\fcharset0\\fprq2 Arial;}"
                                                  "{\\f2\\fcharset0\\fprq2 arial;}"
                                                  "{\\f3\\fcharset0\\fprq2 Arial;}"
                                                  "{\\f4\\fcharset0\\fprq2 courier new;}"
                                                  "{\\f5\\fcharset0\\fprq2 Courier New;}}"});
    EXPECT_EQ(fonts.FontNames[3], "Arial ");
    EXPECT_EQ(fonts.FontNames[4], " courier new ");
}

TEST(RichTextFontTable, LongTableBreaksAfterTheEntryThatPasses200Characters)
{
    RichTextFonts fonts;
    // The start is 39 characters and each entry here 29: the sixth entry
    // takes the buffer to 213.
    const QStringList lines =
        report::fontTableLines(fieldsInFonts({"Font01", "Font02", "Font03", "Font04", "Font05",
                                              "Font06", "Font07", "Font08"}),
                               fonts);
    EXPECT_EQ(lines, (QStringList{FontTableStart + "{\\f1\\fcharset0\\fprq2 Font01;}"
                                                   "{\\f2\\fcharset0\\fprq2 Font02;}"
                                                   "{\\f3\\fcharset0\\fprq2 Font03;}"
                                                   "{\\f4\\fcharset0\\fprq2 Font04;}"
                                                   "{\\f5\\fcharset0\\fprq2 Font05;}"
                                                   "{\\f6\\fcharset0\\fprq2 Font06;}",
                                  "{\\f7\\fcharset0\\fprq2 Font07;}"
                                  "{\\f8\\fcharset0\\fprq2 Font08;}"
                                  "{\\f9\\fcharset0\\fprq2 Courier New;}}"}));
}

TEST(RichTextFontTable, BracesInAFontNameAreEscaped)
{
    RichTextFonts fonts;
    const QStringList lines = report::fontTableLines(fieldsInFonts({"Odd{Font}"}), fonts);
    EXPECT_EQ(lines, QStringList{FontTableStart + "{\\f1\\fcharset0\\fprq2 Odd\\{Font\\};}"
                                                  "{\\f2\\fcharset0\\fprq2 Courier New;}}"});
    EXPECT_EQ(fonts.FontNames[1], "Odd{Font}");
}

QStringList numberedFonts(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("F%1").arg(i, 2, 10, QChar(u'0'));
    return names;
}

TEST(RichTextFontTable, AtMostFortyFontsWithTheLastPlaceKeptForCourierNew)
{
    RichTextFonts fonts;
    const QStringList lines = report::fontTableLines(fieldsInFonts(numberedFonts(45)), fonts);
    EXPECT_EQ(fonts.FontCount, 40);
    EXPECT_EQ(fonts.FontNames[39], "F39");
    EXPECT_EQ(fonts.FontNames[40], "COURIER NEW");
    EXPECT_TRUE(lines.last().endsWith("{\\f40\\fcharset0\\fprq2 Courier New;}}"));
    EXPECT_FALSE(lines.join(QString()).contains("F40"));
}

TEST(RichTextFontTable, CourierNewOfTheLayoutTakesTheLastPlace)
{
    RichTextFonts fonts;
    QStringList names = numberedFonts(44);
    names << "Courier New";
    report::fontTableLines(fieldsInFonts(names), fonts);
    EXPECT_EQ(fonts.FontCount, 40);
    EXPECT_EQ(fonts.FontNames[39], "F39");
    EXPECT_EQ(fonts.FontNames[40], "Courier New");
}

TEST(RichTextColourTable, SixteenPaletteColoursAfterTheAutomaticOne)
{
    EXPECT_EQ(report::colourTableLines(),
              (QStringList{"{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;"
                           "\\red0\\green128\\blue0;\\red0\\green128\\blue128;"
                           "\\red128\\green0\\blue0;\\red128\\green0\\blue128;"
                           "\\red128\\green128\\blue0;\\red192\\green192\\blue192;"
                           "\\red128\\green128\\blue128;",
                           "\\red0\\green0\\blue255;\\red0\\green255\\blue0;"
                           "\\red0\\green255\\blue255;\\red255\\green0\\blue0;"
                           "\\red255\\green0\\blue255;\\red255\\green255\\blue0;"
                           "\\red255\\green255\\blue255;}"}));
}

const QString InfoStart = QStringLiteral("{\\stylesheet{\\f4\\fs20 \\snext0 Normal;}{\\*\\cs10 "
                                         "\\additive Default Paragraph Font;}}{\\info{\\author ");
const QString InfoEnd =
    QStringLiteral("}{\\version1}{\\edmins3}{\\nofpages0}{\\nofwords0}{\\deftab720}");

TEST(RichTextInfoLine, MonthAndDayWithoutLeadingZerosHourAndMinuteWithThem)
{
    const QDateTime morning(QDate(2026, 3, 7), QTime(9, 5, 59));
    EXPECT_EQ(report::infoLine("  Marlowick ", morning),
              InfoStart + "Marlowick}{\\creatim\\yr2026\\mo3\\dy7\\hr09\\min05" + InfoEnd);
    const QDateTime evening(QDate(2026, 12, 31), QTime(23, 40, 0));
    EXPECT_EQ(report::infoLine("Marlowick", evening),
              InfoStart + "Marlowick}{\\creatim\\yr2026\\mo12\\dy31\\hr23\\min40" + InfoEnd);
}

const QString PaperStart = QStringLiteral("{\\nofchars0}{\\vern49203}");
const QString PaperEnd = QStringLiteral(
    "\\margl720 \\margr720 \\margt720 \\margb720}\\widowctrl\\ftnbj\\aenddoc\\formshade "
    "\\fet0\\sectd \\linex0\\endnhere {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang"
    "{\\pntxta .}}{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}");

TEST(RichTextPaperLine, LetterPaperTurnedByOrientationOnly)
{
    EXPECT_EQ(report::paperLine(0), PaperStart + "\\paperw15840 \\paperh12240 " + PaperEnd);
    EXPECT_EQ(report::paperLine(1), PaperStart + "\\paperw12240 \\paperh15840 " + PaperEnd);
    EXPECT_EQ(report::paperLine(2), report::paperLine(1));
}

class FixedBoxes : public model::FieldBoxSizes {
public:
    float boxWidth(int index) const override { return float(index * 10); }
    float boxHeight(int) const override { return 1; }
};

class CreateRtfTest : public testsupport::TempFolder {
protected:
    void SetUp() override
    {
        model::GridScaleX = model::GridScaleY = 1;
        model::TwipsPerColumn = 120;
        model::TwipsPerRow = 240;
        rt::Clock::fix(QDateTime(QDate(2026, 1, 2), QTime(14, 3, 0)));
    }
    void TearDown() override { rt::Clock::fix(QDateTime()); }
};

TEST_F(CreateRtfTest, WritesTheWholePrologueAndSetsTheFieldExtents)
{
    model::collFields fields;
    model::clssFields a;
    a.FontName = "Arial";
    a.Index = 1;
    a.Left = 2;
    a.Top = 3;
    fields.Add(a);
    model::clssFields b = a;
    b.FontName = "Times New Roman";
    b.Index = 2;
    b.Left = 30;
    fields.Add(b);
    model::ReportOptionsRecord options;
    options.PageOrientation = 0;
    options.PaperSize = 5; // legal paper, still written as Letter

    RichTextFonts fonts;
    {
        rt::TextFile file(path("r.rtf"), rt::TextFile::Mode::Output);
        const FixedBoxes boxes;
        report::CreateRTF(file, fields, &boxes, options, "Marlowick", fonts);
        file.Close();
    }
    const QString expected =
        FontTableStart +
        "{\\f1\\fcharset0\\fprq2 Arial;}{\\f2\\fcharset0\\fprq2 Times New Roman;}"
        "{\\f3\\fcharset0\\fprq2 Courier New;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;"
        "\\red0\\green128\\blue0;\\red0\\green128\\blue128;"
        "\\red128\\green0\\blue0;\\red128\\green0\\blue128;"
        "\\red128\\green128\\blue0;\\red192\\green192\\blue192;"
        "\\red128\\green128\\blue128;\r\n"
        "\\red0\\green0\\blue255;\\red0\\green255\\blue0;"
        "\\red0\\green255\\blue255;\\red255\\green0\\blue0;"
        "\\red255\\green0\\blue255;\\red255\\green255\\blue0;"
        "\\red255\\green255\\blue255;}\r\n" +
        InfoStart + "Marlowick}{\\creatim\\yr2026\\mo1\\dy2\\hr14\\min03" + InfoEnd + "\r\n" +
        PaperStart + "\\paperw15840 \\paperh12240 " + PaperEnd + "\r\n" +
        "{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
        "{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
        "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "{\\*\\pnseclvl6\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "\r\n";
    EXPECT_EQ(readBytes("r.rtf"), expected.toLatin1());
    EXPECT_EQ(fonts.FontCount, 3);

    // Box widths 10 and 20 cells; heights 1 line.
    EXPECT_EQ(fields.Item(1).TwipStart, 240);
    EXPECT_EQ(fields.Item(1).TwipEnd, 1440);
    EXPECT_EQ(fields.Item(1).TwipTop, 720);
    EXPECT_EQ(fields.Item(1).TwipBottom, 960);
    EXPECT_EQ(fields.Item(2).TwipStart, 3600);
    EXPECT_EQ(fields.Item(2).TwipEnd, 6000);
}

TEST_F(CreateRtfTest, FieldBeyondTheTwipRangeStopsItBeforeAnyLine)
{
    model::collFields fields;
    model::clssFields f;
    f.FontName = "Arial";
    f.Index = 1;
    f.Left = 300; // 36000 twips
    fields.Add(f);
    RichTextFonts fonts;
    rt::TextFile file(path("r.rtf"), rt::TextFile::Mode::Output);
    const FixedBoxes boxes;
    EXPECT_EQ(testsupport::errorOf([&] {
                  report::CreateRTF(file, fields, &boxes, model::ReportOptionsRecord(), "Marlowick",
                                    fonts);
              }),
              6);
    file.Close();
    EXPECT_EQ(readBytes("r.rtf"), QByteArray());
    EXPECT_EQ(fonts.FontCount, 0);
}

} // namespace
