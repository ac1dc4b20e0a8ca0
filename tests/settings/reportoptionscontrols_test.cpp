/*
 * Checks the way report options travel from the stored record into the dialog's controls and back.
 * controlsFromOptions fills the controls, a test may then change some of them, and saveControls
 * either writes them into a record or returns a refusal and leaves the record alone. The controls
 * hold numbers as text, so the parsing rules are tested too, as are the label test, the Courier
 * box and the table of paper sizes. An empty optional stands for a group in which nothing is
 * selected.
 */
#include "settings/paperbuttons.h"
#include "settings/reportoptionscontrols.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace settings;

namespace {

// A record with a distinct value in every field the dialog touches.
model::ReportOptionsRecord fullRecord()
{
    model::ReportOptionsRecord o;
    o.PageBreakPrimary = 1;
    o.SpacesAfterPrimary = 2;
    o.CharsToChangePrimary = 3;
    o.PageBreakSecondary = 0;
    o.SpacesAfterSecondary = 4;
    o.CharsToChangeSecondary = 5;
    o.OutputKind = 9;
    // Slot 0 is not shown in the dialog: box 0 belongs to slot 1, box 1 to slot 2, and so on up to
    // slot 7.
    o.DatabasePath = {"unused", "C:/db/one.mdb", "two.mdb", "", "", "", "", ""};
    o.DatabaseCount = 2;
    o.JoinKind = 1;
    o.PageOrientation = 0;
    o.PaperSize = 40;
    o.IsLabelReport = true;
    // The record keeps width, height, across, down, the two gaps, then top and left. The Custom
    // boxes use a different order, so a value must be matched by meaning and not by index.
    o.LabelGeometry = {2.625f, 1.0f, 3, 10, 0.125f, 0.0f, 0.5f, 0.1875f};
    o.CourierOnScreen = false;
    return o;
}

} // namespace

TEST(ReportOptionsLoad, CopiesEveryFieldIntoItsControl)
{
    const ReportOptionsControls c = controlsFromOptions(fullRecord());
    EXPECT_EQ(c.NumSpc, (std::array<QString, 2>{"2", "4"}));
    EXPECT_EQ(c.CharChange, (std::array<QString, 2>{"3", "5"}));
    EXPECT_EQ(c.Chk, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(c.joinKind, 1);
    EXPECT_EQ(c.paperSize, std::optional<std::int16_t>(40));
    EXPECT_EQ(c.Database[0], "C:/db/one.mdb");
    EXPECT_EQ(c.Database[1], "two.mdb");
    EXPECT_EQ(c.Database[2], "");
    // Across, down, height, width, top, left, horizontal and vertical gap.
    EXPECT_EQ(c.Custom,
              (std::array<QString, 8>{"3", "10", "1", "2.625", "0.5", "0.1875", "0.125", "0"}));
    EXPECT_EQ(c.outputKind, 9);
    EXPECT_FALSE(c.courierEnabled);
    EXPECT_TRUE(c.labelKindsGreyed);
}

TEST(ReportOptionsLoad, ValuesWithoutAControlKeepTheDesignSelection)
{
    model::ReportOptionsRecord o = fullRecord();
    // These numbers have no button, and the groups react differently: the join is left unselected,
    // the paper size falls back to 1 and the output kind to 0.
    o.JoinKind = 3;
    o.PaperSize = 8;
    o.OutputKind = 11;
    o.DatabaseCount = 12; // only seven boxes exist
    o.DatabasePath[7] = "seven.mdb";
    o.PageBreakPrimary = 5;
    o.PageBreakSecondary = 2;
    const ReportOptionsControls c = controlsFromOptions(o);
    EXPECT_EQ(c.joinKind, std::nullopt);
    EXPECT_EQ(c.paperSize, std::optional<std::int16_t>(1));
    EXPECT_EQ(c.outputKind, 0);
    EXPECT_EQ(c.Database[6], "seven.mdb");
    EXPECT_EQ(c.Chk, (std::array<int, 2>{1, 2})) << "any stored break shows ticked; 2 greyed";

    // Saving shows what the difference means. The unselected join keeps the stored 3, while the
    // paper size 8 and the output kind 11 are replaced by the fallback values.
    model::ReportOptionsRecord saved = o;
    ASSERT_FALSE(saveControls(c, saved));
    EXPECT_EQ(saved.JoinKind, 3);
    EXPECT_EQ(saved.PaperSize, 1);
    EXPECT_EQ(saved.OutputKind, 0);
}

TEST(ReportOptionsLoad, CourierBoxIsOfferedWithTheScreenOnly)
{
    struct Case {
        std::int16_t kind;
        bool courier;
        bool ticked, enabled;
    };
    // Kind 1 is the screen. With another kind the stored flag is ignored and the box is shown
    // unticked and disabled.
    for (const Case &k : std::vector<Case>{{1, true, true, true},
                                           {1, false, false, true},
                                           {3, true, false, false},
                                           {0, true, false, false}}) {
        model::ReportOptionsRecord o = fullRecord();
        o.OutputKind = k.kind;
        o.CourierOnScreen = k.courier;
        const ReportOptionsControls c = controlsFromOptions(o);
        EXPECT_EQ(c.courierTicked, k.ticked) << k.kind << k.courier;
        EXPECT_EQ(c.courierEnabled, k.enabled) << k.kind << k.courier;
    }
}

TEST(ReportOptionsSave, LoadThenSaveChangesNothing)
{
    for (std::int16_t kind = 0; kind <= 10; ++kind) {
        model::ReportOptionsRecord o = fullRecord();
        o.OutputKind = kind;
        // The load shows the box unticked for the other kinds, so the flag is set together with
        // kind 1 alone.
        o.CourierOnScreen = kind == 1;
        // The target starts as a copy, so this test finds values that a save changes but not
        // fields it forgets to write. WritesEveryControlBack covers those by starting from a
        // default record.
        model::ReportOptionsRecord saved = o;
        ASSERT_FALSE(saveControls(controlsFromOptions(o), saved));
        EXPECT_EQ(saved, o) << kind;
    }
}

TEST(ReportOptionsSave, BlankPathBoxesKeepTheirPaths)
{
    model::ReportOptionsRecord o = fullRecord();
    ReportOptionsControls c = controlsFromOptions(o);
    // A box holding nothing but blanks counts as empty, so clearing a box cannot remove a stored
    // path, and the count stays at 2.
    c.Database = {"   ", "", "", "", "", "", ""};
    ASSERT_FALSE(saveControls(c, o));
    EXPECT_EQ(o.DatabasePath[1], "C:/db/one.mdb");
    EXPECT_EQ(o.DatabasePath[2], "two.mdb");
    EXPECT_EQ(o.DatabaseCount, 2);

    // The gap in the second box does not shift the third path: it goes to slot 3 and the count
    // rises from 2 to 3.
    c.Database = {"new.mdb ", "", "three.mdb", "", "", "", ""};
    ASSERT_FALSE(saveControls(c, o));
    EXPECT_EQ(o.DatabasePath[1], "new.mdb ") << "kept exactly as typed";
    EXPECT_EQ(o.DatabasePath[2], "two.mdb");
    EXPECT_EQ(o.DatabasePath[3], "three.mdb");
    EXPECT_EQ(o.DatabaseCount, 3);
}

TEST(ReportOptionsSave, GroupsWithNothingSelectedKeepTheirValues)
{
    model::ReportOptionsRecord o = fullRecord();
    o.JoinKind = 2;
    ReportOptionsControls c = controlsFromOptions(o);
    // An emptied group must leave the record's value alone instead of writing a zero or a default.
    c.joinKind.reset();
    c.paperSize.reset();
    c.outputKind.reset();
    ASSERT_FALSE(saveControls(c, o));
    EXPECT_EQ(o.JoinKind, 2);
    EXPECT_EQ(o.PaperSize, 40);
    EXPECT_EQ(o.OutputKind, 9);
}

TEST(ReportOptionsSave, WritesEveryControlBack)
{
    model::ReportOptionsRecord o;
    o.PageOrientation = 1;
    ReportOptionsControls c;
    c.NumSpc = {"7", "8"};
    c.CharChange = {"12abc", "abc"};
    c.Chk = {0, 1};
    c.joinKind = 2;
    c.paperSize = 16;
    c.Database[0] = "report.mdb";
    // In box order this is across, down, height, width, top, left and the two gaps. The counts are
    // rounded to even, 2.5 to 2 and 3.5 to 4, and the empty text and "x" become 0.
    c.Custom = {"2.5", "3.5", "-1", "2.625", "0.5", "", "x", "0.1"};
    c.outputKind = 3;
    c.courierTicked = false;
    ASSERT_FALSE(saveControls(c, o));
    EXPECT_EQ(o.SpacesAfterPrimary, 7);
    EXPECT_EQ(o.SpacesAfterSecondary, 8);
    EXPECT_EQ(o.CharsToChangePrimary, 12);
    EXPECT_EQ(o.CharsToChangeSecondary, 0);
    EXPECT_EQ(o.PageBreakPrimary, 0);
    EXPECT_EQ(o.PageBreakSecondary, 1);
    EXPECT_EQ(o.JoinKind, 2);
    EXPECT_EQ(o.PaperSize, 16);
    EXPECT_EQ(o.DatabasePath[1], "report.mdb");
    EXPECT_EQ(o.DatabaseCount, 1);
    EXPECT_EQ(o.OutputKind, 3);
    EXPECT_EQ(o.LabelGeometry, (model::LabelGeometry{2.625f, -1.0f, 2, 4, 0.0f, 0.1f, 0.5f, 0.0f}));
    // This agrees with the geometry just written: height -1 and width 2.625 are not zero, and
    // there are 2 labels across and 4 down.
    EXPECT_TRUE(o.IsLabelReport);
    EXPECT_EQ(o.PageOrientation, 1) << "never written";
}

TEST(ReportOptionsSave, NumbersAreReadFromTheStartOfTheText)
{
    struct Case {
        const char *text;
        std::optional<std::int16_t> whole;
    };
    // Text without a leading number is 0, but a number outside -32768 to 32767 gives no value at
    // all. Callers have to keep the two apart, because the second one refuses the save.
    for (const Case &k : std::vector<Case>{{"2.5", 2},
                                           {"3.5", 4},
                                           {"12abc", 12},
                                           {"", 0},
                                           {"abc", 0},
                                           {" 7 ", 7},
                                           {"-3", -3},
                                           {"32767", 32767},
                                           {"-32768", -32768},
                                           {"32768", std::nullopt},
                                           {"99999", std::nullopt},
                                           {"1e400", std::nullopt}})
        EXPECT_EQ(wholeNumberOf(k.text), k.whole) << k.text;

    EXPECT_EQ(singleNumberOf("2.625"), 2.625f);
    EXPECT_EQ(singleNumberOf("1.5in"), 1.5f);
    // A float ends near 3.4e38, so 1e39 does not fit.
    EXPECT_EQ(singleNumberOf("1e39"), std::nullopt);
}

TEST(ReportOptionsSave, ANumberNoFieldHoldsRefusesTheWholeSave)
{
    const model::ReportOptionsRecord before = fullRecord();
    struct Case {
        NumberBox box;
        const char *caption;
    };
    for (const Case &k :
         std::vector<Case>{{{NumberBoxKind::NumSpc, 1}, "Secondary Group, # of spaces after group"},
                           {{NumberBoxKind::CharChange, 0}, "Primary Group, # of characters"},
                           {{NumberBoxKind::Custom, 0}, "Labels Across"},
                           {{NumberBoxKind::Custom, 3}, "Label Width"}}) {
        ReportOptionsControls c = controlsFromOptions(before);
        // The path and the output kind are changed as well, so that a save which writes some
        // fields before it meets the bad number would show up in the final comparison.
        c.Database[0] = "elsewhere.mdb";
        c.outputKind = 0;
        // Box 3 of Custom, the label width, is a float and would accept 40000, so it needs a far
        // larger number to be refused. The other boxes are 16-bit counts.
        const QString huge = k.box.index == 3 ? "9e99" : "40000";
        switch (k.box.kind) {
        case NumberBoxKind::NumSpc:
            c.NumSpc[k.box.index] = huge;
            break;
        case NumberBoxKind::CharChange:
            c.CharChange[k.box.index] = huge;
            break;
        case NumberBoxKind::Custom:
            c.Custom[k.box.index] = huge;
            break;
        }
        model::ReportOptionsRecord o = before;
        const auto refusal = saveControls(c, o);
        ASSERT_TRUE(refusal) << k.caption;
        EXPECT_EQ(refusal->box, k.box);
        EXPECT_TRUE(refusal->message.startsWith(k.caption)) << refusal->message.toStdString();
        EXPECT_EQ(o, before) << "nothing written";
    }
}

TEST(ReportOptionsSave, LabelReportNeedsASizeAndLabelsBothWays)
{
    struct Case {
        float height, width;
        std::int16_t across, down;
        bool label;
    };
    // A size must not be zero but may be negative, whereas both counts must be above zero: height
    // -1 still makes a label report, -3 across does not.
    for (const Case &k : std::vector<Case>{{1, 2, 3, 10, true},
                                           {-1, 2, 3, 10, true},
                                           {1, -2, 1, 1, true},
                                           {1, 2, 0, 10, false},
                                           {1, 2, 3, 0, false},
                                           {1, 2, -3, 10, false},
                                           {0, 2, 3, 10, false},
                                           {1, 0, 3, 10, false}}) {
        model::LabelGeometry g;
        g.LabelHeight = k.height;
        g.LabelWidth = k.width;
        g.LabelsAcross = k.across;
        g.LabelsDown = k.down;
        EXPECT_EQ(isLabelReport(g), k.label)
            << k.height << " " << k.width << " " << k.across << " " << k.down;
    }
}

TEST(ReportOptionsOutput, CourierBoxFollowsTheChosenKind)
{
    ReportOptionsControls c;
    outputKindChosen(c, 1);
    EXPECT_TRUE(c.courierEnabled);
    EXPECT_FALSE(c.courierTicked) << "offered, not ticked";
    // Choosing the screen again keeps the tick, but moving to another kind clears it, so the tick
    // is lost on the way through kind 4.
    c.courierTicked = true;
    outputKindChosen(c, 1);
    EXPECT_TRUE(c.courierTicked);
    outputKindChosen(c, 4);
    EXPECT_FALSE(c.courierTicked);
    EXPECT_FALSE(c.courierEnabled);
    EXPECT_EQ(c.outputKind, 4);
}

TEST(ReportPaperSizes, OnlyTheEighteenCodesHaveButtons)
{
    std::vector<int> codes;
    for (int i = 0; i < paperButtonCount; ++i)
        codes.push_back(paperButtons()[i].code);
    // The codes have gaps, for example from 8 to 15, so a code cannot serve as an index into the
    // buttons.
    EXPECT_EQ(codes,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 16, 19, 20, 21, 22, 23, 37, 38, 39, 40, 41}));
    EXPECT_STREQ(paperButtonForCode(1)->caption, "Letter, 8 1/2 x 11in.");
    EXPECT_STREQ(paperButtonForCode(20)->caption, "Envelope #10, 4 1/8 x 9 1/2");
    EXPECT_STREQ(paperButtonForCode(40)->caption, "German Std Fanfold, 8 1/2 x 12 in.");
    EXPECT_EQ(paperButtonForCode(23)->column, 1);

    struct Case {
        double number;
        std::optional<std::int16_t> code;
    };
    // The number is rounded before the lookup, so 40.6 finds 41. Zero, the gap at 8, and numbers
    // past the last code give no value, even one as large as 1e300.
    for (const Case &k : std::vector<Case>{{1, 1},
                                           {16, 16},
                                           {40.6, 41},
                                           {0, std::nullopt},
                                           {8, std::nullopt},
                                           {42, std::nullopt},
                                           {1e300, std::nullopt}})
        EXPECT_EQ(paperCodeOfNumber(k.number), k.code) << k.number;
}
