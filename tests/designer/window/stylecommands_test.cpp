/*
 * Checks the commands that restyle the selected box: palette, alignment and style buttons, and the
 * font menu. Each command takes a context of field records, designer state and a lookup from box
 * number to drawing surface; it finds the record whose Index matches SelectedBox, stores the
 * change there and redraws the box. Fake surfaces log the drawing calls, so a test can compare the
 * stored record with what was drawn. Scripted dialogs and messages stand in for the user in the
 * font menu tests. ApplyingFont in the state holds palette and alignment commands back while the
 * font command sets the buttons.
 */
#include "designer/window/stylecommands.h"

#include "designer/canvas/fakeboxsurface.h"
#include "gui/commondialog.h"
#include "gui/scriptedcommondialog.h"
#include "gui/scriptedmessages.h"
#include "model/globals.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using designer::PaletteTarget;
using designertest::FakeBoxSurface;

const QString noSelection =
    QStringLiteral("You must first select the data/text you want to edit the font for.");

// A layout whose positions and box numbers differ: position 1 holds box 3,
// position 2 box 1, and position 3 a second record claiming box 3.
class StyleCommands : public ::testing::Test {
protected:
    // The widths match the Length of the record that owns each box, 8 for box 1 and 10 for box 3.
    // Tests that look at fitting change them or the character size first.
    StyleCommands()
    {
        model::GridScaleX = 1;
        add(3, "Customer", 10);
        add(1, "  Amount  ", 8);
        add(3, "Shadow", 6);
        boxes[1].width = 8;
        boxes[3].width = 10;
    }
    // The grid scale is a global, so the value found before the test is put back.
    ~StyleCommands() override { model::GridScaleX = savedScale; }

    void add(int index, const char *text, int length)
    {
        model::clssFields f;
        f.Index = std::int16_t(index);
        f.Text = QString::fromLatin1(text);
        f.Length = std::int16_t(length);
        f.FontName = QStringLiteral("Times New Roman");
        f.FontSize = 8;
        f.FontForeColor = 0;
        f.FontBackColor = 15;
        f.FontAllignment = QStringLiteral("L");
        fields.Add(f);
    }
    // Takes the position in the collection, not the box number: box 1 is record(2).
    model::clssFields &record(int position) { return fields.Item(position); }
    // A snapshot to show that a refused command changed nothing.
    std::vector<model::clssFields> records() const
    {
        return std::vector<model::clssFields>(fields.begin(), fields.end());
    }

    // Built afresh for each command. The lookup searches without inserting and answers nullptr for
    // a number with no box, whereas boxes[n] would create one.
    designer::StyleContext context()
    {
        return {fields, state, [this](int index) -> designer::BoxSurface * {
                    auto it = boxes.find(index);
                    return it == boxes.end() ? nullptr : &it->second;
                }};
    }

    // Member initialisers run before the constructor body, so this holds the old scale before the
    // body sets it to 1.
    std::int16_t savedScale = model::GridScaleX;
    model::collFields fields;
    designer::CustomReportState state;
    std::map<int, FakeBoxSurface> boxes;
};

TEST_F(StyleCommands, APaletteClickSetsTheChosenColourOfTheSelectedBoxOnly)
{
    state.SelectedBox = 1;
    designer::paletteClick(context(), 12, QColor(255, 0, 0), PaletteTarget::Background);
    EXPECT_EQ(record(2).FontBackColor, 12);
    EXPECT_EQ(record(2).FontForeColor, 0);
    EXPECT_EQ(boxes[1].back, QColor(255, 0, 0));
    // The stored text has blanks on both sides, but the caption is drawn trimmed.
    EXPECT_EQ(boxes[1].drawing(), QStringList({"cls", "print [Amount] at 0,0"}));

    // The record's foreground is 0 already, so the visible effect to look for is the colour handed
    // to the box.
    designer::paletteClick(context(), 0, QColor(0, 0, 0), PaletteTarget::Foreground);
    EXPECT_EQ(record(2).FontForeColor, 0);
    EXPECT_EQ(record(2).FontBackColor, 12);
    EXPECT_EQ(boxes[1].fore, QColor(0, 0, 0));

    // The same swatch for both is taken as it is, though the caption vanishes.
    designer::paletteClick(context(), 12, QColor(255, 0, 0), PaletteTarget::Foreground);
    EXPECT_EQ(record(2).FontForeColor, 12);
    EXPECT_EQ(boxes[1].fore, boxes[1].back);
    // Only the caption is drawn again: the size stays.
    EXPECT_FLOAT_EQ(boxes[1].width, 8);
    // The other box got no call at all, and its record keeps background 15.
    EXPECT_TRUE(boxes[3].log.isEmpty());
    EXPECT_EQ(record(1).FontBackColor, 15);
}

TEST_F(StyleCommands, TheFirstRecordOfTheBoxNumberIsTheOneChanged)
{
    state.SelectedBox = 3;
    designer::paletteClick(context(), 9, QColor(0, 0, 255), PaletteTarget::Background);
    // Positions 1 and 3 both claim box 3; the search ends at the first match, so the later record
    // keeps its colours.
    EXPECT_EQ(record(1).FontBackColor, 9);
    EXPECT_EQ(record(3).FontBackColor, 15);
}

// Every command with no usable selection: nothing stored, nothing drawn.
TEST_F(StyleCommands, WithoutAUsableSelectionNoCommandChangesAnything)
{
    struct Case {
        const char *what;
        std::int16_t selected;
        bool removeBox; // the record is there, its box is not
    } cases[] = {
        {"never selected", 0, false},
        {"selected box deleted", 2, false},
        {"box gone, record left", 1, true},
        {"negative number", -1, false},
    };
    // The order matters: the third case erases box 1 for good, and the case after it runs without
    // that box. In the second case 2 is a valid position but no record's box number, so a lookup
    // by position would be caught.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        state.SelectedBox = c.selected;
        if (c.removeBox)
            boxes.erase(1);
        const auto before = records();
        bool buttonsSet = false;
        // Only the font command takes this callback; it must not run when there is nothing to
        // restyle.
        const auto setButtons = [&](bool, bool, bool) { buttonsSet = true; };
        designer::paletteClick(context(), 4, QColor(128, 0, 0), PaletteTarget::Background);
        designer::alignmentClick(context(), QStringLiteral("Right"));
        designer::styleClick(context(), QStringLiteral("Bold"), true);
        designer::ApplyFontToSelectedBox(context(), {"Arial", 12, true, true}, setButtons);
        EXPECT_EQ(records(), before);
        EXPECT_FALSE(buttonsSet);
        for (auto &[index, box] : boxes)
            EXPECT_TRUE(box.log.isEmpty()) << index;
    }
}

TEST_F(StyleCommands, WhileTheFontCommandSetsButtonsPaletteAndAlignmentWaitButStyleActs)
{
    state.SelectedBox = 1;
    // Raised by hand to put the commands in the situation they meet while the font command is
    // setting the buttons.
    state.ApplyingFont = true;
    designer::paletteClick(context(), 4, QColor(128, 0, 0), PaletteTarget::Background);
    designer::alignmentClick(context(), QStringLiteral("Right"));
    EXPECT_EQ(record(2).FontBackColor, 15);
    EXPECT_EQ(record(2).FontAllignment, QStringLiteral("L"));
    EXPECT_TRUE(boxes[1].log.isEmpty());

    // The style command does not look at the flag, so the same state that stopped the other two
    // lets this one through.
    designer::styleClick(context(), QStringLiteral("Italic"), true);
    EXPECT_TRUE(record(2).FontItalic);
}

TEST_F(StyleCommands, AlignmentButtonsStoreTheirLetterAndPlaceTheCaption)
{
    struct Case {
        const char *key;
        const char *stored;
        const char *drawn;
    } cases[] = {
        {"Center", "C", "cls|print [Amount] at 1,0"}, // (8 - 6) / 2, trimmed
        {"Right", "R", "cls|print [Amount] at 0,0"},  // "  Amount" fills Length 8
        {"Left", "L", "cls|print [Amount] at 0,0"},
        {"Middle", "L", "cls|print [Amount] at 0,0"}, // no such button: unchanged
        {"center", "L", "cls|print [Amount] at 0,0"},
    };
    // All cases work on the same record, so they depend on their order: the two unknown keys must
    // follow Left, whose L they then leave in place. The lower-case key shows that letter case
    // counts.
    state.SelectedBox = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Emptied on each pass, so that the drawing compared is this click's alone.
        boxes[1].log.clear();
        designer::alignmentClick(context(), QString::fromLatin1(c.key));
        EXPECT_EQ(record(2).FontAllignment, QString::fromLatin1(c.stored));
        EXPECT_EQ(boxes[1].drawing().join(u'|'), QString::fromLatin1(c.drawn));
        EXPECT_FLOAT_EQ(boxes[1].width, 8);
    }
}

TEST_F(StyleCommands, CentringACaptionWiderThanItsBoxStoresCentreAndDrawsFromTheLeft)
{
    state.SelectedBox = 3;
    // The 8 characters of the caption exceed 5 columns, and (5 - 8) / 2 would give a negative
    // start; the position is held at 0.
    boxes[3].width = 5;
    designer::alignmentClick(context(), QStringLiteral("Center"));
    EXPECT_EQ(record(1).FontAllignment, QStringLiteral("C"));
    EXPECT_EQ(boxes[3].drawing(), QStringList({"cls", "print [Customer] at 0,0"}));
}

TEST_F(StyleCommands, AStyleFlagTakesTheButtonsStateAndTheBoxKeepsItsWidth)
{
    state.SelectedBox = 1;
    designer::styleClick(context(), QStringLiteral("Bold"), true);
    EXPECT_TRUE(record(2).FontBold);
    EXPECT_TRUE(boxes[1].bold);
    designer::styleClick(context(), QStringLiteral("Bold"), false);
    EXPECT_FALSE(record(2).FontBold);
    EXPECT_FALSE(boxes[1].bold);
    EXPECT_FLOAT_EQ(boxes[1].width, 8);
    EXPECT_EQ(boxes[1].drawing(),
              QStringList({"cls", "print [Amount] at 0,0", "cls", "print [Amount] at 0,0"}));

    // Buttons that do not show the field's flags: the button's state is stored
    // even when the flag held it already.
    record(2).FontUnderline = true;
    // A toggle would turn the flag off here. The command stores the state it is given instead, so
    // the flag stays on.
    designer::styleClick(context(), QStringLiteral("Underline"), true);
    EXPECT_TRUE(record(2).FontUnderline);
    EXPECT_TRUE(boxes[1].underline);
    // The box takes all three flags from the record, whichever was clicked.
    record(2).FontItalic = true;
    // This key names none of the three flags, so the record keeps its values, yet the box is still
    // brought into line with the record.
    designer::styleClick(context(), QStringLiteral("Strike"), true);
    EXPECT_TRUE(boxes[1].italic);
    EXPECT_FALSE(record(2).FontBold);
}

TEST_F(StyleCommands, TheFontCommandStoresTheChosenFontFitsSizesAndDrawsOnce)
{
    state.SelectedBox = 3;
    record(1).FontUnderline = true;
    // Centring makes the start column depend on the fitted width, so a caption drawn before the
    // fit would land elsewhere.
    record(1).FontAllignment = QStringLiteral("C");
    FakeBoxSurface &box = boxes[3];
    box.charWidth = 0.1;     // one column a character at 10 points
    box.lineHeight = 0.0625; // 1.5 lines at 24 points, 0.75 at 12
    // Collects every call, so that a second setting of the buttons would show as an extra entry.
    std::vector<std::pair<bool, bool>> buttons;
    bool applyingDuringButtons = false;
    const auto setButtons = [&](bool bold, bool italic, bool underline) {
        EXPECT_TRUE(underline);
        buttons.emplace_back(bold, italic);
        // Sampled inside the callback, because the flag has to be up at that moment and down again
        // once the command returns.
        applyingDuringButtons = state.ApplyingFont;
    };
    designer::ApplyFontToSelectedBox(context(), {"  Arial ", 12.5f, true, false}, setButtons);

    const model::clssFields &f = record(1);
    EXPECT_EQ(f.FontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.FontSize, 12.5);
    EXPECT_TRUE(f.FontBold);
    EXPECT_FALSE(f.FontItalic);
    EXPECT_TRUE(f.FontUnderline); // the dialog has no say in it
    EXPECT_EQ(box.fontName, QStringLiteral("Arial"));
    EXPECT_TRUE(box.bold);
    EXPECT_TRUE(box.underline);
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(applyingDuringButtons);
    EXPECT_FALSE(state.ApplyingFont);
    // 10 Xs at 1.25 columns each; one line of 0.78 lines.
    EXPECT_FLOAT_EQ(box.width, 13);
    // The height, 12.5 x 0.0625 = 0.78 lines, is rounded up to 1, as the width was from 12.5 to
    // 13. The caption takes 8 x 1.25 = 10 of the 13 columns, so it starts at (13 - 10) / 2 = 1.5.
    EXPECT_FLOAT_EQ(box.height, 1);
    // Cleared once, before anything else, and the centred caption drawn once.
    EXPECT_EQ(box.drawing(), QStringList({"cls", "print [Customer] at 1.5,0"}));
    // The second record claiming box 3 keeps its font.
    EXPECT_EQ(record(3).FontName, QStringLiteral("Times New Roman"));
}

TEST_F(StyleCommands, TheFontCommandStoresTheSizeAsTheDialogShowsIt)
{
    struct Case {
        float chosen;
        double stored;
    } cases[] = {{10.5f, 10.5}, {9.75f, 9.75}, {8.1f, 8.1}, {11.25f, 11.25}};
    // Of the four sizes only 8.1 has no exact binary form: 8.1f widened to double is about
    // 8.1000004, which would fail the exact comparison below.
    state.SelectedBox = 1;
    for (const Case &c : cases) {
        designer::ApplyFontToSelectedBox(context(), {"Arial", c.chosen, false, false}, {});
        EXPECT_EQ(record(2).FontSize, c.stored) << c.chosen; // exactly, not the float's double
    }
}

TEST_F(StyleCommands, ATallChosenFontIsLoweredUntilItFitsTwoLines)
{
    state.SelectedBox = 1;
    boxes[1].lineHeight = 0.1; // 3.6 lines at 36 points, 2 at 20
    designer::ApplyFontToSelectedBox(context(), {"Arial", 36, false, false}, {});
    // The lowered size is what the record keeps, not the 36 that was chosen, so record and box
    // agree.
    EXPECT_DOUBLE_EQ(record(2).FontSize, 20);
    EXPECT_FLOAT_EQ(boxes[1].fontSize, 20);
    EXPECT_FLOAT_EQ(boxes[1].height, 2);
}

TEST_F(StyleCommands, AnEmptyFontNameIsStoredButLeavesTheBoxsFace)
{
    state.SelectedBox = 1;
    designer::ApplyFontToSelectedBox(context(), {"   ", 10, false, true}, {});
    // The blanks are trimmed away and the empty name is stored, while the box keeps its face and
    // still takes the other attributes.
    EXPECT_EQ(record(2).FontName, QString());
    EXPECT_EQ(boxes[1].fontName, QStringLiteral("Template Face"));
    EXPECT_TRUE(boxes[1].italic);
}

// Adds scripted dialogs and recorded messages to the layout above, so the menu command can run
// without a user.
class FontMenu : public StyleCommands {
protected:
    gui::ScopedCommonDialogs dialogs;
    gui::ScopedMessages messages;
    gui::CommonDialog CM1;
};

TEST_F(FontMenu, WithoutASelectionItSaysSoAndOpensNoDialog)
{
    // Covers both ways to have no selection: 0, and a number that no record carries.
    for (std::int16_t selected : {0, 2}) {
        state.SelectedBox = selected;
        // Cleared on each pass, so that exactly one message can be expected from each command.
        messages->clearCalls();
        const auto before = records();
        designer::fontMenuCommand(context(), CM1, {});
        ASSERT_EQ(messages->calls().size(), 1u);
        EXPECT_EQ(messages->calls()[0].text, noSelection);
        EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
        EXPECT_EQ(messages->calls()[0].title, QString()); // the application's title
        EXPECT_TRUE(dialogs->calls().empty());
        EXPECT_EQ(records(), before);
    }
}

TEST_F(FontMenu, TheDialogIsPresetFromTheFieldAndItsChoiceApplied)
{
    state.SelectedBox = 1;
    record(2).FontSize = 9.75;
    record(2).FontItalic = true;
    record(2).FontUnderline = true;
    // The function plays the user: it edits the properties the dialog was preset with, and the
    // dialog then returns OK.
    dialogs->queueOk([](gui::CommonDialogProperties &p) {
        p.FontName = QStringLiteral("Courier New");
        p.FontSize = 14;
        p.FontBold = true;
        p.FontItalic = false;
        p.FontUnderline = false;
    });
    bool boldButton = false;
    designer::fontMenuCommand(context(), CM1, [&](bool bold, bool, bool) { boldButton = bold; });

    ASSERT_EQ(dialogs->calls().size(), 1u);
    const gui::DialogCall &shown = dialogs->calls()[0];
    EXPECT_EQ(shown.kind, gui::DialogKind::Font);
    EXPECT_EQ(shown.properties.Flags, 3);
    EXPECT_EQ(shown.properties.FontName, QStringLiteral("Times New Roman"));
    // The record's double reaches the dialog as a float with its fraction intact.
    EXPECT_FLOAT_EQ(shown.properties.FontSize, 9.75f);
    EXPECT_FALSE(shown.properties.FontBold);
    EXPECT_TRUE(shown.properties.FontItalic);
    EXPECT_TRUE(shown.properties.FontUnderline);

    EXPECT_EQ(record(2).FontName, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(record(2).FontSize, 14);
    EXPECT_TRUE(record(2).FontBold);
    EXPECT_FALSE(record(2).FontItalic);
    // ApplyFontToSelectedBox is given no underline, so the menu command has to carry this choice
    // into the record itself.
    EXPECT_FALSE(record(2).FontUnderline);
    EXPECT_TRUE(boldButton);
    EXPECT_TRUE(messages->calls().empty());
}

// OK on the font as it was preset is no change: not even the fit, which
// would lower a size too tall for two lines, nor the trimming of the name.
TEST_F(FontMenu, OkWithoutAChangeLeavesRecordAndBoxAsTheyWere)
{
    state.SelectedBox = 1;
    record(2).FontName = QStringLiteral(" Times New Roman");
    record(2).FontSize = 36;
    record(2).FontBold = true;
    record(2).FontUnderline = true;
    boxes[1].lineHeight = 0.1; // 3.6 lines at 36 points
    // OK with nothing edited: the dialog hands back exactly what it was preset with.
    dialogs->queueOk([](gui::CommonDialogProperties &) {});
    // Taken after the record was prepared, so the untrimmed name and the size of 36 are part of
    // what must survive.
    const auto before = records();
    designer::fontMenuCommand(context(), CM1, [](bool, bool, bool) { FAIL(); });
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_TRUE(dialogs->calls()[0].properties.FontUnderline);
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(boxes[1].log.isEmpty());
}

TEST_F(FontMenu, AnUnderlineChangedInTheDialogIsStoredAndShown)
{
    state.SelectedBox = 1;
    record(2).FontUnderline = true;
    dialogs->queueOk([](gui::CommonDialogProperties &p) { p.FontUnderline = false; });
    std::vector<bool> underlineButton;
    designer::fontMenuCommand(
        context(), CM1, [&](bool, bool, bool underline) { underlineButton.push_back(underline); });
    EXPECT_FALSE(record(2).FontUnderline);
    EXPECT_FALSE(boxes[1].underline);
    // One entry means the buttons were set once, already with the new underline.
    EXPECT_EQ(underlineButton, std::vector<bool>{false});
    // Only the underline was touched in the dialog, so name and size come through the font command
    // unchanged.
    EXPECT_EQ(record(2).FontName, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(record(2).FontSize, 8);
}

TEST_F(FontMenu, ACancelledDialogChangesNothing)
{
    state.SelectedBox = 1;
    dialogs->queueCancel();
    const auto before = records();
    // The callback fails the test if it is called, so a cancelled dialog may not even refresh the
    // buttons.
    designer::fontMenuCommand(context(), CM1, [](bool, bool, bool) { FAIL(); });
    EXPECT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(boxes[1].log.isEmpty());
}

TEST(StyleButtons, FollowTheFieldsAlignmentAndFlags)
{
    struct Case {
        const char *alignment;
        const char *key;
    } cases[] = {{"L", "Left"}, {"C", "Center"}, {"R", "Right"}, {"l", "Right"}, {"", "Right"}};
    // Only an exact L or C picks its own button. Anything else, the lower-case l and the empty
    // string included, ends up at Right.
    for (const Case &c : cases) {
        model::clssFields f;
        f.FontAllignment = QString::fromLatin1(c.alignment);
        f.FontItalic = true;
        const designer::StyleButtons b = designer::styleButtonsFor(f);
        EXPECT_EQ(b.alignmentKey, QString::fromLatin1(c.key)) << c.alignment;
        EXPECT_FALSE(b.bold);
        EXPECT_TRUE(b.italic);
        EXPECT_FALSE(b.underline);
    }
}

} // namespace
