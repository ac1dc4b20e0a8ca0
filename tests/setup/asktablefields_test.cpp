/*
 * Runs the table and field questions of the report setup against a real database, with a scripted
 * wizard in place of the user. A test creates the tables, queues the replies in the order in which
 * the questions will come, and calls AskTableFields, which adds rows to "Report - Index" through
 * an open recordset. The test then compares those rows, the questions recorded by the wizard and
 * the messages caught by the scoped message object. One reply answers one question, so a question
 * added, dropped or repeated shifts the replies after it. Leftover replies or an exhausted script
 * reveal such a shift.
 */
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

// A report database with the catalogue's index table and the given user tables,
// answered table by table through the scripted wizard.
class TableFields : public ::testing::Test {
protected:
    // The index table has to exist before the recordset is opened, because the SELECT names it. A
    // second call replaces the whole database, so IDs start at 1 again, while the wizard's
    // questions and the caught messages stay until they are cleared.
    void make(const std::vector<setuptest::Table> &tables)
    {
        report = std::make_unique<setuptest::ReportDatabase>(tables);
        setup::createReportIndexTable(*report->database);
        rows = report->database->openRecordset("SELECT * FROM [Report - Index]");
    }
    // Used directly, without run, where a test makes its own checks on the replies or expects the
    // table to end early.
    void ask(const QString &table)
    {
        setup::AskTableFields(report->table(table), *rows, *report->database, wizard, report->path);
    }
    // Runs the answers over the table and checks every one was used.
    QStringList run(const QString &table, std::initializer_list<WizardReply> replies)
    {
        // The result holds the whole index, including rows of tables asked earlier, so a caller
        // that runs two tables has to skip the first part.
        wizard.queue(replies);
        ask(table);
        EXPECT_FALSE(wizard.exhausted()) << "the wizard asked more than the script answers";
        EXPECT_EQ(wizard.pending(), 0u) << "the wizard ended before the script";
        return report->indexRows();
    }
    // Lists the labels in the order of asking. The two formula lists get a fixed marker in place
    // of their label, so a position in the result equals the question's index in the wizard.
    QStringList labels() const
    {
        QStringList out;
        for (const setup::WizardQuestion &q : wizard.questions())
            out.append(q.buttonType == setup::LayoutAggregateFormula ||
                               q.buttonType == setup::LayoutTextFormula
                           ? QStringLiteral("<formula type>")
                           : q.textLabel);
        return out;
    }

    gui::ScopedMessages messages;
    std::unique_ptr<setuptest::ReportDatabase> report;
    // Declared after report so that it is destroyed first, while the database it was opened from
    // still exists.
    std::unique_ptr<db::Recordset> rows;
    setup::ScriptedWizard wizard;
};

TEST_F(TableFields, EveryRoadOfTwoTablesGivesTheRowsOfItsAnswers)
{
    make({{"Items",
           {{"Code", db::dbText, 10},
            {"Made", db::dbText, 8},
            {"Notes", db::dbMemo},
            {"Active", db::dbBoolean},
            {"Received", db::dbDate},
            {"Picture", db::dbLongBinary},
            {"Remarks", db::dbText, 40}}},
          {"Costs",
           {{"Qty", db::dbInteger},
            {"Price", db::dbCurrency},
            {"Weight", db::dbSingle},
            {"Total", db::dbDouble},
            {"Lot", db::dbByte},
            {"Serial", db::dbLong}}}});

    // A raw field is asked for its description, then for its mask or masks, then for formulas. A
    // short text is first asked whether it is a date, while Remarks with 40 characters is not. A
    // formula asks for its parameters or its mask, then for a name and a description, and the type
    // list returns until "(None)" is chosen.
    const QStringList items =
        run("Items", {Yes,
                      // Code: a short text that is no date, with a Mid$ formula.
                      Yes, Yes, type("Item Code"), No, type(""), Yes,
                      choose("Mid$(Field, Position, Length)"), type("3"), type("4"), Next,
                      type("Code Middle"), choose("(None)"),
                      // Made: a short text holding dates, two masks, the second left blank.
                      Yes, Yes, Next, Yes, type("2"), Next, type(""), No,
                      // Notes: a memo goes as a long text; a Right$ formula.
                      Yes, Yes, Next, Next, Yes, choose("Right$(Field, Position)"), type("5"),
                      type("NoteEnd"), type("Note End"), choose("(None)"),
                      // Active: a yes/no column needs no mask.
                      Yes, Yes, Next, No,
                      // Received: blanks around the description, a blank third mask, a Sum.
                      Yes, Yes, type(" Received "), Next, Next, type(""), type("hh:mm"), Yes,
                      choose("Sum(Field)"), Next, Next, type("Total Received"), choose("(None)"),
                      // Picture: left out.
                      No,
                      // Remarks: not raw, a Left$ formula only.
                      Yes, No, Yes, choose("Left$(Field, Position)"), type("6"), type("R6"),
                      type("Remark Start"), choose("(None)")});
    // The length of a dated row is that of its mask, 10 for "mm/dd/yyyy"; Code takes its column
    // size and Notes, a memo, gets 50. A blank mask differs by road: Received skips the row, while
    // the text date Made still gets one, with "()" and length 0. Date columns put a blank before
    // the bracket and text dates do not. In the formula rows the length comes from the parameter,
    // such as 4 characters for Mid$, and parameters are stored with a blank in front.
    EXPECT_EQ(
        items,
        (QStringList{
            plainRow(1, "Code", "Items", "Item Code", 10, " ", false),
            formulaRow(2, "Code", "Items", "Code Middle", 4, " ", false, "Code", 1, " 3", " 4"),
            plainRow(3, "Made", "Items", "Made(mm/dd/yyyy)", 10, "mm/dd/yyyy", false, true),
            plainRow(4, "Made", "Items", "Made()", 0, "", false, true),
            plainRow(5, "Notes", "Items", "Notes", 50, " ", false),
            formulaRow(6, "Notes", "Items", "Note End", 5, " ", false, "NoteEnd", 2, " 5"),
            plainRow(7, "Active", "Items", "Active", 5, " ", false),
            plainRow(8, "Received", "Items", "Received (mm/dd/yyyy)", 10, "mm/dd/yyyy", false),
            plainRow(9, "Received", "Items", "Received (mm/dd)", 5, "mm/dd", false),
            plainRow(10, "Received", "Items", "Received (hh:mm)", 5, "hh:mm", false),
            formulaRow(11, "Received", "Items", "Total Received", 10, "mm/dd/yyyy", false,
                       "Received", 4),
            formulaRow(12, "Remarks", "Items", "Remark Start", 6, " ", false, "R6", 3, " 6"),
        }));

    // Whole-number columns are offered "###,###,##0", 11 characters long, and Single or Double
    // columns "###,###,##0.00" with 14. The stored length follows the accepted mask, so
    // "$#,##0.00" gives 9 and an empty mask gives 0 but still a row.
    const QStringList all =
        run("Costs",
            {Yes,
             // Qty, Price: number masks, the default and one typed.
             Yes, Yes, type("Quantity"), Next, No, Yes, Yes, Next, type("$#,##0.00"), No,
             // Weight: a Single with an Avg formula.
             Yes, Yes, Next, Next, Yes, choose("Avg(Field)"), Next, type("AvgWeight"),
             type("Average Weight"), choose("(None)"),
             // Total: an empty mask, then two formulas.
             Yes, Yes, Next, type(""), Yes, choose("Count(Field)"), type("#,##0"), Next,
             type("Records"), choose("stDevP(Field)"), Next, Next, type("Spread"), choose("(None)"),
             // Lot, a Byte; Serial, neither raw nor formula: no row.
             Yes, Yes, Next, Next, No, Yes, No, No});
    // The rows of Items are skipped here. The IDs go on from 12 because both tables write into the
    // same index.
    EXPECT_EQ(
        all.mid(items.size()),
        (QStringList{
            plainRow(13, "Qty", "Costs", "Quantity", 11, "###,###,##0", true),
            plainRow(14, "Price", "Costs", "Price", 9, "$#,##0.00", true),
            plainRow(15, "Weight", "Costs", "Weight", 14, "###,###,##0.00", true),
            formulaRow(16, "Weight", "Costs", "Average Weight", 14, "###,###,##0.00", true,
                       "AvgWeight", 6),
            plainRow(17, "Total", "Costs", "Total", 0, "", true),
            formulaRow(18, "Total", "Costs", "Records", 5, "#,##0", true, "Total", 5),
            formulaRow(19, "Total", "Costs", "Spread", 14, "###,###,##0.00", true, "Total", 8),
            plainRow(20, "Lot", "Costs", "Lot", 11, "###,###,##0", true),
        }));
    // A single distinct value shows that the rows of both tables carry the path of this database.
    EXPECT_EQ(report->column("SELECT DISTINCT Database FROM [Report - Index]"),
              QStringList{report->path});
}

TEST_F(TableFields, QuestionsCarryTheirTextsDefaultsAndPresets)
{
    make({{"Stock", {{"When", db::dbDate}, {"Code", db::dbText, 6}}}});
    // The questions are numbered from 0: the table, include the field, raw, description, then the
    // date masks at 4 to 7, the formula question at 8 and the second field at 9.
    run("Stock", {Yes, Yes, Yes, type("Day"), Next, Next, Next, Next, No, No});
    const auto &q = wizard.questions();
    ASSERT_GE(q.size(), 6u);
    EXPECT_EQ(q[0].explaination, "Do you want the table 'Stock' to be included on the report?");
    EXPECT_EQ(q[0].textLabel, "Include Table 'Stock'?");
    EXPECT_EQ(q[0].buttonResponse, setup::AnswerYes);
    EXPECT_EQ(q[1].explaination,
              "Do you want the Field 'When' in the table 'Stock' to be included on the report?");
    EXPECT_EQ(q[2].explaination,
              "Do you want the field 'When ' on the report in it's raw format in the database.  "
              "If you respond 'No', you will still have the opportunity to have formula fields "
              "involving the field.");
    EXPECT_EQ(q[3].textLabel, "Field Description:");
    // The description is preset with the column name; the typed "Day" is what the mask question
    // then shows.
    EXPECT_EQ(q[3].textResponse, "When");
    EXPECT_EQ(q[3].buttonType, setup::LayoutText);
    EXPECT_EQ(q[4].explaination,
              "What mask do you want to use when printing the data on the report for the "
              "'Day(mm/dd/yyyy) '?  You have up to 4 masks for Date fields.  If you don't want to "
              "use all 4 masks, leave the mask blank.");
    EXPECT_EQ(q[4].textResponse, "mm/dd/yyyy");
    EXPECT_EQ(q[5].textResponse, "mm/dd");
    wizard.clearQuestions();

    // The short text: the date question presets No, then the mask count and the masks.
    make({{"Stock", {{"Code", db::dbText, 6}}}});
    // The count typed is 6 where 4 is preset, so the masks are questions 6 to 11 and the formula
    // question moves to 12. The fifth mask is answered with "x", which the sixth then offers as
    // its preset.
    run("Stock",
        {Yes, Yes, Yes, type("Code"), Yes, type("6"), Next, Next, Next, Next, type("x"), Next, No});
    const auto &t = wizard.questions();
    EXPECT_EQ(t[4].explaination, "Is field & 'Code' really a date?");
    EXPECT_EQ(t[4].textLabel, "Is 'Code' a date?");
    EXPECT_EQ(t[4].buttonResponse, setup::AnswerNo);
    EXPECT_EQ(t[5].textLabel, "# of masks:");
    EXPECT_EQ(t[5].textResponse, "4");
    QStringList defaults;
    for (std::size_t i = 6; i < 12; ++i)
        defaults.append(t[i].textResponse);
    // From the fifth mask on the box holds the answer before.
    EXPECT_EQ(defaults, (QStringList{"mm/dd/yyyy", "mm/dd", "mmmm dd, yyyy", "yyyy/mm/dd",
                                     "yyyy/mm/dd", "x"}));
    EXPECT_EQ(t[12].explaination,
              "Do you want to create any formulas for the field 'Code ' on reports or queries.");
    // Six masks give six rows; the index is new, so nothing of the first part is counted.
    EXPECT_EQ(report->indexRows().size(), 6);
}

TEST_F(TableFields, FormulaTypeListFollowsTheColumnType)
{
    make({{"T", {{"Name", db::dbText, 30}, {"Amount", db::dbLong}}}});
    // Both fields refuse the raw row and go straight to the formula list. An empty choice ends
    // that list just as "(None)" does, so neither field leaves a row.
    run("T", {Yes, Yes, No, Yes, choose("(None)"), Yes, No, Yes, choose("")});
    const auto &q = wizard.questions();
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[4].buttonType, setup::LayoutTextFormula);
    EXPECT_EQ(q[4].explaination, "Select the type of formula you want to use.");
    EXPECT_EQ(q[4].list1, (QStringList{"(None)", "Mid$(Field, Position, Length)",
                                       "Right$(Field, Position)", "Left$(Field, Position)"}));
    EXPECT_EQ(q[8].buttonType, setup::LayoutAggregateFormula);
    EXPECT_EQ(q[8].list1.size(), 6);
    EXPECT_TRUE(report->indexRows().isEmpty());
}

TEST_F(TableFields, NoAtTheTableOrATableWithoutColumnsWritesNothing)
{
    make({{"T", {{"A", db::dbLong}}}});
    // A No at the first question skips the columns, hence one question and no row.
    EXPECT_TRUE(run("T", {No}).isEmpty());
    EXPECT_EQ(wizard.questions().size(), 1u);
}

TEST_F(TableFields, ACloseAnswersNothingAndGoesOnAsThePreset)
{
    make({{"T", {{"When", db::dbDate}, {"Code", db::dbText, 6}, {"Qty", db::dbLong}}}});
    const QStringList rows =
        run("T", {
                     Close,                            // the table question: as Yes
                     Close, Close, type("Day"),        // include and raw: as Yes
                     Next,  Back,  Close,              // mask 1 again, closed: no row, and no Back
                     Next,  Next,  Next,        Close, // masks 2 to 4; the formula question as Yes
                     Close,                            // the formula type: no formula
                     Yes,   Yes,   Next,        Close, // the date question: as No
                     Close,                            // the text mask: no row
                     No,    Yes,   Yes,         Next,  Close, No // the number mask: no row
                 });
    // Mask 1 was first accepted, reopened by Back and then closed, and leaves no row. It uses up
    // no ID either: the rows of masks 2 to 4 are numbered from 1.
    EXPECT_EQ(rows, (QStringList{
                        plainRow(1, "When", "T", "Day (mm/dd)", 5, "mm/dd", false),
                        plainRow(2, "When", "T", "Day (mmmm dd, yyyy)", 18, "mmmm dd, yyyy", false),
                        plainRow(3, "When", "T", "Day (yyyy/mm/dd)", 10, "yyyy/mm/dd", false)}));
    // Question 15 is the date question that was closed. A Yes there would be followed by the
    // number of masks, so a mask at 16 proves that the Close counted as No.
    EXPECT_EQ(labels().mid(16, 1), QStringList{"Field Mask:"});
}

TEST_F(TableFields, AnAnswerThatDoesNotFitIsToldAndAskedAgain)
{
    make({{"T", {{"When", db::dbDate}, {"Code", db::dbText, 6}}}});
    // With " (mm/dd/yyyy)" added, 40 characters become 53 and no longer fit the 50 of "Text". A
    // shorter mask such as "mm/dd" would give 48, so it is the mask that is asked again, and Back
    // leads from there to the description.
    const QString longDescription(40, u'd');
    const QStringList rows =
        run("T", {Yes, Yes, Yes, type(longDescription), Next, /* too long: asked again */ Back,
                  type("Day"), type(""), type(""), type(""), type(""), No,
                  // The mask count beyond 16 bits is asked again.
                  Yes, Yes, Next, Yes, type("40000"), type("1"), Next, No});
    // The four blank masks leave the date column without a row, and the rejected attempt took no
    // ID, so Code gets ID 1. The count 40000 is above 32767, the largest 16-bit number.
    EXPECT_EQ(rows, (QStringList{plainRow(1, "Code", "T", "Code(mm/dd/yyyy)", 10, "mm/dd/yyyy",
                                          false, true)}));
    const auto texts = messages->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].contains("the field 'When' of the table 'T'")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("'Text'"));
    EXPECT_TRUE(texts[1].contains("the field 'Code' of the table 'T'"));
    EXPECT_EQ(messages->calls()[0].title, "WARNING");
    // The rejected questions were put twice in a row.
    EXPECT_EQ(
        labels().mid(3, 4),
        (QStringList{"Field Description:", "Field Mask:", "Field Mask:", "Field Description:"}));
}

// When the description alone leaves no room in "Text" for the row of this
// road, asking the mask again could never help: the description is asked again.
TEST_F(TableFields, ADescriptionNoMaskCanFitIsAskedAgainItself)
{
    struct Case {
        const char *road;
        setuptest::Column column;
        int descriptionLength;
        std::vector<WizardReply> untilRejected; // after the description
        std::vector<WizardReply> afterwards;    // after the new description "D"
        QString row;
    };
    // The lengths sit just past what the 50 characters can hold. The number and long text roads
    // store the bare description, so 51 is too long. A date adds a blank, brackets and at least
    // one mask character, since a blank mask writes no row: 47 + 4 is 51. A text date also writes
    // a row for a blank mask, so the brackets alone bring 49 to 51.
    const std::vector<Case> cases = {
        {"number",
         {"F", db::dbLong},
         51,
         {Next},
         {Next, No},
         plainRow(1, "F", "T", "D", 11, "###,###,##0", true)},
        {"long text",
         {"F", db::dbText, 40},
         51,
         {Next},
         {Next, No},
         plainRow(1, "F", "T", "D", 40, " ", false)},
        {"date",
         {"F", db::dbDate},
         47,
         {Next},
         {Next, type(""), type(""), type(""), No},
         plainRow(1, "F", "T", "D (mm/dd/yyyy)", 10, "mm/dd/yyyy", false)},
        {"text date",
         {"F", db::dbText, 10},
         49,
         {Yes, type("1"), type("")},
         {Yes, type("1"), Next, No},
         plainRow(1, "F", "T", "D(mm/dd/yyyy)", 10, "mm/dd/yyyy", false, true)},
    };
    for (const Case &c : cases) {
        // Releases the recordset before make replaces the database it was opened from.
        rows.reset();
        make({{"T", {c.column}}});
        wizard.clearQuestions();
        // The message count is checked case by case, so calls of the case before must not remain.
        messages->clearCalls();
        std::vector<WizardReply> script{Yes, Yes, Yes, type(QString(c.descriptionLength, u'd'))};
        script.insert(script.end(), c.untilRejected.begin(), c.untilRejected.end());
        // One reply answers one question, so the number of replies queued so far is the index of
        // the next question. On the number road that is 4 + 1 = 5, where the description must
        // appear again.
        const std::size_t rejectedAt = script.size();
        script.push_back(type("D"));
        script.insert(script.end(), c.afterwards.begin(), c.afterwards.end());
        for (const WizardReply &reply : script)
            wizard.queue(reply);
        ask("T");
        EXPECT_EQ(wizard.pending(), 0u) << c.road;
        EXPECT_FALSE(wizard.exhausted()) << c.road;
        EXPECT_EQ(report->indexRows(), QStringList{c.row}) << c.road;
        ASSERT_EQ(messages->texts().size(), 1u) << c.road;
        EXPECT_TRUE(messages->texts()[0].contains("'Text'")) << c.road;
        // value() gives an empty string for an index past the end, so a wizard that stopped too
        // early fails the comparison instead of reading out of range.
        EXPECT_EQ(labels().value(int(rejectedAt)), "Field Description:") << c.road;
    }
}

// The mask count is read as the number it begins with, halves to even; an
// answer that is no number asks no mask at all.
TEST_F(TableFields, TheMaskCountTakesTheLeadingNumberOfAnyAnswer)
{
    // None of these answers is rejected or reported: -2 and text without a number both count as 0
    // masks, unlike 40000 in the test above, which is asked again.
    const struct {
        const char *answer;
        int masks;
    } cases[] = {{"four", 0}, {"", 0}, {"-2", 0}, {"2.5", 2}, {"3.5", 4}, {" 3 masks", 3}};
    for (const auto &c : cases) {
        rows.reset();
        make({{"T", {{"F", db::dbText, 8}}}});
        wizard.clearQuestions();
        for (const WizardReply &reply : {Yes, Yes, Yes, type("D"), Yes, type(c.answer)})
            wizard.queue(reply);
        // One Next accepts one offered mask. With a count of 0 the loop queues nothing, and the No
        // that follows must reach the formula question directly.
        for (int k = 0; k < c.masks; ++k)
            wizard.queue(Next);
        wizard.queue(No);
        ask("T");
        EXPECT_EQ(wizard.pending(), 0u) << c.answer;
        EXPECT_FALSE(wizard.exhausted()) << c.answer;
        EXPECT_EQ(report->indexRows().size(), qsizetype(c.masks)) << c.answer;
        EXPECT_TRUE(messages->texts().empty()) << c.answer;
    }
}

TEST_F(TableFields, NoRowGetsAnIdThatIsNotADataField)
{
    make({{"T", {{"A", db::dbLong}, {"B", db::dbLong}}}});
    // With 899 taken the next ID would be 900, which is refused. The refusal comes at the first
    // row, so column B is not asked about.
    report->database->execute("INSERT INTO [Report - Index] (ID, Text) VALUES (899, 'x')");
    wizard.queue({Yes, Yes, Yes, Next, Next});
    ask("T");
    EXPECT_EQ(report->column("SELECT ID FROM [Report - Index]"), QStringList{"899"});
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("900"));
    EXPECT_TRUE(messages->texts()[0].contains("'A'"));
    // The table's questions end with the refusal.
    EXPECT_EQ(wizard.questions().size(), 5u);
}

TEST_F(TableFields, AnErrorOfTheDatabaseEndsTheTableWithAMessage)
{
    make({{"T", {{"A", db::dbLong}, {"B", db::dbLong}}}});
    wizard.queue({Yes, Yes, Yes, Next, Next});
    // Closing the recordset beforehand makes the first attempt to add a row fail. The error must
    // not leave AskTableFields: it becomes one message, and the questions stop before column B.
    rows->Close();
    ask("T");
    EXPECT_TRUE(report->indexRows().isEmpty());
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("the field 'A' of the table 'T'"));
    EXPECT_EQ(wizard.questions().size(), 5u);
}

TEST_F(TableFields, AColumnNameTooLongForTheCatalogueEndsTheTableInsteadOfAskingAgain)
{
    // The name is one character longer than the 50 the catalogue holds. Unlike a long description,
    // a column name cannot be changed by another answer, so asking again would never end.
    const QString longName(51, u'n');
    make({{"T", {{longName, db::dbLong}, {"B", db::dbLong}}}});
    wizard.queue({Yes, Yes, Yes, Next, Next});
    ask("T");
    EXPECT_TRUE(report->indexRows().isEmpty());
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("were ended by an error"));
    // Had the description been asked again, as for a text that is too long, there would be a sixth
    // question with no reply left for it.
    EXPECT_EQ(wizard.questions().size(), 5u);
    EXPECT_EQ(wizard.pending(), 0u);
}

TEST_F(TableFields, UncheckedParametersAreStoredAsTyped)
{
    make({{"T", {{"A", db::dbText, 20}}}});
    // The raw row is declined, so both rows come from formulas. The name and the description are
    // accepted with Next and are both "A".
    const QStringList rows =
        run("T", {Yes, Yes, No, Yes, choose("Mid$(Field, Position, Length)"), type("x"),
                  type("2.5"), Next, Next, choose("Right$(Field, Position)"), type("3.5"), Next,
                  Next, choose("(None)")});
    // Parameters are not checked: "x" is stored as a position. The length is still read as a
    // number with halves to even, so 2.5 gives 2 and 3.5 gives 4, while the parameter columns keep
    // the typed text.
    EXPECT_EQ(rows, (QStringList{formulaRow(1, "A", "T", "A", 2, " ", false, "A", 1, " x", " 2.5"),
                                 formulaRow(2, "A", "T", "A", 4, " ", false, "A", 2, " 3.5")}));
}

} // namespace
