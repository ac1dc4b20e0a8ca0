// "<< Back" at each kind of question: where it leads and which rows it removes.
#include "gui/scriptedmessages.h"
#include "setup/asktablefields.h"
#include "setup/scriptedwizard.h"
#include "setupfixture.h"
#include "wizardreplies.h"

#include <gtest/gtest.h>

namespace {

using setup::WizardReply;
using setuptest::formulaRow;
using setuptest::plainRow;
using namespace setuptest::replies;

// One walk through the questions for table "T". The replies are used up strictly in order, so a
// Back that led to the wrong question would shift the answers after it and show up in the rows or
// captions.
struct BackCase {
    const char *name;
    std::vector<setuptest::Column> columns;
    std::vector<WizardReply> replies;
    // Written as stored, which is not always as typed: a text mask entered as "x" is kept as " x"
    // and a position entered as "2" as " 2". The size follows the mask or length, with 18 for the
    // 13-character "mmmm dd, yyyy", the room a date in September needs.
    QStringList rows;   // "Report - Index" at the end
    // Left empty where the rows alone tell whether Back went to the right place.
    QStringList labels; // the answer-row captions of the questions, in order, when given
};

// Shows the case by name in failure output instead of as raw bytes.
void PrintTo(const BackCase &c, std::ostream *os)
{
    *os << c.name;
}

// Questions with a formula list appear as "type", whichever list they show. This relies on the two
// formula layouts having the highest values of the button types.
QStringList askedLabels(const setup::ScriptedWizard &wizard)
{
    QStringList out;
    for (const setup::WizardQuestion &q : wizard.questions())
        out.append(q.buttonType >= setup::LayoutTextFormula ? QStringLiteral("type") : q.textLabel);
    return out;
}

const QString Include = "Include Field 'A'?";
const QString IncludeB = "Include Field 'B'?";
// Yes leads to the description and mask of a plain row; No skips both and goes straight to the
// formula question.
const QString Raw = "Include Data as is without performing any calculation/alteration to the data.";
// Asked for plain rows and again for each formula, as is the mask, so its place in a list of
// captions tells which one is meant.
const QString Description = "Field Description:";
const QString Mask = "Field Mask:";
const QString FormulaA = "Create Formulas for 'A'?";
const QString Alias = "Formula Alias:";

// In the first case eight replies lead through table, field, raw data, description and four masks,
// writing four rows. The first Back, at the formula question, reopens the fourth mask, three more
// walk up to the first, and the fifth reaches the description. "D2" then has to appear in all four
// rows with ids 1 to 4 again, which works only if each step back deleted its row. In the second
// case the blank mask wrote no row, so Back over it must spare row 1.
std::vector<BackCase> cases()
{
    // Back at the next field's Include question depends on how the previous field ended. With its
    // raw data included and a formula made, it returns to that formula's description, so "Count"
    // becomes "Counted" under the same id 2. With raw data refused, it returns to the raw question
    // and the formula rows go, leaving none. With no formula made, it returns to the formula type.
    // A field that was itself refused is simply asked about again, and Back at the first field
    // leads to the table question.
    return {
        {"DateMasksBackToTheDescriptionDeletingEachRow",
         {{"A", db::dbDate}},
         {Yes, Yes, Yes, Next, Next, Next, Next, Next, Back, Back, Back, Back, Back, type("D2"),
          Next, Next, Next, Next, No},
         {plainRow(1, "A", "T", "D2 (mm/dd/yyyy)", 10, "mm/dd/yyyy", false),
          plainRow(2, "A", "T", "D2 (mm/dd)", 5, "mm/dd", false),
          plainRow(3, "A", "T", "D2 (mmmm dd, yyyy)", 18, "mmmm dd, yyyy", false),
          plainRow(4, "A", "T", "D2 (yyyy/mm/dd)", 10, "yyyy/mm/dd", false)},
         {"Include Table 'T'?", Include, Raw, Description, Mask, Mask, Mask, Mask, FormulaA, Mask,
          Mask, Mask, Mask, Description, Mask, Mask, Mask, Mask, FormulaA}},
        {"BackOverABlankDateMaskKeepsTheRowBeforeIt",
         {{"A", db::dbDate}},
         {Yes, Yes, Yes, Next, Next, type(""), Back, type("mm"), Next, Next, No},
         {plainRow(1, "A", "T", "A (mm/dd/yyyy)", 10, "mm/dd/yyyy", false),
          plainRow(2, "A", "T", "A (mm)", 2, "mm", false),
          plainRow(3, "A", "T", "A (mmmm dd, yyyy)", 18, "mmmm dd, yyyy", false),
          plainRow(4, "A", "T", "A (yyyy/mm/dd)", 10, "yyyy/mm/dd", false)},
         {}},
        {"TextDateMasksAndTheMaskCount",
         {{"A", db::dbText, 8}},
         {Yes, Yes, Yes, Next, Yes, type("2"), Next, Next, Back, Back, Back, type("1"), type("yy"),
          No},
         {plainRow(1, "A", "T", "A(yy)", 2, "yy", false, true)},
         {"Include Table 'T'?", Include, Raw, Description, "Is 'A' a date?", "# of masks:", Mask,
          Mask, FormulaA, Mask, Mask, "# of masks:", Mask, FormulaA}},
        {"FormulaQuestionOfATextDateWithoutMasksGoesToTheMaskCount",
         {{"A", db::dbText, 8}},
         {Yes, Yes, Yes, Next, Yes, type("none"), Back, type("1"), Next, No},
         {plainRow(1, "A", "T", "A(mm/dd/yyyy)", 10, "mm/dd/yyyy", false, true)},
         {}},
        {"TextMaskAfterTheDateQuestionGoesToTheDescription",
         {{"A", db::dbText, 8}},
         {Yes, Yes, Yes, Next, No, Back, type("Again"), No, type("x"), No},
         {plainRow(1, "A", "T", "Again", 8, " x", false)},
         {"Include Table 'T'?", Include, Raw, Description, "Is 'A' a date?", Mask, Description,
          "Is 'A' a date?", Mask, FormulaA}},
        {"NumberMaskAndDescriptionAndRawAndInclude",
         {{"A", db::dbLong}},
         {Back, Back, Yes, Yes, Back, Yes, Yes, Back, Yes, type("Q"), Back, type("Q"), Next, Back,
          Next, No},
         {plainRow(1, "A", "T", "Q", 11, "###,###,##0", true)},
         {"Include Table 'T'?", Include, "Include Table 'T'?", Include, Raw, Include, Raw,
          Description, Raw, Description, Mask, Description, Mask, FormulaA, Mask, FormulaA}},
        {"FormulaQuestionOfAYesNoFieldKeepsItsRow",
         {{"A", db::dbBoolean}},
         {Yes, Yes, Yes, Next, Back, No},
         {plainRow(1, "A", "T", "A", 5, " ", false)},
         {"Include Table 'T'?", Include, Raw, Description, FormulaA, FormulaA}},
        {"SecondFormulaTypeBackRewritesThePreviousFormulaWithItsId",
         {{"A", db::dbText, 20}},
         {Yes, Yes, No, Yes, choose("Left$(Field, Position)"), type("2"), Next, type("First"),
          choose("Mid$(Field, Position, Length)"), type("1"), type("3"), type("al"), type("Second"),
          Back, type("Second again"), choose("(None)")},
         {formulaRow(1, "A", "T", "First", 2, " ", false, "A", 3, " 2"),
          formulaRow(2, "A", "T", "Second again", 3, " ", false, "al", 1, " 1", " 3")},
         {}},
        {"FormulaStepsBackOneQuestionAtATime",
         {{"A", db::dbDouble}},
         {Yes, Yes, No, Yes, choose("Sum(Field)"), Next, Next, Back, Back, Back, Back, Yes,
          choose("Avg(Field)"), type("0.0"), type("avg"), type("Mean"), choose("(None)")},
         {formulaRow(1, "A", "T", "Mean", 3, "0.0", true, "avg", 6)},
         {"Include Table 'T'?", Include, Raw, FormulaA, "type", Mask, Alias, Description, Alias,
          Mask, "type", FormulaA, "type", Mask, Alias, Description, "type"}},
        {"TextFormulaAliasBackGoesToItsParameter",
         {{"A", db::dbText, 20}},
         {Yes, Yes, No, Yes, choose("Right$(Field, Position)"), type("9"), Back, type("4"), Next,
          Next, choose("(None)")},
         {formulaRow(1, "A", "T", "A", 4, " ", false, "A", 2, " 4")},
         {}},
        {"IncludeOfTheNextFieldGoesToTheLastFormulaDescription",
         {{"A", db::dbLong}, {"B", db::dbLong}},
         {Yes, Yes, Yes, Next, Next, Yes, choose("Count(Field)"), Next, Next, type("Count"),
          choose("(None)"), Back, type("Counted"), choose("(None)"), No},
         {plainRow(1, "A", "T", "A", 11, "###,###,##0", true),
          formulaRow(2, "A", "T", "Counted", 11, "###,###,##0", true, "A", 5)},
         {}},
        {"IncludeOfTheNextFieldToARawQuestionRemovesTheFormulaRows",
         {{"A", db::dbText, 30}, {"B", db::dbLong}},
         {Yes, Yes, No, Yes, choose("Left$(Field, Position)"), type("2"), Next, Next,
          choose("(None)"), Back, No, No, No},
         {},
         {"Include Table 'T'?", Include, Raw, FormulaA, "type",
          "Position Parameter in Mid$(Field, "
          "Position, Length):",
          Alias, Description, "type", IncludeB, Raw, FormulaA, IncludeB}},
        {"IncludeOfTheNextFieldAfterNoFormulaMadeGoesToTheFormulaType",
         {{"A", db::dbLong}, {"B", db::dbLong}},
         {Yes, Yes, Yes, Next, Next, Yes, choose("(None)"), Back, choose(""), No},
         {plainRow(1, "A", "T", "A", 11, "###,###,##0", true)},
         {"Include Table 'T'?", Include, Raw, Description, Mask, FormulaA, "type", IncludeB, "type",
          IncludeB}},
        {"IncludeOfTheNextFieldByTheAnswersOfThatField",
         {{"A", db::dbLong}, {"B", db::dbLong}, {"C", db::dbLong}},
         {Yes, No, No, Back, Back, Back, Yes, No, No, No},
         {},
         {"Include Table 'T'?", Include, IncludeB, "Include Field 'C'?", IncludeB, Include,
          "Include Table 'T'?", Include, IncludeB, "Include Field 'C'?"}},
    };
}

class GoingBack : public ::testing::TestWithParam<BackCase> {};

// Each case gets its own database and wizard, so ids start at 1 every time. The queue must end
// exactly used up, which fixes the number of questions even for cases without captions.
TEST_P(GoingBack, LeadsWhereTheAnswersSayAndRemovesWhatItRevisits)
{
    const BackCase &c = GetParam();
    setuptest::ReportDatabase report({{"T", c.columns}});
    // Has to come before the recordset, which selects from this table.
    setup::createReportIndexTable(*report.database);
    auto rows = report.database->openRecordset("SELECT * FROM [Report - Index]");
    gui::ScopedMessages messages;
    setup::ScriptedWizard wizard;
    for (const WizardReply &r : c.replies)
        wizard.queue(r);
    // Runs the whole dialogue in one call and returns once the last field of the table is settled.
    setup::AskTableFields(report.table("T"), *rows, *report.database, wizard, report.path);
    EXPECT_FALSE(wizard.exhausted());
    EXPECT_EQ(wizard.pending(), 0u);
    // Read back from the database after the walk, so rows written and later removed by a Back must
    // be gone.
    EXPECT_EQ(report.indexRows(), c.rows);
    if (!c.labels.isEmpty()) {
        EXPECT_EQ(askedLabels(wizard), c.labels);
    }
    // Going back is silent: no case may raise a message box, even where rows are removed.
    EXPECT_TRUE(messages->calls().empty());
}

// Case names become test names, so a new case needs one that is unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Questions, GoingBack, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
