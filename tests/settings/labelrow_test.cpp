/*
 * Checks the step between the typed boxes and a table row: reading a number box, finding the first
 * bad one, and writing and reading a whole row on a real recordset. writeLabelRow only fills
 * fields, so the caller brackets it with AddNew and Update, and readLabelRow takes whichever row
 * the caller has moved to.
 */
#include "labelfixture.h"
#include "settings/labelrow.h"

#include <gtest/gtest.h>

using namespace settings;
using labeltest::LabelDatabase;

TEST(LabelRow, NumberBoxesAcceptOnlyWholeNumbers)
{
    struct Case {
        const char *text;
        std::optional<float> number;
    };
    // Empty and blank boxes count as 0, and nullopt means refused. "8.5ab" is not cut to 8.5, and
    // 9E99 is beyond the range of a float.
    const Case cases[] = {
        {"", 0.0f},
        {"   ", 0.0f},
        {"2.625", 2.625f},
        {" 3 ", 3.0f},
        {"-1", -1.0f},
        {".5", 0.5f},
        {"1E2", 100.0f},
        {"8.5ab", std::nullopt},
        {"abc", std::nullopt},
        {"1,5x", std::nullopt},
        {"9E99", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(labelNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(LabelRow, FirstBadNumberBoxIgnoresTheDescription)
{
    LabelBoxes boxes;
    boxes.Custom[BoxDescription] = "not a number";
    EXPECT_FALSE(firstBadNumberBox(boxes).has_value());
    // The later box is spoiled first, so the result shows that box order decides.
    boxes.Custom[BoxVerticalGap] = "x";
    boxes.Custom[BoxWidth] = "8.5in";
    EXPECT_EQ(firstBadNumberBox(boxes), BoxWidth);
}

// Each box gets a value of its own, so a box written to the wrong column shows.
TEST(LabelRow, WritesEachBoxIntoItsColumnAndReadsItBack)
{
    LabelDatabase fixture;
    LabelBoxes typed;
    typed.Custom = {"1", "2", "3", "4", "5", "6", "7", "0.5", "It's mine"};
    typed.paperText = "Legal, 8 1/2 x 14 in.";
    {
        auto database = db::Database::open(fixture.path);
        auto set =
            database->openRecordset("SELECT * FROM [Report - Labels] ORDER BY [Label Description]");
        set->AddNew();
        writeLabelRow(*set, typed);
        set->Update();
        // Moves to the stored row, the only one in the table, before reading it back.
        set->MoveFirst();
        LabelBoxes read;
        readLabelRow(*set, read);
        EXPECT_EQ(read, typed);
        set->Close();
        database->close();
    }
    EXPECT_EQ(fixture.rows(), labeltest::Rows{"It's mine|1|2|3|4|5|6|7|.5|5"});
}

TEST(LabelRow, PaperOutsideTheListAndMissingValuesShowEmpty)
{
    LabelDatabase fixture;
    // Codes 0 and 9 are both without a listed name.
    fixture.add("Zero paper|1|2|3|4|5|6|7|8|0");
    fixture.add("Odd paper|1|2|3|4|5|6|7|8|9");
    auto database = db::Database::open(fixture.path);
    // Only the description is given, so this row's other columns hold no value.
    database->execute("INSERT INTO [Report - Labels] ([Label Description]) VALUES ('Bare')");
    auto set =
        database->openRecordset("SELECT * FROM [Report - Labels] ORDER BY [Label Description]");
    LabelBoxes boxes;
    // Starts with a real name, so a reader that left the text alone would be noticed.
    boxes.paperText = "Tabloid, 11 x 17 in.";
    for (; !set->isEOF(); set->MoveNext()) {
        readLabelRow(*set, boxes);
        EXPECT_EQ(boxes.paperText, "") << boxes.Custom[BoxDescription].toStdString();
    }
    // Sorted by description, Bare comes before Odd paper and Zero paper. Its missing numbers show
    // as empty text, not as "0".
    set->MoveFirst();
    readLabelRow(*set, boxes);
    EXPECT_EQ(boxes.Custom[BoxDescription], "Bare");
    for (int box = 0; box < labelNumberBoxCount; ++box)
        EXPECT_EQ(boxes.Custom[box], "") << box;
    set->Close();
    database->close();
}

TEST(LabelRow, TypedPaperTextThatIsNoListedNameStoresZero)
{
    LabelDatabase fixture;
    auto database = db::Database::open(fixture.path);
    auto set = database->openRecordset("SELECT * FROM [Report - Labels]");
    LabelBoxes boxes;
    boxes.Custom[BoxDescription] = "Typed";
    // Only the final full stop is missing, yet the name no longer matches and 0 is stored. The
    // empty number boxes are written as 0 as well.
    boxes.paperText = "Legal, 8 1/2 x 14 in";
    set->AddNew();
    writeLabelRow(*set, boxes);
    set->Update();
    set->Close();
    database->close();
    EXPECT_EQ(fixture.rows(), labeltest::Rows{"Typed|0|0|0|0|0|0|0|0|0"});
}
