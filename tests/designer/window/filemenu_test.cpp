#include "designer/canvas/boxappearance.h"
#include "designer/canvas/canvas.h"
#include "designer/canvas/fieldbox.h"
#include "designer/canvas/fieldboxarray.h"
#include "designer/canvas/inputcodes.h"
#include "designer/window/designerfixture.h"
#include "designer/window/progresspanel.h"
#include "designer/window/toolbar.h"
#include "gui/printer.h"
#include "model/layoutfile.h"

#include <QAction>
#include <QDir>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

using designer::frmCustomReport;
using gui::DialogKind;

// Also compared in the negative: a failed save must show some text other than this one.
const QString Saved = QStringLiteral("Report Layout Saved");

// A field line with every value in its written form.
QString fieldLine(const char *bare, const char *text, const char *font, const char *size,
                  const char *bold, const char *fore, const char *back, const char *align)
{
    // The bare part holds the four unquoted values: "12, 3, 10, 20" is read as code 12, top 3,
    // left 10 and a width of 20 characters. The single arg call with eight strings fills the
    // markers in one pass, so a value that itself contained %1 would stay as written.
    return QStringLiteral("#%1,\"%2\",\"%3\",\"%4\",\"False\",\"False\",\"%5\",\"%6\",\"%7\","
                          "\"%8\",\"False\",\"False\",\"False\",\"False\",\"False\",\"False\","
                          "\"\",\"False\",\"False\"")
        .arg(QString::fromLatin1(bare), QString::fromLatin1(text), QString::fromLatin1(font),
             QString::fromLatin1(size), QString::fromLatin1(bold), QString::fromLatin1(fore),
             QString::fromLatin1(back), QString::fromLatin1(align));
}

// Orientation 0 is landscape and 1 is portrait. The paper codes used below are 1 for Letter, 3 for
// Tabloid and 6 for Statement; 8 serves as a code without a page size.
QString optionsLine(int orientation, const QString &database, int paper)
{
    // Chained arg calls fill the lowest marker left, so their order has to stay orientation,
    // database, paper.
    return QStringLiteral("*0,0,0,\"0\",\"0\",\"0\",\"0\",\"%1\",\"%2\",\"0\",\"%3\",\"False\","
                          "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"False\"")
        .arg(orientation)
        .arg(database)
        .arg(paper);
}

class LayoutFiles : public designertest::DesignerFixture {
protected:
    // Activation happens before any test body, and the list is emptied after it, so the database
    // checks a test counts come from its own commands.
    LayoutFiles()
    {
        window.Form_Activate();
        checks.clear();
    }

    // The name is appended without a separator, so the folder's path has to end in one. Tests that
    // call mkdir on the folder and then use path() for the same entry rely on this.
    QString path(const QString &name) const { return folder.path() + name; }

    QString write(const QString &name, const QStringList &lines) const
    {
        // Opening for writing truncates, so a name can be reused within a test. A failed open is
        // recorded with EXPECT because ASSERT cannot be used in a function that returns a value.
        // The file is closed when the function returns, before the window reads it.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString &line : lines)
            file.write(line.toLatin1() + "\r\n");
        return path(name);
    }

    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        // An empty result stands for an unreadable file as well as for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Two fields, a query line and a Statement page in landscape.
    QStringList sample() const
    {
        // The save test compares a saved copy with this text byte for byte, so the spacing inside
        // the values, as in " 15" or "12, 3, 10, 20", has to match what saving writes. Other tests
        // rely on the order too: the query line is at index 3.
        return {
            QStringLiteral("^1.000.000"),
            fieldLine("12, 3, 10, 20", "Customer", "Arial", "8.5", "True", "0", " 15", "L"),
            fieldLine("0, 5, 2, 6", "Total:", "Times New Roman", "10", "False", "4", " 14", "R"),
            QStringLiteral("& 7,\"Stock Code\",\"A100\",\"=\",\"AND\""),
            optionsLine(0, folder.samplePath(), 6)};
    }

    // A layout on screen that the failures below must leave alone.
    void openSample()
    {
        // Rewrites the file on every call, which lets a test delete it and open it again. Messages
        // and checks are emptied afterwards, so counts made later start at zero.
        window.OpenReportLayout(write(QStringLiteral("Sample.rep"), sample()));
        messages->clearCalls();
        checks.clear();
    }

    // Compares the name, the model and the boxes, since a failed command could disturb one and
    // leave the others. Box 2 stands for the second field, and paper 6 is the sample's Statement
    // page.
    void expectSampleOnScreen()
    {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + path("Sample.rep"));
        EXPECT_EQ(window.state().LayoutFileName, path("Sample.rep"));
        EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
        EXPECT_EQ(model::CurrentLayout.CurrentQuery.Count(), 1);
        EXPECT_EQ(model::CurrentLayout.ReportOptions.PaperSize, 6);
        EXPECT_TRUE(window.Pic().exists(2));
    }

    // As a member of the derived class, the window is built after the base fixture and destroyed
    // before it, so what the base sets up is there for the window's whole life.
    frmCustomReport window;
};

TEST_F(LayoutFiles, OpeningMakesOneShownBoxPerFieldAndAppliesTheOptions)
{
    // Portrait is pressed first so that the Landscape button found pressed further down must come
    // from the file.
    window.Toolbar4->setPressed(QStringLiteral("Portrait"), true);
    dialogs->queueFile(write(QStringLiteral("Sample.rep"), sample()));
    window.File[0]->trigger();

    EXPECT_EQ(window.state().LayoutFileName, path("Sample.rep"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + path("Sample.rep"));
    EXPECT_TRUE(messages->calls().empty());

    ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
    const model::clssFields &first = model::CurrentLayout.ReportFields.Item(1);
    // The key is the field's number as text with a leading space, while Index holds the plain
    // number.
    EXPECT_EQ(first.Key, QStringLiteral(" 1"));
    EXPECT_EQ(first.Index, 1);
    EXPECT_EQ(first.Code, 12);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(2).Index, 2);
    ASSERT_EQ(model::CurrentLayout.CurrentQuery.Count(), 1);
    EXPECT_EQ(model::CurrentLayout.CurrentQuery.Item(1).Value, QStringLiteral("A100"));

    const designer::FieldBox &customer = window.Pic()(1);
    EXPECT_FALSE(customer.isHidden());
    EXPECT_FLOAT_EQ(customer.Top(), 3);
    EXPECT_FLOAT_EQ(customer.Left(), 10);
    EXPECT_EQ(customer.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(customer.FontSize(), 8.5f);
    // The width value 20 counts characters: the box is as wide as twenty X's in its own font,
    // rounded up to a whole unit. Measuring through the box keeps the test independent of the
    // fonts installed.
    EXPECT_FLOAT_EQ(customer.Width(), std::ceil(customer.TextWidth(QString(20, QLatin1Char('X')))));
    EXPECT_FLOAT_EQ(customer.Height(), std::ceil(customer.TextHeight(QStringLiteral("X"))));
    // The stored colour 15 is white; the second box's 14 is looked up in the palette instead.
    EXPECT_EQ(customer.BackColor(), QColor(Qt::white));
    const designer::FieldBox &total = window.Pic()(2);
    EXPECT_FALSE(total.isHidden());
    EXPECT_FLOAT_EQ(total.Top(), 5);
    EXPECT_FLOAT_EQ(total.Left(), 2);
    EXPECT_EQ(total.ForeColor(), designer::paletteColour(4));
    EXPECT_EQ(total.BackColor(), designer::paletteColour(14));

    // Statement landscape, and the database of the options line checked once.
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 0);
    EXPECT_TRUE(window.Toolbar4->pressed(QStringLiteral("Landscape")));
    // Pages count 12 columns and 6 lines to the inch, and a range is what the canvas of 76 by 20
    // cannot show. Statement landscape is 8.5 by 5.5 inches, that is 102 columns by 33 lines,
    // which gives 102 - 76 = 26 and 33 - 20 = 13.
    EXPECT_EQ(window.HScroll1->maximum(), 26);
    EXPECT_EQ(window.VScroll1->maximum(), 13);
    EXPECT_FLOAT_EQ(window.Picture2->Width(), 76);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].databasePath, folder.samplePath());
}

TEST_F(LayoutFiles, OpeningReplacesTheLayoutOnScreen)
{
    openSample();
    window.OpenReportLayout(
        write(QStringLiteral("One.rep"),
              {QStringLiteral("^1.000.000"),
               fieldLine("3, 1, 1, 4", "Name", "Arial", "10", "False", "0", " 15", "L"),
               optionsLine(1, folder.samplePath(), 1)}));
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 1);
    // The new file has no query line, so the sample's query must be gone and not merely left
    // unreplaced.
    EXPECT_EQ(model::CurrentLayout.CurrentQuery.Count(), 0);
    EXPECT_TRUE(window.Pic().exists(1));
    EXPECT_FALSE(window.Pic().exists(2));
    EXPECT_EQ(window.Pic().loadedCount(), 2); // the template and the one box
    EXPECT_TRUE(window.Toolbar4->pressed(QStringLiteral("Portrait")));
    EXPECT_EQ(window.HScroll1->maximum(), 26);
    // Letter portrait has 11 * 6 = 66 lines, so the range grows from 13 to 66 - 20 = 46. The
    // horizontal range is 26 for both layouts, so it is the vertical one that shows the page was
    // sized anew.
    EXPECT_EQ(window.VScroll1->maximum(), 46);
}

TEST_F(LayoutFiles, ALayoutOpenedAndSavedUnderAnotherNameIsTheSameFile)
{
    const QString original = write(QStringLiteral("Sample.rep"), sample());
    window.OpenReportLayout(original);
    dialogs->queueFile(path("Copy.rep"));
    window.File_Click(2);
    // Holds only while reading and writing agree on value order, spacing, quoting and line ends.
    EXPECT_EQ(bytes(path("Copy.rep")), bytes(original));
    EXPECT_EQ(window.state().LayoutFileName, path("Copy.rep"));
}

TEST_F(LayoutFiles, OptionsLinesEachSizeTheCanvasAndCheckTheDatabase)
{
    struct Case {
        const char *name;
        QStringList lines;
        // The number of database checks expected, which is one for every options line in the file.
        std::size_t checks;
    };
    const QString other = path("other.mdb");
    // The case with two options lines has to stay last: the list of checks is emptied at the start
    // of a pass, and the assertions after the loop read what the final pass left behind.
    const std::vector<Case> cases = {
        {"version line only", {QStringLiteral("^1.000.000")}, 0},
        {"two options lines",
         {QStringLiteral("^1.000.000"), optionsLine(1, folder.samplePath(), 3),
          optionsLine(0, other, 3)},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        checks.clear();
        window.OpenReportLayout(write(QStringLiteral("Lines.rep"), c.lines));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + path("Lines.rep"));
        EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 0);
        EXPECT_EQ(checks.size(), c.checks);
        EXPECT_TRUE(messages->calls().empty());
    }
    // Each line checks its own database, in file order; the last line read
    // decides the page: Tabloid landscape.
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].databasePath, folder.samplePath());
    EXPECT_EQ(checks[1].databasePath, other);
    // Tabloid landscape is 17 by 11 inches, so 17 * 12 = 204 columns leave 204 - 76 = 128 and 66
    // lines leave 46. The first options line asked for portrait, which would give different
    // ranges.
    EXPECT_EQ(window.HScroll1->maximum(), 128);
    EXPECT_EQ(window.VScroll1->maximum(), 46);
}

TEST_F(LayoutFiles, TheCanvasFollowsTheLabelOrPageOpened)
{
    // A 4 x 1 inch label: 48 columns by 6 lines, nothing to scroll.
    window.OpenReportLayout(
        write(QStringLiteral("Label.rep"),
              {QStringLiteral("*0,0,0,\"0\",\"0\",\"0\",\"0\",\"1\",\"%1\",\"0\",\"1\",\"True\","
                              "\"1\",\"1\",\"1\",\"4\",\"0\",\"0\",\"0\",\"0\",\"False\"")
                   .arg(folder.samplePath())}));
    EXPECT_FLOAT_EQ(window.Picture2->Width(), 48);
    // The inner scale is half a column and a quarter of a line less than the outer size here. On
    // the full canvas further down the inner height, 20, is larger than the outer 19.75, so one
    // rule does not cover both.
    EXPECT_FLOAT_EQ(window.Picture2->ScaleWidth(), 47.5f);
    EXPECT_FLOAT_EQ(window.Picture2->Height(), 6);
    EXPECT_FLOAT_EQ(window.Picture2->ScaleHeight(), 5.75f);
    EXPECT_EQ(window.HScroll1->maximum(), 0);
    EXPECT_EQ(window.VScroll1->maximum(), 0);
    // The bars follow the canvas's edges, a tenth of a cell away.
    EXPECT_EQ(window.HScroll1->width(), 48 * 8);
    EXPECT_EQ(window.HScroll1->y(), int(std::lround((3 + 6 + 0.1) * 16)));
    EXPECT_EQ(window.VScroll1->height(), window.Picture2->height());
    EXPECT_EQ(window.VScroll1->x(), int(std::lround((1 + 48 + 0.1) * 8)));

    // A paper code the page table does not know gives the full canvas and
    // keeps the ranges that clearing sized for Letter.
    window.OpenReportLayout(
        write(QStringLiteral("Paper8.rep"), {optionsLine(1, folder.samplePath(), 8)}));
    EXPECT_FLOAT_EQ(window.Picture2->Width(), 76);
    EXPECT_FLOAT_EQ(window.Picture2->ScaleWidth(), 75.5f);
    EXPECT_FLOAT_EQ(window.Picture2->Height(), 19.75f);
    EXPECT_FLOAT_EQ(window.Picture2->ScaleHeight(), 20);
    // The label left both ranges at 0, so 26 and 46 can only have been set while this file was
    // being opened.
    EXPECT_EQ(window.HScroll1->maximum(), 26);
    EXPECT_EQ(window.VScroll1->maximum(), 46);
    EXPECT_EQ(window.VScroll1->height(), window.Picture2->height());
}

TEST_F(LayoutFiles, OpeningALayoutLeavesNothingSelected)
{
    openSample();
    window.Pic_MouseDown(2, 2, 0, 0.5f, 0.5f); // the right button on the text
    ASSERT_EQ(window.state().SelectedBox, 2);
    openSample();
    EXPECT_EQ(window.state().SelectedBox, 0);
    std::int16_t key = designer::KeyDeleteCode;
    window.Form_KeyDown(key, 0);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
}

TEST_F(LayoutFiles, TheOrientationReadPressesItsButton)
{
    struct Case {
        int orientation;
        const char *pressedBefore;
        bool landscape, portrait;
    };
    // An orientation that is neither shows neither.
    for (const Case &c : {Case{0, "Portrait", true, false}, Case{1, "Landscape", false, true},
                          Case{2, "Landscape", false, false}}) {
        SCOPED_TRACE(c.orientation);
        window.Toolbar4->setPressed(QString::fromLatin1(c.pressedBefore), true);
        window.OpenReportLayout(write(QStringLiteral("Turned.rep"),
                                      {optionsLine(c.orientation, folder.samplePath(), 1)}));
        EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, c.orientation);
        EXPECT_EQ(window.Toolbar4->pressed(QStringLiteral("Landscape")), c.landscape);
        EXPECT_EQ(window.Toolbar4->pressed(QStringLiteral("Portrait")), c.portrait);
    }
}

TEST_F(LayoutFiles, ColoursOutsideThePaletteLeaveTheTemplatesColours)
{
    window.OpenReportLayout(
        write(QStringLiteral("Odd.rep"),
              {fieldLine("1, 1, 1, 3", "X", "Arial", "10", "False", "99", " 20", "L")}));
    const designer::FieldBox &box = window.Pic()(1);
    // Box 0 is the template. The numbers 99 and 20 have no palette entry, so the box shows the
    // template's colours while the field record keeps the numbers from the file.
    EXPECT_EQ(box.ForeColor(), window.Pic()(0).ForeColor());
    EXPECT_EQ(box.BackColor(), window.Pic()(0).BackColor());
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(1).FontForeColor, 99);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(1).FontBackColor, 20);
}

TEST_F(LayoutFiles, ABoxLeftWithoutARecordIsTakenAsFound)
{
    // Loads box 1 with no field behind it, so opening finds the number it needs already in use. It
    // has to place and show that box and not fail on loading it a second time.
    window.Pic().Load(1);
    window.OpenReportLayout(
        write(QStringLiteral("One.rep"),
              {fieldLine("3, 2, 4, 4", "Name", "Arial", "10", "False", "0", " 15", "L")}));
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 1);
    EXPECT_FALSE(window.Pic()(1).isHidden());
    EXPECT_FLOAT_EQ(window.Pic()(1).Left(), 4);
}

TEST_F(LayoutFiles, AFileThatIsNotThereIsReportedAndTheLayoutStays)
{
    openSample();
    QDir(folder.path()).mkdir(QStringLiteral("Folder.rep"));
    write(QStringLiteral(".Hidden.rep"), sample());
    // One name was never created, one is a folder and one is a readable layout whose leading dot
    // hides it on Unix. The three get the same message.
    for (const char *name : {"Missing.rep", "Folder.rep", ".Hidden.rep"}) {
        SCOPED_TRACE(name);
        messages->clearCalls();
        window.OpenReportLayout(path(QString::fromLatin1(name)));
        ASSERT_EQ(messages->calls().size(), 1u);
        EXPECT_EQ(messages->calls()[0].text,
                  QStringLiteral("The File That you selected is no longer on file"));
        EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
        EXPECT_TRUE(messages->calls()[0].title.isEmpty());
        expectSampleOnScreen();
        EXPECT_TRUE(checks.empty());
    }
}

TEST_F(LayoutFiles, AFileThatCannotBeReadIsReportedAndTheLayoutStays)
{
    openSample();
    const QString locked = write(QStringLiteral("Locked.rep"), sample());
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    // Some accounts, such as root, can read a file whatever its permissions say. The failure
    // cannot be produced there, so the test is skipped.
    if (QFile(locked).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without permission";
    window.OpenReportLayout(locked);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->calls()[0].text.contains(locked));
    // The file does exist, so the text must differ from the one for a missing file and must name
    // the path.
    EXPECT_NE(messages->calls()[0].text,
              QStringLiteral("The File That you selected is no longer on file"));
    expectSampleOnScreen();
    EXPECT_TRUE(checks.empty());
}

TEST_F(LayoutFiles, AFileWithMoreFieldsThanBoxNumbersIsRefusedAndTheLayoutStays)
{
    openSample();
    QStringList lines{QStringLiteral("^1.000.000")};
    // Writes 32768 fields, one more than the limit of 32767 that the message states.
    for (int i = 0; i < 32768; ++i)
        lines << fieldLine("1, 0, 0, 1", "F", "Arial", "8", "False", "0", " 15", "L");
    const QString huge = write(QStringLiteral("Huge.rep"), lines);
    window.OpenReportLayout(huge);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_TRUE(messages->calls()[0].text.contains(huge));
    EXPECT_TRUE(messages->calls()[0].text.contains(QStringLiteral("at most 32767 fields")))
        << messages->calls()[0].text.toStdString();
    expectSampleOnScreen();
    // The sample owns boxes 1 and 2, so a box 3 would be left over from the refused file.
    EXPECT_FALSE(window.Pic().exists(3));
    EXPECT_TRUE(checks.empty());
}

TEST_F(LayoutFiles, ADamagedFileIsNamedAndOpenedOnlyWhenTheUserSaysSo)
{
    openSample();
    const QString damaged =
        write(QStringLiteral("Damaged.rep"),
              {QStringLiteral("^1.000.000"), QStringLiteral("#5, 2, 3, 4,\"T\",\"Arial\""),
               optionsLine(1, folder.samplePath(), 1)});
    messages->queueAnswer(gui::vbNo);
    window.OpenReportLayout(damaged);
    ASSERT_EQ(messages->calls().size(), 1u);
    const gui::MessageCall &question = messages->calls()[0];
    EXPECT_TRUE(question.text.contains(damaged));
    // The field line stops after six values, so the seventh is the one reported, and the count of
    // lines starts at 1 with the version line.
    EXPECT_TRUE(question.text.contains(QStringLiteral("Line 2: value 7 has no closing quote.")))
        << question.text.toStdString();
    // The low three bits of a message style select the buttons. Masking with 7 leaves the choice
    // of icon free.
    EXPECT_EQ(question.style & 7, gui::vbYesNo);
    expectSampleOnScreen();
    EXPECT_TRUE(checks.empty());

    // The same file is opened again with the other answer. What could be read of the damaged line
    // becomes a field, code 5 included, and the options line after it is still read, hence the one
    // database check.
    messages->queueAnswer(gui::vbYes);
    window.OpenReportLayout(damaged);
    EXPECT_EQ(window.state().LayoutFileName, damaged);
    ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), 1);
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(1).Code, 5);
    EXPECT_FALSE(window.Pic()(1).isHidden());
    EXPECT_EQ(checks.size(), 1u);
}

// A text file of another program chosen by mistake: opening it as an empty
// layout under its name would let the next Save Layout replace it.
TEST_F(LayoutFiles, AFileThatIsNoLayoutIsRefusedAndTheLayoutStays)
{
    openSample();
    const QString notes = write(QStringLiteral("notes.REP"),
                                {QStringLiteral("Shopping list"), QStringLiteral("milk")});
    const QByteArray before = bytes(notes);
    window.OpenReportLayout(notes);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_EQ(messages->calls()[0].text,
              QStringLiteral("The file %1 is not a report layout. The layout on screen is "
                             "unchanged.")
                  .arg(notes));
    expectSampleOnScreen();
    EXPECT_TRUE(checks.empty());

    window.File_Click(1); // Save Layout
    EXPECT_EQ(bytes(notes), before);
    EXPECT_EQ(model::readLayoutFile(path("Sample.rep"), {}).fields.size(), 2u);
}

// A damaged file of thousands of lines: the question names the first ones
// and counts the rest, so that it fits on the screen with its buttons.
TEST_F(LayoutFiles, TheQuestionOfAVeryDamagedFileNamesItsFirstLines)
{
    QStringList lines{QStringLiteral("^1.000.000")};
    for (int i = 0; i < 250; ++i)
        lines << QStringLiteral("#5, 2, 3, 4,\"T\",\"Arial\"");
    messages->queueAnswer(gui::vbNo);
    window.OpenReportLayout(write(QStringLiteral("Damaged.rep"), lines));
    ASSERT_EQ(messages->calls().size(), 1u);
    const QString &question = messages->calls()[0].text;
    EXPECT_TRUE(question.contains(QStringLiteral("Line 11: value 7 has no closing quote.\n"
                                                 "(and 240 more damaged lines)")))
        << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("Line 12:")));
}

// Reading a large file takes a while: the window goes on answering, with
// its commands shut off until the layout is read.
TEST_F(LayoutFiles, AWindowReadingALargeFileAnswersButTakesNoCommand)
{
    QStringList lines = sample();
    const QString note = QStringLiteral("~") + QString(500, u'x');
    for (int i = 0; i < 5000; ++i)
        lines.insert(1, note);
    const QString large = write(QStringLiteral("Large.rep"), lines);
    bool answered = false;
    bool enabledMeanwhile = true;
    QTimer::singleShot(0, &window, [&] {
        answered = true;
        enabledMeanwhile = window.isEnabled();
    });
    window.OpenReportLayout(large);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + large);
}

// Files edited elsewhere: lines ended by line feeds alone, and a line feed
// inside a value of a file of carriage returns and line feeds. Neither is
// damaged, so neither asks, and Enter cannot leave them unopened.
TEST_F(LayoutFiles, LineFeedsAloneOrInsideAValueOpenWithoutAQuestion)
{
    QStringList lines = sample();
    QStringList withValueBreak = lines;
    withValueBreak[3] = QStringLiteral("& 7,\"Stock Code\",\"A1\nA2\",\"=\",\"AND\"");
    struct Case {
        const char *what;
        QByteArray bytes;
        QString value;
    };
    // The first file ends with a line feed, while the second has nothing after its last line. The
    // paper size checked below comes from that last line, so it must be read without a line end
    // too.
    const Case cases[] = {
        {"line feeds alone", lines.join(u'\n').toLatin1() + "\n", QStringLiteral("A100")},
        {"a line feed inside a value", withValueBreak.join(QStringLiteral("\r\n")).toLatin1(),
         QStringLiteral("A1\nA2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages->clearCalls();
        QFile file(path(QStringLiteral("Edited.rep")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are written directly because write() would add its own carriage returns.
        // Closing the file flushes them to disk before the window opens it.
        file.write(c.bytes);
        file.close();
        window.OpenReportLayout(file.fileName());
        EXPECT_TRUE(messages->calls().empty());
        ASSERT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
        EXPECT_EQ(model::CurrentLayout.ReportFields.Item(2).Text, QStringLiteral("Total:"));
        EXPECT_TRUE(window.Pic().exists(2));
        ASSERT_EQ(model::CurrentLayout.CurrentQuery.Count(), 1);
        EXPECT_EQ(model::CurrentLayout.CurrentQuery.Item(1).Value, c.value);
        EXPECT_EQ(model::CurrentLayout.ReportOptions.PaperSize, 6);
    }
}

TEST_F(LayoutFiles, SavingAnUnnamedLayoutAsksForANameOnce)
{
    // No file name is queued, so the dialog comes back as cancelled.
    window.File_Click(1);
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].kind, DialogKind::Save);
    EXPECT_TRUE(window.state().LayoutFileName.isEmpty()); // cancelled: still unnamed
    EXPECT_TRUE(messages->calls().empty());

    model::CurrentLayout.ReportFields.Add(model::clssFields{});
    const QString typed = path("Mixed Case.rep");
    dialogs->queueFile(typed);
    window.File_Click(1);
    EXPECT_EQ(window.state().LayoutFileName, typed);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + typed);
    EXPECT_EQ(messages->texts(), std::vector<QString>{Saved});
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
    // Built from the model as it is now, so this must come before the next field is added. The
    // saved file is expected to end every line, the last included, with a carriage return and line
    // feed.
    const QStringList expected =
        model::layoutFileLines(model::CurrentLayout.ReportFields, model::CurrentLayout.CurrentQuery,
                               model::CurrentLayout.ReportOptions);
    EXPECT_EQ(bytes(typed), (expected.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());

    // The next save writes there at once.
    model::CurrentLayout.ReportFields.Add(model::clssFields{});
    window.File_Click(1);
    // Two dialogs for three saves: the cancelled one and the one that gave the name.
    EXPECT_EQ(dialogs->calls().size(), 2u);
    EXPECT_EQ(messages->texts(), (std::vector<QString>{Saved, Saved}));
    // Reading the file back finds both fields, so the second save really wrote and did not merely
    // show its message.
    EXPECT_EQ(model::readLayoutFile(typed, model::CurrentLayout.ReportOptions).fields.size(), 2u);
}

// Layout files stay Windows-1252; the save says once which value lost
// characters, before it says the layout is saved.
TEST_F(LayoutFiles, ASaveSaysWhichValueTheFileCannotHoldWhole)
{
    const QString lodz = QString::fromUtf8("\u0141\u00f3d\u017a");
    model::clssFields field;
    field.Text = lodz;
    model::CurrentLayout.ReportFields.Add(field);
    model::CurrentLayout.CurrentQuery.Add(" 1", 4, "=", QString::fromUtf8("Gda\u0144sk"), "AND",
                                          "City");
    const QString name = path("Poland.rep");
    dialogs->queueFile(name);
    window.File_Click(1);
    ASSERT_EQ(messages->calls().size(), 2u);
    EXPECT_EQ(messages->calls()[0].text,
              QString::fromUtf8("Some characters cannot be kept in %1, which holds Windows-1252 "
                                "characters only: \"\u0141\u00f3d\u017a\" was written as "
                                "\"?\u00f3d?\", and 1 more value lost characters the same way.")
                  .arg(name));
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly + gui::vbExclamation);
    EXPECT_EQ(messages->calls()[1].text, Saved);
    EXPECT_EQ(window.state().LayoutFileName, name);
    EXPECT_TRUE(bytes(name).contains("\"?\xF3"
                                     "d?\""));
    EXPECT_EQ(model::CurrentLayout.ReportFields.Item(1).Text, lodz); // the layout keeps it whole
}

TEST_F(LayoutFiles, SaveAsAlwaysAsksAndKeepsTheNameAsChosen)
{
    // The layout already has a name, which would let a plain save go ahead without a dialog.
    // Old.rep is never created here, so finding it afterwards would mean the save went to the old
    // name.
    window.state().LayoutFileName = path("Old.rep");
    const QString chosen = path("New.rep");
    dialogs->queueFile(chosen);
    window.File_Click(2);
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].properties.DialogTitle,
              QStringLiteral("Save Report Layout as..."));
    EXPECT_EQ(window.state().LayoutFileName, chosen);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Report - ") + chosen);
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(path("Old.rep")));
}

TEST_F(LayoutFiles, AFailedSaveIsReportedAndChangesNoName)
{
    openSample();
    const QByteArray before = bytes(path("Sample.rep"));
    // The folders in this path do not exist, so the file cannot be created. The name must not be
    // taken over before the write has succeeded.
    dialogs->queueFile(path("no/such/folder/Lost.rep"));
    window.File_Click(2);
    ASSERT_EQ(messages->calls().size(), 1u);
    EXPECT_NE(messages->calls()[0].text, Saved);
    EXPECT_TRUE(messages->calls()[0].text.contains(path("no/such/folder/Lost.rep")));
    EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly + gui::vbCritical);
    expectSampleOnScreen();
    EXPECT_EQ(bytes(path("Sample.rep")), before);
}

TEST_F(LayoutFiles, CancelledDialogsChangeNothing)
{
    openSample();
    for (int item : {0, 1, 2, 7}) {
        SCOPED_TRACE(item);
        if (item == 1)
            window.state().LayoutFileName.clear(); // only an unnamed layout asks
        window.File_Click(item);
        // expectSampleOnScreen compares the name, so the one cleared for item 1 has to be put back
        // first.
        window.state().LayoutFileName = path("Sample.rep");
        EXPECT_TRUE(messages->calls().empty());
        expectSampleOnScreen();
    }
    EXPECT_EQ(dialogs->calls().size(), 4u);
    // No other layout file may appear, so a cancelled save must not leave even an empty one
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.rep")}, QDir::Files),
              QStringList{QStringLiteral("Sample.rep")});
}

TEST_F(LayoutFiles, PrinterSetUpLeavesThePageAlone)
{
    openSample();
    // Accepts the dialog without changing its properties, which differs from the cancelled case
    // tested above.
    dialogs->queueOk([](gui::CommonDialogProperties &) {});
    window.File_Click(7);
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].kind, DialogKind::Printer);
    EXPECT_EQ(dialogs->calls()[0].properties.Flags, gui::cdlPDPrintSetup);
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 0);
    EXPECT_TRUE(window.Toolbar4->pressed(QStringLiteral("Landscape")));
    EXPECT_EQ(window.HScroll1->maximum(), 26);
}

TEST_F(LayoutFiles, NewLayoutClearsWithoutAQuestion)
{
    openSample();
    window.File[3]->trigger();
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 0);
    EXPECT_FALSE(window.Pic().exists(1));
    EXPECT_TRUE(window.state().LayoutFileName.isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Report - UnTitled"));
    // The sample was landscape; the new layout is portrait and shows it.
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 1);
    EXPECT_TRUE(window.Toolbar4->pressed(QStringLiteral("Portrait")));
    EXPECT_FALSE(window.Toolbar4->pressed(QStringLiteral("Landscape")));
}

TEST_F(LayoutFiles, DeleteAsksAndOnYesDeletesTheFileAndClears)
{
    struct Case {
        const char *name;
        int answer;
        bool named;
        bool fileKept;
        bool cleared;
    };
    // Saying yes to an unnamed layout clears the screen, but with no name there is nothing to
    // delete and Sample.rep stays.
    for (const Case &c :
         {Case{"no", gui::vbNo, true, true, false}, Case{"yes", gui::vbYes, true, false, true},
          Case{"yes, unnamed", gui::vbYes, false, true, true}}) {
        SCOPED_TRACE(c.name);
        // Puts the file back after the pass that deletes it and empties the messages, so a pass
        // finds just its own question.
        openSample();
        if (!c.named)
            window.state().LayoutFileName.clear();
        messages->queueAnswer(c.answer);
        window.File_Click(4);
        ASSERT_EQ(messages->calls().size(), 1u);
        const gui::MessageCall &question = messages->calls()[0];
        EXPECT_EQ(question.text, QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THIS REPORT "
                                                "LAYOUT FROM YOUR HARDDRIVE?"));
        EXPECT_EQ(question.style, gui::vbYesNo + gui::vbQuestion);
        EXPECT_EQ(question.title, QStringLiteral("WARNING"));
        EXPECT_EQ(QFile::exists(path("Sample.rep")), c.fileKept);
        EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), c.cleared ? 0 : 2);
        EXPECT_EQ(window.windowTitle() == QStringLiteral("Report - UnTitled"), c.cleared);
    }
}

TEST_F(LayoutFiles, AFileThatCannotBeDeletedKeepsTheLayout)
{
    openSample();
    QDir(folder.path()).mkdir(QStringLiteral("Folder.rep"));
    // A folder under the layout's name makes deletion fail after the user has agreed. The first
    // message is the question and the second reports the failure with the path.
    window.state().LayoutFileName = path("Folder.rep");
    messages->queueAnswer(gui::vbYes);
    window.File_Click(4);
    ASSERT_EQ(messages->calls().size(), 2u);
    EXPECT_TRUE(messages->calls()[1].text.contains(path("Folder.rep")));
    EXPECT_EQ(model::CurrentLayout.ReportFields.Count(), 2);
}

TEST_F(LayoutFiles, OrientationButtonsTurnThePrinterAndThePage)
{
    QToolButton *landscape = window.Toolbar4->button(QStringLiteral("Landscape"));
    QToolButton *portrait = window.Toolbar4->button(QStringLiteral("Portrait"));
    landscape->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 0);
    EXPECT_EQ(gui::printer().Orientation(), gui::vbPRORLandscape);
    // Letter turned to landscape is 132 columns by 51 lines, so the ranges are 132 - 76 = 56 and
    // 51 - 20 = 31. The layout stores 0 for landscape while the printer has its own constants, so
    // the two are compared separately.
    EXPECT_EQ(window.HScroll1->maximum(), 56);
    EXPECT_EQ(window.VScroll1->maximum(), 31);

    portrait->click();
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 1);
    EXPECT_EQ(gui::printer().Orientation(), gui::vbPRORPortrait);
    EXPECT_EQ(window.HScroll1->maximum(), 26);
    EXPECT_EQ(window.VScroll1->maximum(), 46);

    // During a run nothing turns, though the toolbar shows the click.
    window.Picture1->show();
    // With Picture1 showing, the click still reaches the toolbar button, but the layout, the
    // printer and the scroll range must stay on portrait.
    landscape->click();
    EXPECT_TRUE(window.Toolbar4->pressed(QStringLiteral("Landscape")));
    EXPECT_EQ(model::CurrentLayout.ReportOptions.PageOrientation, 1);
    EXPECT_EQ(gui::printer().Orientation(), gui::vbPRORPortrait);
    EXPECT_EQ(window.HScroll1->maximum(), 26);
}

TEST_F(LayoutFiles, TheLayoutCommandsAreOnTheMenu)
{
    // As the tests above use them, 0 opens, 1 saves, 2 saves under a chosen name, 3 starts a new
    // layout, 4 deletes and 7 sets up the printer.
    for (int i : {0, 1, 2, 3, 4, 7})
        EXPECT_TRUE(window.File[i]->isEnabled()) << i;
}

} // namespace
