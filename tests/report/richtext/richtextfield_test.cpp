#include "report/richtext/richtextfield.h"

#include "runtime/textfile.h"
#include "support/qstringprint.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using report::RichTextFonts;

RichTextFonts tableOf(const QStringList &names)
{
    RichTextFonts fonts;
    for (const QString &n : names)
        fonts.FontNames[++fonts.FontCount] = n;
    return fonts;
}

model::clssFields field(float top, int twipStart, const QString &font = "Arial")
{
    model::clssFields f;
    f.Top = top;
    f.TwipTop = std::int16_t(top * 240);
    f.TwipStart = std::int16_t(twipStart);
    f.FontName = font;
    f.FontSize = 10;
    f.FontForeColor = 0;
    f.FontBackColor = 15;
    return f;
}

model::collFields listOf(const std::vector<model::clssFields> &records)
{
    model::collFields fields;
    for (const model::clssFields &r : records)
        fields.Add(r);
    return fields;
}

// Every character as wide as `twips`.
report::TextWidthFn perCharacter(double twips)
{
    return [twips](const model::clssFields &, const QString &text) { return text.size() * twips; };
}

report::TextWidthFn neverMeasured()
{
    return [](const model::clssFields &, const QString &) {
        ADD_FAILURE() << "the last field of the list is not measured";
        return 1e9;
    };
}

const RichTextFonts Fonts = tableOf({"Arial", "Times New Roman", "COURIER NEW"});

TEST(RichTextFieldGroup, TabsBringTheTextToTheNextFieldOfItsRow)
{
    const model::collFields fields = listOf({field(0, 0), field(0, 2880)});
    // 19 characters of 100 twips end at 1900; stops at 2160 and 2880 follow.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "Customer name here", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 Customer name here\\tab\\tab}");
    // The row's last field follows directly: no leading tabs, no cutting.
    EXPECT_EQ(report::richTextFieldGroup(fields, 2, "  a total that is far too wide  ", Fonts,
                                         neverMeasured()),
              "{\\f1\\fs20\\cf1\\cb16 a total that is far too wide}");
}

// Fields between two stops begin on the stop after their start, so their
// tabs count from there: a short and a long text both reach the next field.
TEST(RichTextFieldGroup, AFieldBetweenStopsCountsItsTabsFromWhereItLands)
{
    const model::collFields fields = listOf({field(0, 1080), field(0, 3000)});
    // From 1440: " NUT-M6" ends at 2140 and takes tabs to 2160, 2880 and
    // 3600, where the next field lands; " ANCH-PLUG-6" ends at 2640 and
    // takes two.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "NUT-M6", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16\\tab\\tab NUT-M6\\tab\\tab\\tab}");
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "ANCH-PLUG-6", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16\\tab\\tab ANCH-PLUG-6\\tab\\tab}");
    // The room runs from 1440 to 3600: 21 characters, not the 19 to 3000.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", Fonts,
                                         perCharacter(100))
                  .toStdString(),
              "{\\f1\\fs20\\cf1\\cb16\\tab\\tab ABCDEFGHIJKLMNOPQRST\\tab}");
}

// Measuring a text in its font is the dearest step of a Rich Text run: no
// text of a field is measured twice, whether it is cut, kept or given a blank.
TEST(RichTextFieldGroup, EachTextIsMeasuredOnce)
{
    const model::collFields fields = listOf({field(0, 1080), field(0, 3000)});
    for (const char *text : {"NUT-M6", "ANCH-PLUG-6", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFG"}) {
        QStringList measured;
        const report::TextWidthFn counting = [&](const model::clssFields &, const QString &t) {
            measured << t;
            return t.size() * 100.0;
        };
        const QString group = report::richTextFieldGroup(fields, 1, text, Fonts, counting);
        EXPECT_EQ(group, report::richTextFieldGroup(fields, 1, text, Fonts, perCharacter(100)));
        EXPECT_EQ(measured.removeDuplicates(), 0)
            << text << ": " << measured.join('|').toStdString();
    }
}

TEST(RichTextFieldGroup, TextIsCutUntilItEndsBeforeTheNextField)
{
    const model::collFields fields = listOf({field(0, 0), field(0, 2880)});
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
    // " " and 27 letters make 2800 twips, the longest below 2880.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, text, Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 ABCDEFGHIJKLMNOPQRSTUVWXYZa\\tab}");
}

TEST(RichTextFieldGroup, NextFieldAtOrBeforeThisOneLeavesAnEmptyText)
{
    const model::collFields fields = listOf({field(0, 1440), field(0, 1440)});
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "Name", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16\\tab\\tab }");
}

TEST(RichTextFieldGroup, TextEndingCloseAfterAStopGetsABlank)
{
    const model::collFields fields = listOf({field(0, 0), field(0, 1440)});
    // " ABCDEFG" is 720 twips, right on a stop: a blank keeps it clear.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "ABCDEFG", Fonts, perCharacter(90)),
              "{\\f1\\fs20\\cf1\\cb16 ABCDEFG \\tab}");
    // The same text at the end of its row is not cut and has no trailing
    // tabs, but, not being the last of the list, still gets the blank.
    const model::collFields twoRows = listOf({field(0, 0), field(1, 1440)});
    EXPECT_EQ(report::richTextFieldGroup(twoRows, 1, "ABCDEFG", Fonts, perCharacter(90)),
              "{\\f1\\fs20\\cf1\\cb16 ABCDEFG }");
}

TEST(RichTextFieldGroup, LeadingTabsOnlyWhereARowStarts)
{
    struct Case {
        int twipStart;
        QString tabs;
    };
    const std::vector<Case> cases = {
        {0, ""},
        {1, "\\tab"},
        {720, "\\tab"},
        {721, "\\tab\\tab"},
        {1440, "\\tab\\tab"},
        {1441, "\\tab\\tab\\tab"},
    };
    for (const Case &c : cases) {
        // The second field of the list starts a new row.
        const model::collFields fields = listOf({field(0, 0), field(2, c.twipStart)});
        EXPECT_EQ(report::richTextFieldGroup(fields, 2, "x", Fonts, neverMeasured()),
                  "{\\f1\\fs20\\cf1\\cb16" + c.tabs + " x}")
            << c.twipStart;
    }
}

model::clssFields aligned(float top, int twipStart, int twipEnd, const char *alignment)
{
    model::clssFields f = field(top, twipStart);
    f.TwipEnd = std::int16_t(twipEnd);
    f.FontAllignment = QString::fromLatin1(alignment);
    return f;
}

// The sample's stock line: the code set from the left, then two amounts
// set to the right against stops at their boxes' right edges (2640, 4800),
// as the printer sets them, whatever their widths: the code's tabs lead to
// the first amount's stop, and the amount's tabs count from that stop.
TEST(RichTextFieldGroup, RightAlignedAndCentredTextsEndAtTheirOwnStops)
{
    model::clssFields code = aligned(0, 0, 1080, "L");
    const model::collFields fields =
        listOf({code, aligned(0, 1440, 2640, "R"), aligned(0, 3600, 4800, "R"), field(1, 0)});
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "TAPE-5M", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 TAPE-5M \\tab}");
    for (const char *amount : {"6", "1,450", "12,345"})
        EXPECT_EQ(report::richTextFieldGroup(fields, 2, amount, Fonts, perCharacter(100)),
                  QStringLiteral("{\\f1\\fs20\\cf1\\cb16 %1\\tab\\tab}").arg(amount));
    // Not cut to fit or given a blank at the end of its row either.
    EXPECT_EQ(report::richTextFieldGroup(fields, 3, "119.63", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 119.63}");

    // Set from the margin, the field needs a tab to reach its stop.
    const model::collFields alone = listOf({aligned(0, 0, 1440, "R"), field(1, 0)});
    EXPECT_EQ(report::richTextFieldGroup(alone, 1, "12", Fonts, neverMeasured()),
              "{\\f1\\fs20\\cf1\\cb16\\tab 12}");

    // A centred text reaches to half its width right of its stop at 2160:
    // "abc" ends at 2310 and "abcdefghijkl" at 2760, before the stop at
    // 2880; "abcdefghijklmnop" at 2960, past it.
    const model::collFields centred =
        listOf({code, aligned(0, 1440, 2880, "C"), field(0, 4320), field(1, 0)});
    EXPECT_EQ(report::richTextFieldGroup(centred, 2, "abc", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 abc\\tab\\tab\\tab}");
    EXPECT_EQ(report::richTextFieldGroup(centred, 2, "abcdefghijkl", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 abcdefghijkl\\tab\\tab\\tab}");
    EXPECT_EQ(report::richTextFieldGroup(centred, 2, "abcdefghijklmnop", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 abcdefghijklmnop\\tab\\tab}");
}

TEST(RichTextFieldGroup, FontSizeColoursAndStyles)
{
    struct Case {
        double size;
        int fore, back;
        bool italic, bold, underline;
        QString opening;
    };
    const std::vector<Case> cases = {
        {10.5, 2, 15, false, false, false, "{\\f1\\fs21\\cf3\\cb16"},
        {8, 0, 0, true, false, false, "{\\f1\\fs16\\cf1\\cb1\\i"},
        {10.75, 12, 14, false, true, false, "{\\f1\\fs21\\cf13\\cb15\\b"},
        {12, 9, 7, false, false, true, "{\\f1\\fs24\\cf10\\cb8\\ul"},
        {9, 15, 15, true, true, true, "{\\f1\\fs18\\cf16\\cb16\\i\\b\\ul"},
        // A size no font has, which only a damaged layout holds, is held to
        // the largest a printer prints.
        {1e38, 0, 15, false, false, false, "{\\f1\\fs4320\\cf1\\cb16"},
    };
    for (const Case &c : cases) {
        model::clssFields f = field(0, 0);
        f.FontSize = c.size;
        f.FontForeColor = c.fore;
        f.FontBackColor = c.back;
        f.FontItalic = c.italic;
        f.FontBold = c.bold;
        f.FontUnderline = c.underline;
        EXPECT_EQ(report::richTextFieldGroup(listOf({f}), 1, "v", Fonts, neverMeasured()),
                  c.opening + " v}")
            << c.opening.toStdString();
    }
}

TEST(RichTextFieldGroup, FontNumberFromTheTableByTrimmedName)
{
    EXPECT_EQ(report::richTextFontNumber(Fonts, " Times New Roman "), 2);
    EXPECT_EQ(report::richTextFontNumber(Fonts, "Courier New"), 1); // case counts
    EXPECT_EQ(report::richTextFontNumber(Fonts, "Wingdings"), 1);
    const model::collFields fields = listOf({field(0, 0, "Times New Roman")});
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "v", Fonts, neverMeasured()),
              "{\\f2\\fs20\\cf1\\cb16 v}");
}

TEST(RichTextFieldGroup, ValueIsEscapedAfterMeasuring)
{
    const model::collFields fields = listOf({field(0, 0), field(0, 720)});
    // Measured as 6 characters (" {a}\b" is 600 twips), written escaped.
    EXPECT_EQ(report::richTextFieldGroup(fields, 1, "{a}\\b", Fonts, perCharacter(100)),
              "{\\f1\\fs20\\cf1\\cb16 \\{a\\}\\\\b\\tab}");
    EXPECT_EQ(
        report::richTextFieldGroup(listOf({field(0, 0)}), 1, "Caf\u00e9", Fonts, neverMeasured()),
        "{\\f1\\fs20\\cf1\\cb16 Caf\\'e9}");
}

TEST(FixedColumnText, ExactlyLengthCharactersByAlignment)
{
    struct Case {
        QString text;
        int length;
        QString alignment, expected;
    };
    const std::vector<Case> cases = {
        {"ab", 6, "L", "ab    "},     {" ab", 4, "L", " ab "},
        {"abcdefgh", 4, "L", "abcd"}, {"ab ", 6, "R", "    ab"},
        {"abcdefgh", 4, "R", "efgh"}, {"ab", 6, "C", "  ab  "},
        {"abc", 6, "C", "  abc "},    {"ab", 5, "C", "  ab "},
        {"a", 6, "C", "  a   "},      {" abcdefgh ", 4, "C", " abc"},
        {"ab", 4, "X", "ab  "},       {"ab", 0, "L", ""},
        {"ab", -3, "R", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report::fixedColumnText(c.text, c.length, c.alignment), c.expected)
            << c.text.toStdString() << " " << c.length << " " << c.alignment.toStdString();
}

TEST(FixedColumnFieldGroup, CourierNewWithOneTabBetweenFieldsOfARow)
{
    model::clssFields first = field(0, 0);
    first.Length = 6;
    first.FontAllignment = "L";
    model::clssFields second = field(0, 1000, "Times New Roman");
    second.Length = 5;
    second.FontAllignment = "R";
    model::clssFields third = field(1, 0);
    third.Length = 4;
    third.FontAllignment = "C";
    const model::collFields fields = listOf({first, second, third});
    EXPECT_EQ(report::fixedColumnFieldGroup(fields, 1, "ab", Fonts),
              "{\\f3\\fs20\\cf1\\cb16 ab    }");
    EXPECT_EQ(report::fixedColumnFieldGroup(fields, 2, "12", Fonts),
              "{\\f3\\fs20\\cf1\\cb16\\tab \\tqr    12}");
    EXPECT_EQ(report::fixedColumnFieldGroup(fields, 3, "{x}", Fonts),
              "{\\f3\\fs20\\cf1\\cb16\\tqc \\{x\\} }");
    // Without a Courier New entry the first font stands in.
    EXPECT_EQ(report::fixedColumnFieldGroup(fields, 1, "ab", tableOf({"Arial"})),
              "{\\f1\\fs20\\cf1\\cb16 ab    }");
}

class WriteRichTextFieldTest : public testsupport::TempFolder {};

TEST_F(WriteRichTextFieldTest, FormFollowsOutputCodeAndCourierOption)
{
    model::clssFields f = field(0, 720);
    f.Length = 4;
    f.FontAllignment = "L";
    const model::collFields fields = listOf({f});
    model::ReportOptionsRecord courier;
    courier.CourierOnScreen = true;
    const model::ReportOptionsRecord ownFonts;
    QString OutLine = "left over";
    report::RichTextRowStops rows;
    {
        rt::TextFile file(path("out.rtf"), rt::TextFile::Mode::Output);
        report::writeRichTextField(file, OutLine, fields, 1, "ab", "D", courier, Fonts,
                                   neverMeasured(), rows);
        EXPECT_TRUE(OutLine.isEmpty());
        report::writeRichTextField(file, OutLine, fields, 1, "ab", "R", courier, Fonts,
                                   neverMeasured(), rows);
        report::writeRichTextField(file, OutLine, fields, 1, "ab", "D", ownFonts, Fonts,
                                   neverMeasured(), rows);
        file.Close();
    }
    EXPECT_EQ(readBytes("out.rtf"), QByteArray("{\\f3\\fs20\\cf1\\cb16 ab  }"
                                               "{\\f1\\fs20\\cf1\\cb16\\tab ab}"
                                               "{\\f1\\fs20\\cf1\\cb16\\tab ab}"));
}

// A row with an aligned field sets its stops before its first group, once
// for as many records as keep to it; the next row without clears them.
TEST_F(WriteRichTextFieldTest, ARowSetsItsStopsBeforeItsFirstGroup)
{
    const model::collFields fields =
        listOf({aligned(0, 0, 1080, "L"), aligned(0, 1440, 2640, "R"), field(1, 0)});
    report::RichTextRowStops rows;
    rows.prepare(fields);
    const model::ReportOptionsRecord options;
    QString OutLine;
    {
        rt::TextFile file(path("out.rtf"), rt::TextFile::Mode::Output);
        for (int field : {1, 2, 1, 2, 3})
            report::writeRichTextField(file, OutLine, fields, field, "ab", "R", options, Fonts,
                                       perCharacter(100), rows);
        file.Close();
    }
    EXPECT_EQ(readBytes("out.rtf"), QByteArray("\\pard\\tx720\\tqr\\tx2640"
                                               "{\\f1\\fs20\\cf1\\cb16 ab\\tab\\tab}"
                                               "{\\f1\\fs20\\cf1\\cb16 ab}"
                                               "{\\f1\\fs20\\cf1\\cb16 ab\\tab\\tab}"
                                               "{\\f1\\fs20\\cf1\\cb16 ab}"
                                               "\\pard{\\f1\\fs20\\cf1\\cb16 ab}"));
}

} // namespace
