#include "model/layoutfile.h"

#include "model/globals.h"
#include "model/layoutline.h"
#include "model/newlayoutoptions.h"
#include "runtime/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "support/tempfolder.h"

#include "support/error_number.h"

namespace {

using model::LayoutContents;

// Font values that a test does not care about are fixed here; the parameters follow the order
// code, top, left, length, text of a field line.
model::clssFields field(std::int16_t code, float top, float left, std::int16_t length,
                        const QString &text)
{
    model::clssFields f;
    f.Code = code;
    f.Top = top;
    f.Left = left;
    f.Length = length;
    f.Text = text;
    f.FontName = "Times New Roman";
    f.FontSize = 10;
    f.FontBackColor = 15;
    f.FontAllignment = "L";
    return f;
}

// A layout that touches every value form: blanks kept and dropped, fractions
// below one, an exponent, seven Single digits, negative numbers, a comma and
// double quotes inside texts, and a character beyond ASCII.
struct SampleLayout {
    model::collFields fields;
    model::collQuery query;
    model::ReportOptionsRecord options;

    SampleLayout()
    {
        model::clssFields a = field(12, 3, 10, 20, " Qty ");
        a.FontName = "  Arial  ";
        a.FontSize = 8.5;
        a.FontItalic = true;
        a.FontBold = true;
        a.FontAllignment = "R";
        a.PrimarySort = true;
        a.GrandTotalFlag = true;
        a.Mask = "#,##0.00";
        a.SuppressDetails = true;
        // Run values, which the file does not hold.
        a.Key = " 9";
        a.Index = 4;
        a.TwipStart = 100;
        a.GrandTotal = 55;
        a.ThisValue = "x";
        fields.Add(a);

        model::clssFields b = field(-1, 0.5f, 1e-5f, 0, "Say \"hi\", then");
        b.FontName = "Courier New";
        b.FontForeColor = 4;
        b.FontBackColor = -1;
        fields.Add(b);

        model::clssFields c = field(0, 2.7182818f, -0.25f, 7, QString::fromUtf8("Café"));
        c.FontSize = 12.25;
        c.FontForeColor = 15;
        c.FontBackColor = 0;
        c.FontAllignment = "C";
        c.SecondarySort = c.TriarySort = c.SubTotalFlag1 = c.SubTotalFlag2 = true;
        c.SuppressDuplicate = true;
        fields.Add(c);

        query.Add(" 1", 7, ">=", "100", "AND", "Quantity");
        query.Add(" 2", -3, "LIKE", "a,b", "OR", "Name");

        options.PageBreakPrimary = 1;
        options.SpacesAfterPrimary = 2;
        options.OutputKind = 3;
        options.CharsToChangePrimary = 4;
        options.PageBreakSecondary = 2;
        options.SpacesAfterSecondary = 0;
        options.CharsToChangeSecondary = 5;
        options.PageOrientation = 0;
        options.DatabasePath[1] = "  C:\\DATA\\stock.mdb ";
        options.JoinKind = 1;
        options.PaperSize = 5;
        options.IsLabelReport = true;
        options.LabelGeometry = {2.625f, 1, 3, 10, 0.125f, 0, 0.5f, 0.1875f};
        options.CourierOnScreen = true;
        // Not in the file.
        options.DatabaseCount = 3;
        options.DatabasePath[2] = "other.mdb";
    }
};

// Written by hand from the format, byte for byte.
const QByteArray LayoutBytes =
    "^1.005.012\r\n"
    "#12, 3, 10, 20,\" Qty \",\"Arial\",\"8.5\",\"True\",\"False\",\"True\",\"0\",\" 15\",\"R\","
    "\"True\",\"False\",\"False\",\"False\",\"False\",\"True\",\"#,##0.00\",\"False\",\"True\"\r\n"
    "#-1, .5, 1E-05, 0,\"Say 'hi', then\",\"Courier New\",\"10\",\"False\",\"False\",\"False\","
    "\"4\",\"-1\",\"L\",\"False\",\"False\",\"False\",\"False\",\"False\",\"False\",\"\","
    "\"False\",\"False\"~5:5,5:8\r\n"
    "#0, 2.718282,-.25, 7,\"Caf\xE9\",\"Times New Roman\",\"12.25\",\"False\",\"False\","
    "\"False\",\"15\",\" 0\",\"C\",\"False\",\"True\",\"True\",\"True\",\"True\",\"False\",\"\","
    "\"True\",\"False\"\r\n"
    "& 7,\"Quantity\",\"100\",\">=\",\"AND\"\r\n"
    "&-3,\"Name\",\"a,b\",\"LIKE\",\"OR\"\r\n"
    "*1,2,3,\"4\",\"2\",\"0\",\"5\",\"0\",\"C:\\DATA\\stock.mdb\",\"1\",\"5\",\"True\",\"3\","
    "\"10\",\"1\",\"2.625\",\".5\",\".1875\",\".125\",\"0\",\"True\"\r\n";

constexpr model::ProgramVersion Version{1, 5, 12};

class LayoutFileTest : public testsupport::TempFolder {
protected:
    // The options a read starts from. The label sizes set before resetLayoutOptions stay as they
    // are, so a test can tell a height that was not read, which is still 3, from one read as 0.
    static model::ReportOptionsRecord cleared()
    {
        model::ReportOptionsRecord o;
        // Carried over from an earlier layout.
        o.LabelGeometry.LabelWidth = 4;
        o.LabelGeometry.LabelHeight = 3;
        model::resetLayoutOptions(o, "/prog/");
        return o;
    }

    // Each line as its own file line, read the way a file is.
    static LayoutContents read(const QStringList &lines)
    {
        // Goes past the file and its decoding, so the lines given here are already split.
        return model::readLayoutLines(lines, cleared());
    }
};

TEST_F(LayoutFileTest, WritesEveryValueInItsForm)
{
    const SampleLayout l;
    model::writeLayoutFile(path("a.rep"), l.fields, l.query, l.options, Version);
    EXPECT_EQ(readBytes("a.rep"), LayoutBytes);
}

TEST_F(LayoutFileTest, AnEmptyNewLayoutIsTwoLines)
{
    model::collFields fields;
    model::collQuery query;
    model::ReportOptionsRecord options;
    // After this the options line holds orientation 1, paper size 1 and the folder's sample.mdb as
    // first database; its other numbers are 0.
    model::resetLayoutOptions(options, "C:/prog/");
    model::writeLayoutFile(path("empty.rep"), fields, query, options, {1, 0, 0});
    EXPECT_EQ(readBytes("empty.rep"),
              "^1.000.000\r\n"
              "*0,0,0,\"0\",\"0\",\"0\",\"0\",\"1\",\"C:/prog/sample.mdb\",\"0\",\"1\",\"False\","
              "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"False\"\r\n");
}

TEST_F(LayoutFileTest, VersionLineKeepsTheLastThreeDigits)
{
    EXPECT_EQ(model::versionLine({1, 0, 0}), QStringLiteral("^1.000.000"));
    EXPECT_EQ(model::versionLine({1, 5, 12}), QStringLiteral("^1.005.012"));
    // The second and third parts are padded to three digits and cut to their last three, so 1234
    // gives 234; the first part is written whole.
    EXPECT_EQ(model::versionLine({12, 1234, 7}), QStringLiteral("^12.234.007"));
}

TEST_F(LayoutFileTest, ReadsBackWhatWasWrittenAndWritesItAgainTheSame)
{
    const SampleLayout l;
    model::writeLayoutFile(path("a.rep"), l.fields, l.query, l.options, Version);
    const LayoutContents c = model::readLayoutFile(path("a.rep"), cleared());
    EXPECT_TRUE(c.problems.isEmpty()) << c.problems.join("\n").toStdString();
    ASSERT_EQ(c.fields.size(), 3u);
    ASSERT_EQ(c.query.size(), 2u);

    for (int i = 0; i < 3; ++i) {
        // Key and Index are not in the file: the reader numbers the records from 1, so the first
        // sample's key " 9" comes back as " 1". The other run values come back empty or 0.
        model::clssFields expected = l.fields.Item(i + 1);
        expected.Key = model::spacedNumber(i + 1);
        expected.Index = std::int16_t(i + 1);
        expected.TwipStart = 0;
        expected.GrandTotal = 0;
        expected.ThisValue.clear();
        if (i == 0)
            expected.FontName = "Arial"; // the writer drops its blanks
        if (i == 2)
            expected.Top = 2.718282f; // a Single keeps seven digits
        EXPECT_EQ(c.fields[i], expected) << i;
    }
    EXPECT_EQ(c.fields[1].Text, QStringLiteral("Say \"hi\", then"));
    EXPECT_EQ(c.fields[2].Text, QString::fromUtf8("Café"));
    EXPECT_EQ(c.query[0], l.query.Item(1));
    EXPECT_EQ(c.query[1], l.query.Item(2)); // the negative code keeps its sign

    model::ReportOptionsRecord expected = l.options;
    // Only the first path is in the file. The other slots return to what cleared() gives, and the
    // count becomes 1 rather than the sample's 3.
    expected.DatabasePath = cleared().DatabasePath;
    expected.DatabasePath[1] = "C:\\DATA\\stock.mdb";
    expected.DatabaseCount = 1;
    EXPECT_EQ(c.options, expected);
    EXPECT_EQ(c.optionsByLine.size(), 1u);
    EXPECT_EQ(c.orientationButton, 1); // landscape

    model::collFields fields;
    model::collQuery query;
    for (const auto &f : c.fields)
        fields.Add(f);
    for (const auto &q : c.query)
        query.Add(q);
    model::writeLayoutFile(path("b.rep"), fields, query, c.options, Version);
    EXPECT_EQ(readBytes("b.rep"), LayoutBytes);
}

// A line ends at a carriage return, and a line feed beside one ends it too:
// inside a value either would cut its line in two. Each is written as a
// blank, in every kind of line, and the file reads back whole.
TEST_F(LayoutFileTest, LineBreaksInsideValuesAreWrittenAsBlanks)
{
    model::collFields fields;
    model::clssFields f = field(3, 1, 2, 8, "Stock\r\nCode\r");
    f.Mask = "\n#0";
    f.FontName = "Arial\r\n"; // written without the blanks at its ends, as always
    fields.Add(f);
    model::collQuery query;
    query.Add(" 1", 3, "=\r", "A\rB", "\nAND", "Stock\nCode");
    model::ReportOptionsRecord options = cleared();
    options.DatabasePath[1] = "/data/\r\nstock.mdb";
    model::writeLayoutFile(path("breaks.rep"), fields, query, options, Version);

    const QByteArray written = readBytes("breaks.rep");
    EXPECT_EQ(written.count("\r\n"), 4) << written.toStdString(); // the four line ends only
    EXPECT_EQ(written.count('\r'), 4);
    EXPECT_EQ(written.count('\n'), 4);
    EXPECT_TRUE(written.contains("#3, 1, 2, 8,\"Stock  Code \",\"Arial\","));
    EXPECT_TRUE(written.contains("& 3,\"Stock Code\",\"A B\",\"= \",\" AND\"\r\n"));
    EXPECT_TRUE(written.contains(",\"/data/  stock.mdb\","));

    const LayoutContents c = model::readLayoutFile(path("breaks.rep"), cleared());
    EXPECT_TRUE(c.problems.isEmpty()) << c.problems.join("\n").toStdString();
    ASSERT_EQ(c.fields.size(), 1u);
    EXPECT_EQ(c.fields[0].Text, QStringLiteral("Stock  Code "));
    EXPECT_EQ(c.fields[0].Mask, QStringLiteral(" #0"));
    EXPECT_EQ(c.fields[0].FontName, QStringLiteral("Arial"));
    ASSERT_EQ(c.query.size(), 1u);
    EXPECT_EQ(c.query[0], (model::clssQuery{" 1", 3, "= ", "A B", " AND", "Stock Code"}));
    EXPECT_EQ(c.options.DatabasePath[1], QStringLiteral("/data/  stock.mdb"));
    EXPECT_EQ(c.optionsByLine.size(), 1u);
}

// The file stays Windows-1252: a character it lacks is written as "?", and
// the save answers which values lost characters, so that it can say so.
TEST_F(LayoutFileTest, ValuesTheCodePageCannotHoldAreNamedAndWrittenAsToday)
{
    const QString lodz = QString::fromUtf8("\u0141\u00f3d\u017a");
    model::collFields fields;
    fields.Add(field(0, 1, 2, 8, QString::fromUtf8("Caf\u00e9 \u20ac")));
    fields.Add(field(0, 2, 2, 8, lodz));
    model::collQuery query;
    query.Add(" 1", 4, "=", QString::fromUtf8("Gda\u0144sk"), "AND",
              QString::fromUtf8("Miasto \u2116"));
    model::ReportOptionsRecord options = cleared();
    const rt::UnkeptTexts unkept =
        model::writeLayoutFile(path("pl.rep"), fields, query, options, Version);
    EXPECT_EQ(unkept.first(), lodz);
    EXPECT_EQ(unkept.count(), 3);
    const QByteArray written = readBytes("pl.rep");
    EXPECT_TRUE(written.contains("\"Caf\xE9 \x80\""));
    EXPECT_TRUE(written.contains("\"?\xF3"
                                 "d?\""));
    EXPECT_TRUE(written.contains("& 4,\"Miasto ?\",\"Gda?sk\","));

    fields.Item(2).Text = "Lodz";
    query.Item(1).Value = "Gdansk";
    query.Item(1).Text = "Miasto";
    EXPECT_TRUE(model::writeLayoutFile(path("pl.rep"), fields, query, options, Version).isEmpty());
}

TEST_F(LayoutFileTest, SavingReplacesAnExistingFile)
{
    writeBytes("a.rep", "old layout\r\n");
    const SampleLayout l;
    model::writeLayoutFile(path("a.rep"), l.fields, l.query, l.options, Version);
    model::writeLayoutFile(path("a.rep"), l.fields, l.query, l.options, Version);
    EXPECT_EQ(readBytes("a.rep"), LayoutBytes);
    // A single entry shows that saving leaves no helper file beside the layout.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.rep"});
}

TEST_F(LayoutFileTest, AFailedSaveRaisesAndLeavesNothingBehind)
{
    const SampleLayout l;
    // A folder at the target path makes the second save fail at the file's own name, while the
    // first one fails for want of its parent folder.
    ASSERT_TRUE(QDir().mkpath(path("folder.rep")));
    EXPECT_EQ(testsupport::errorOf([&] {
                  model::writeLayoutFile(path("missing/a.rep"), l.fields, l.query, l.options);
              }),
              rt::ErrPathNotFound);
    EXPECT_NE(testsupport::errorOf([&] {
                  model::writeLayoutFile(path("folder.rep"), l.fields, l.query, l.options);
              }),
              0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// Box numbers are 16-bit: the 32768th field line would wrap to -32768.
TEST_F(LayoutFileTest, AtMost32767FieldLinesAreRead)
{
    QStringList lines(32767, QStringLiteral("#1, 0, 0, 1,\"F\""));
    const LayoutContents full = read(lines);
    // The last Index equals the largest signed 16-bit value. One more line stops the read with an
    // overflow error, not with an entry in problems.
    ASSERT_EQ(full.fields.size(), 32767u);
    EXPECT_EQ(full.fields.back().Index, 32767);

    lines << QStringLiteral("#1, 0, 0, 1,\"F\"");
    EXPECT_EQ(testsupport::errorOf([&] { read(lines); }), rt::ErrOverflow);
}

TEST_F(LayoutFileTest, ReadingAMissingFileRaises)
{
    EXPECT_EQ(testsupport::errorOf([&] { model::readLayoutFile(path("no.rep"), cleared()); }),
              rt::ErrFileNotFound);
}

TEST_F(LayoutFileTest, AVersionLineAloneGivesAnEmptyLayoutWithClearedOptions)
{
    const LayoutContents c = read({"^1.000.000"});
    EXPECT_TRUE(c.fields.empty());
    EXPECT_TRUE(c.query.empty());
    // Without an options line the starting options come back unchanged, and the button stays 0
    // because no orientation was read.
    EXPECT_EQ(c.options, cleared());
    EXPECT_TRUE(c.optionsByLine.empty());
    EXPECT_EQ(c.orientationButton, 0);
    EXPECT_TRUE(c.problems.isEmpty());
}

// A text file of another program under a layout's name holds none of the
// kinds of line a layout is made of.
TEST_F(LayoutFileTest, AFileWithoutVersionOrLayoutLinesIsNoLayout)
{
    const QString field = QStringLiteral("#1, 0, 0, 1,\"F\"");
    const struct {
        const char *what;
        QStringList lines;
        bool isLayout;
    } cases[] = {
        {"two lines of text", {"Shopping list", "milk, eggs"}, false},
        {"nothing", {}, false},
        {"empty lines and marks", {"", "~ a note", " ^1.000.000"}, false},
        {"a version line alone", {"^1.000.000"}, true},
        {"a field line after text", {"notes", field}, true},
        {"a query line", {"& 7,\"Name\",\"A\",\"=\",\"AND\""}, true},
        {"an options line", {"*0,0,0"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.lines).isLayout, c.isLayout);
    }
    writeBytes("notes.REP", "Shopping list\r\nmilk, eggs\r\n");
    writeBytes("empty.REP", "");
    for (const char *name : {"notes.REP", "empty.REP"}) {
        const LayoutContents c = model::readLayoutFile(path(name), cleared());
        EXPECT_FALSE(c.isLayout) << name;
        EXPECT_TRUE(c.fields.empty() && c.query.empty() && c.optionsByLine.empty()) << name;
    }
}

// The window that reads a long file goes on answering: the reader lets its
// events through after every so many characters, however the lines fall.
TEST_F(LayoutFileTest, ALongFileLetsTheWindowAnswerWhileItIsRead)
{
    const QByteArray field = "#7, 2, 3, 10,\"" + QByteArray(400, 'x') + "\"\r\n";
    const int lines = 3 * model::ReadPace::Characters / field.size();
    writeBytes("long.rep", "^1.000.000\r\n" + field.repeated(lines));
    int yields = 0;
    const LayoutContents c = model::readLayoutFile(path("long.rep"), cleared(), [&] { ++yields; });
    EXPECT_EQ(c.fields.size(), std::size_t(lines));
    // Once on the way through the file and once on the way through its lines.
    EXPECT_GE(yields, 4);
    EXPECT_EQ(model::readLayoutFile(path("long.rep"), cleared()).fields.size(), std::size_t(lines));
}

TEST_F(LayoutFileTest, LinesOfNoKindAreSkipped)
{
    const QString good = "#9, 1, 2, 3,\"T\",\"Arial\",\"10\",\"False\",\"False\",\"False\",\"0\","
                         "\" 15\",\"L\",\"False\",\"False\",\"False\",\"False\",\"False\","
                         "\"False\",\"\",\"False\",\"False\"";
    const LayoutContents c =
        read({"^1.000.000", " " + good, "~" + good.mid(1), "", "x", good, "", "~"});
    // One full line has a blank before its # and another a ~ in its place, and neither counts as a
    // field line: the mark must be the first character. Skipped lines use up no number, so the one
    // field has the key " 1" though it is the sixth line.
    ASSERT_EQ(c.fields.size(), 1u);
    EXPECT_EQ(c.fields[0].Code, 9);
    EXPECT_EQ(c.fields[0].Key, QStringLiteral(" 1"));
    EXPECT_TRUE(c.problems.isEmpty());
}

// The same small layout with each kind of line end. A file without any
// carriage return is read at its line feeds; in a file that has them, a line
// feed alone belongs to the value it stands in.
TEST_F(LayoutFileTest, LinesEndAtCarriageReturnsOrInAFileWithoutAnyAtLineFeeds)
{
    const QByteArray field = "#7, 2, 3, 10,\"Stock Code\",\"Arial\",\"10\",\"False\",\"False\","
                             "\"False\",\"0\",\" 15\",\"L\",\"True\",\"False\",\"False\","
                             "\"False\",\"False\",\"False\",\"\",\"False\",\"False\"";
    // The two cases without carriage returns replace this value by AB, since its line feed would
    // cut the query line in two there.
    const QByteArray query = "& 7,\"Stock Code\",\"A\nB\",\"=\",\"AND\"";
    const QByteArray options = "*0,0,1,\"0\",\"0\",\"0\",\"0\",\"1\",\"/data/stock.mdb\",\"0\","
                               "\"1\",\"False\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                               "\"False\"";
    struct Case {
        const char *what;
        QByteArray bytes;
        QString value; // of the query line
    };
    const Case cases[] = {
        {"CR LF, a line feed inside a value",
         "^1.000.000\r\n" + field + "\r\n" + query + "\r\n" + options + "\r\n", "A\nB"},
        {"LF alone, the last line without one",
         "^1.000.000\n" + field + "\n" + QByteArray(query).replace("A\nB", "AB") + "\n" + options,
         "AB"},
        {"LF alone with an empty line",
         "^1.000.000\n\n" + field + "\n" + QByteArray(query).replace("A\nB", "AB") + "\n" +
             options + "\n",
         "AB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("ends.rep", c.bytes);
        const LayoutContents r = model::readLayoutFile(path("ends.rep"), cleared());
        EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join("\n").toStdString();
        ASSERT_EQ(r.fields.size(), 1u);
        EXPECT_EQ(r.fields[0].Code, 7);
        EXPECT_EQ(r.fields[0].Text, QStringLiteral("Stock Code"));
        EXPECT_TRUE(r.fields[0].PrimarySort);
        ASSERT_EQ(r.query.size(), 1u);
        EXPECT_EQ(r.query[0].Value, c.value);
        EXPECT_EQ(r.query[0].Join, QStringLiteral("AND"));
        ASSERT_EQ(r.optionsByLine.size(), 1u);
        EXPECT_EQ(r.options.DatabasePath[1], QStringLiteral("/data/stock.mdb"));
        EXPECT_EQ(r.options.OutputKind, 1);
    }
}

// Each options line keeps the options as it left them, so the designer can
// check each line's own database in turn.
TEST_F(LayoutFileTest, EachOptionsLineKeepsTheOptionsAsItLeftThem)
{
    auto optionsWith = [](const char *paper, const char *database) {
        return QStringLiteral("*0,0,0,\"0\",\"0\",\"0\",\"0\",\"1\",\"%1\",\"0\",\"%2\","
                              "\"False\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                              "\"False\"")
            .arg(QString::fromLatin1(database), QString::fromLatin1(paper));
    };
    const LayoutContents c = read({optionsWith("3", "/a.mdb"), optionsWith("5", "/b.mdb")});
    ASSERT_EQ(c.optionsByLine.size(), 2u);
    EXPECT_EQ(c.optionsByLine[0].DatabasePath[1], QStringLiteral("/a.mdb"));
    EXPECT_EQ(c.optionsByLine[0].PaperSize, 3);
    EXPECT_EQ(c.optionsByLine[1].DatabasePath[1], QStringLiteral("/b.mdb"));
    EXPECT_EQ(c.optionsByLine[1].PaperSize, 5);
    EXPECT_EQ(c.optionsByLine[1], c.options);
}

TEST_F(LayoutFileTest, FieldFlagsAreLenientAndOptionFlagsExact)
{
    const LayoutContents c = read({
        "#1, 1, 1, 1,\"\",\"A\",\"10\",\"true\",\"TRUE\",\"  True \",\"0\",\" 15\",\"L\","
        "\"tRuE\",\"no\",\"False\",\"-1\",\"\",\"True\",\"\",\"True\",\"True \"",
        "*0,0,0,\"0\",\"0\",\"0\",\"0\",\"1\",\"db\",\"0\",\"1\",\"true\",\"0\",\"0\",\"0\","
        "\"0\",\"0\",\"0\",\"0\",\"0\",\"True \"",
    });
    ASSERT_EQ(c.fields.size(), 1u);
    const model::clssFields &f = c.fields[0];
    // Case and outer blanks are ignored in a field line: true, TRUE, tRuE and True with blanks
    // around it all count.
    EXPECT_TRUE(f.FontItalic && f.FontUnderline && f.FontBold && f.PrimarySort);
    EXPECT_FALSE(f.SecondarySort || f.TriarySort || f.SubTotalFlag1 || f.SubTotalFlag2);
    EXPECT_TRUE(f.GrandTotalFlag && f.SuppressDuplicate && f.SuppressDetails);
    // The options line wants the exact text, so true in small letters and True with a trailing
    // blank both give false.
    EXPECT_FALSE(c.options.IsLabelReport);
    EXPECT_FALSE(c.options.CourierOnScreen);
}

TEST_F(LayoutFileTest, OrientationButtonFollowsTheLastOrientationRead)
{
    auto optionsWith = [](const char *orientation) {
        return QStringLiteral("*0,0,0,\"0\",\"0\",\"0\",\"0\",\"%1\",\"db\",\"0\",\"1\","
                              "\"False\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                              "\"False\"")
            .arg(orientation);
    };
    struct Case {
        QStringList lines;
        int button;
        int orientation;
        std::size_t optionsLines;
    };
    // Orientation 0 selects button 1 and orientation 1 selects button 2. Orientation 2 is stored
    // but leaves the button alone, so after 0 and then 2 the button is still 1 while the
    // orientation is 2.
    const Case cases[] = {
        {{optionsWith("0")}, 1, 0, 1},
        {{optionsWith("1")}, 2, 1, 1},
        {{optionsWith("2")}, 0, 2, 1},
        {{optionsWith("0"), optionsWith("2")}, 1, 2, 2},
        {{optionsWith("1"), optionsWith("0")}, 1, 0, 2},
    };
    for (const Case &c : cases) {
        const LayoutContents r = read(c.lines);
        EXPECT_EQ(r.orientationButton, c.button) << c.lines.join("|").toStdString();
        EXPECT_EQ(r.options.PageOrientation, c.orientation);
        EXPECT_EQ(r.optionsByLine.size(), c.optionsLines);
        EXPECT_TRUE(r.problems.isEmpty());
    }
}

// Damaged lines: each is still read as far as it goes, every field line gives
// a record and every query line a query line, and a message names the line
// and the value where it went wrong.
TEST_F(LayoutFileTest, DamagedLinesAreReadAsFarAsTheyGoAndNamed)
{
    const QString full = "#1, 2, 3, 4,\"T\",\"Arial\",\"9\",\"True\",\"False\",\"False\",\"7\","
                         "\" 8\",\"R\",\"False\",\"False\",\"False\",\"False\",\"False\","
                         "\"False\",\"M\",\"False\",\"False\"";
    struct Case {
        const char *name;
        QStringList lines;
        std::function<void(const LayoutContents &)> check;
        QStringList problems;
    };
    const std::vector<Case> cases = {
        {"field line cut after its sixth value",
         {"#5, 2, 3, 4,\"T\",\"Arial\""},
         [](const LayoutContents &c) {
             const model::clssFields &f = c.fields.at(0);
             EXPECT_EQ(f.Code, 5);
             EXPECT_EQ(f.Text, "T");
             EXPECT_EQ(f.FontName, "Arial");
             EXPECT_EQ(f.FontSize, 10); // the seventh value's default
             // The walk then restarts at the third character.
             EXPECT_FALSE(f.FontItalic);
             EXPECT_EQ(f.FontBackColor, 0); // cut from ", 2, 3, 4,", not the default 15
             EXPECT_EQ(f.FontAllignment, ",");
             EXPECT_EQ(f.Mask, ", 2, 3, 4,");
         },
         {"Line 1: value 7 has no closing quote."}},
        {"field line with no commas keeps the bare values of the line before",
         {full, "#2"},
         [](const LayoutContents &c) {
             ASSERT_EQ(c.fields.size(), 2u);
             const model::clssFields &f = c.fields[1];
             EXPECT_EQ(f.Key, " 2");
             EXPECT_EQ(f.Index, 2);
             EXPECT_EQ(f.Code, 1);
             EXPECT_EQ(f.Top, 2);
             EXPECT_EQ(f.Left, 3);
             EXPECT_EQ(f.Length, 4);
             // Quoted values without their quotes take their defaults.
             EXPECT_EQ(f.Text, "");
             EXPECT_EQ(f.FontName, "Times New Roman");
             EXPECT_EQ(f.FontSize, 10);
             EXPECT_FALSE(f.FontItalic);
             EXPECT_EQ(f.FontForeColor, 0);
             EXPECT_EQ(f.FontBackColor, 15);
             EXPECT_EQ(f.FontAllignment, "L");
             EXPECT_EQ(f.Mask, "");
         },
         {"Line 2: value 1 has no comma after it."}},
        {"numbers out of range keep the values before",
         {full, "#40000, 2, 3, 99999,\"T\",\"Arial\",\"1E+400\",\"True\",\"False\",\"False\","
                "\"7\",\"9999999999\",\"R\",\"False\",\"False\",\"False\",\"False\",\"False\","
                "\"False\",\"M\",\"False\",\"False\""},
         [](const LayoutContents &c) {
             ASSERT_EQ(c.fields.size(), 2u);
             EXPECT_EQ(c.fields[1].Code, 1);
             EXPECT_EQ(c.fields[1].Length, 4);
             EXPECT_EQ(c.fields[1].FontSize, 9);
             EXPECT_EQ(c.fields[1].FontBackColor, 8);
         },
         {"Line 2: value 1 is out of range."}},
        {"text that is not a number reads as 0, which is no font size",
         {"#x, y, z, w,\"T\",\"A\",\"big\",\"True\",\"False\",\"False\",\"red\",\"white\",\"L\","
          "\"False\",\"False\",\"False\",\"False\",\"False\",\"False\",\"\",\"False\",\"False\""},
         [](const LayoutContents &c) {
             const model::clssFields &f = c.fields.at(0);
             EXPECT_EQ(f.Code, 0);
             EXPECT_EQ(f.Top, 0);
             EXPECT_EQ(f.FontSize, 1);
             EXPECT_EQ(f.FontBackColor, 0);
         },
         {"Line 1: value 7 is no font size a printer prints and was set to 1."}},
        {"places beyond the largest page and sizes no font has are held at their limits",
         {QString(full).replace(", 2, 3,", ", 1E+20, 3,"),
          QString(full).replace(", 2, 3,", ", 2, -3E+9,"),
          QString(full).replace("\"9\"", "\"1E+38\""), QString(full).replace("\"9\"", "\"-5\""),
          QString(full).replace(", 2, 3,", ", 102, -204,").replace("\"9\"", "\"2160\"")},
         [](const LayoutContents &c) {
             ASSERT_EQ(c.fields.size(), 5u);
             EXPECT_EQ(c.fields[0].Top, 102);
             EXPECT_EQ(c.fields[1].Left, -204);
             EXPECT_EQ(c.fields[2].FontSize, 2160);
             EXPECT_EQ(c.fields[3].FontSize, 1);
             EXPECT_EQ(c.fields[4].Top, 102);
             EXPECT_EQ(c.fields[4].Left, -204);
             EXPECT_EQ(c.fields[4].FontSize, 2160);
         },
         {"Line 1: value 2 lies beyond the largest page and was set to 102.",
          "Line 2: value 3 lies beyond the largest page and was set to -204.",
          "Line 3: value 7 is no font size a printer prints and was set to 2160.",
          "Line 4: value 7 is no font size a printer prints and was set to 1."}},
        {"query line missing a closing quote keeps the value before",
         {"& 7,\"A\",\"1\",\"=\",\"AND\"", "& 8,\"B\",\"2"},
         [](const LayoutContents &c) {
             ASSERT_EQ(c.query.size(), 2u);
             EXPECT_EQ(c.query[1], (model::clssQuery{" 2", 8, "8,", "1", ",", "B"}));
         },
         {"Line 2: value 3 has no closing quote."}},
        {"query line without a comma keeps the code and text of a field line",
         {full, "&junk"},
         [](const LayoutContents &c) {
             ASSERT_EQ(c.query.size(), 1u);
             EXPECT_EQ(c.query[0], (model::clssQuery{" 1", 1, "", "", "", "T"}));
         },
         {"Line 2: value 1 has no comma after it."}},
        {"options line cut short keeps what clearing set",
         {"*1,2,3,\"4\",\"5\""},
         [](const LayoutContents &c) {
             model::ReportOptionsRecord expected = cleared();
             expected.PageBreakPrimary = 1;
             expected.SpacesAfterPrimary = 2;
             expected.OutputKind = 3;
             expected.CharsToChangePrimary = 4;
             expected.PageBreakSecondary = 5;
             // Each missing quote restarts the walk at the third character,
             // so the values after it are cut from ",2,3," and "," (both 0)
             // and every third one is not taken; the flags become False.
             expected.CharsToChangeSecondary = 0;
             expected.PageOrientation = 0;
             expected.JoinKind = 0;
             expected.PaperSize = 0;
             expected.LabelGeometry.LabelWidth = 0;
             EXPECT_EQ(c.options, expected);
             EXPECT_EQ(c.options.LabelGeometry.LabelHeight, 3); // not taken: carried over
             EXPECT_EQ(c.options.DatabasePath[1], "/prog/sample.mdb");
             EXPECT_EQ(c.orientationButton, 1);
             EXPECT_EQ(c.optionsByLine.size(), 1u);
         },
         {"Line 1: value 6 has no closing quote."}},
        {"a mark that does not fit leaves the apostrophes",
         {"& 7,\"it's\",\"1\",\"=\",\"AND\"~2:9"},
         [](const LayoutContents &c) { EXPECT_EQ(c.query.at(0).Text, "it's"); },
         {"Line 1: value 5 is followed by marks of double quotes that do not fit the values."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutContents r = read(c.lines);
        c.check(r);
        EXPECT_EQ(r.problems, c.problems);
    }
}

TEST_F(LayoutFileTest, ApplyingReplacesTheLayoutsRecordsAndOptions)
{
    model::Layout target;
    // Records from before, which must be gone afterwards rather than stand in front of the new
    // ones.
    target.ReportFields.Add(field(99, 1, 1, 1, "old"));
    target.CurrentQuery.Add(" 1", 1, "=", "old", "AND", "old");

    const SampleLayout l;
    model::writeLayoutFile(path("a.rep"), l.fields, l.query, l.options, Version);
    const LayoutContents c = model::readLayoutFile(path("a.rep"), cleared());
    model::applyLayout(target, c);

    ASSERT_EQ(target.ReportFields.Count(), 3);
    ASSERT_EQ(target.CurrentQuery.Count(), 2);
    EXPECT_EQ(target.ReportFields.Item(1), c.fields[0]);
    EXPECT_EQ(target.CurrentQuery.Item(2), c.query[1]);
    EXPECT_EQ(target.ReportOptions, c.options);

    // The layout saves to the same file.
    model::writeLayoutFile(path("b.rep"), target);
    // Saving without a version writes 1.000.000, so the expected bytes are that line followed by
    // all of LayoutBytes after its first line feed.
    const QByteArray afterVersion = LayoutBytes.mid(LayoutBytes.indexOf('\n') + 1);
    EXPECT_EQ(readBytes("b.rep"), "^1.000.000\r\n" + afterVersion);
}

} // namespace
