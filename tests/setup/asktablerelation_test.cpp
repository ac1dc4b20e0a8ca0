/*
 * Runs setup::AskTableRelation over one pair of tables, with the user's side played by a
 * ScriptedWizard. The fixture builds a report database holding Orders and Customers, creates the
 * relation table and opens a recordset on it. A test then queues its replies and calls ask(), in
 * that order, since the questions take their answers from the queue. Afterwards it compares the
 * rows written, the questions put and the messages raised.
 */
#include "gui/scriptedmessages.h"
#include "setup/asktablerelation.h"
#include "setup/scriptedwizard.h"
#include "setupfixture.h"

#include <gtest/gtest.h>

namespace {

using setup::WizardReply;

struct RelationCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    std::vector<WizardReply> replies;
    // Equals the number of replies in each case below, as one question uses up one reply.
    int questions;
    bool written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RelationCase; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const RelationCase &c, std::ostream *os)
{
    *os << c.name;
}

class Relation : public ::testing::TestWithParam<RelationCase> {
protected:
    Relation()
        : report({{"Orders", {{"Order No", db::dbLong}, {"Customer", db::dbText, 10}}},
                  {"Customers", {{"Code", db::dbText, 10}, {"Name", db::dbText, 30}}}})
    {
        // The table has to exist before the next line opens a recordset on it.
        setup::createReportRelationTable(*report.database);
        rows = report.database->openRecordset("SELECT * FROM [Report - Relation]");
    }
    void ask()
    {
        setup::AskTableRelation(report.table("Orders"), report.table("Customers"), *rows,
                                report.path, report.path, wizard);
    }

    // Declared before rows, so the recordset is destroyed first and the database it reads from
    // last.
    setuptest::ReportDatabase report;
    std::unique_ptr<db::Recordset> rows;
    setup::ScriptedWizard wizard;
    gui::ScopedMessages messages;
};

TEST_P(Relation, WritesOneRowOnlyForTwoChosenColumns)
{
    const RelationCase &c = GetParam();
    for (const WizardReply &r : c.replies)
        wizard.queue(r);
    ask();
    EXPECT_EQ(wizard.pending(), 0u);
    EXPECT_FALSE(wizard.exhausted());
    EXPECT_EQ(int(wizard.questions().size()), c.questions);
    // Both database columns hold the same path because ask() passes report.path twice. The row
    // reads path|path|Orders|Customers|Customer|Code.
    const QString row =
        QStringList{report.path, report.path, "Orders", "Customers", "Customer", "Code"}.join('|');
    EXPECT_EQ(report.relationRows(), c.written ? QStringList{row} : QStringList{});
    EXPECT_TRUE(messages->calls().empty());
}

// Back at the column question returns to the first one, so yes, back, no makes three questions.
// Back or close at the first question leads on to the columns as yes does, while a closed column
// question writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, Relation,
    ::testing::Values(
        RelationCase{"No", {WizardReply::no()}, 1, false},
        RelationCase{"YesAndBothColumns",
                     {WizardReply::yes(), WizardReply::choose("Customer", "Code")},
                     2,
                     true},
        RelationCase{
            "YesBackNo", {WizardReply::yes(), WizardReply::back(), WizardReply::no()}, 3, false},
        RelationCase{
            "OneColumnOnly", {WizardReply::yes(), WizardReply::choose("Customer")}, 2, false},
        RelationCase{"BackAtTheFirstQuestionGoesOn",
                     {WizardReply::back(), WizardReply::choose("Customer", "Code")},
                     2,
                     true},
        RelationCase{"ClosedFirstQuestionGoesOnAsYes",
                     {WizardReply::close(), WizardReply::choose("Customer", "Code")},
                     2,
                     true},
        RelationCase{"ClosedColumnQuestionWritesNothing",
                     {WizardReply::yes(), WizardReply::close()},
                     2,
                     false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Relation, QuestionsNameBothTablesAndListTheirColumns)
{
    wizard.queue({WizardReply::yes(), WizardReply::choose("Customer", "Code")});
    ask();
    const auto &q = wizard.questions();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].buttonType, setup::LayoutYesNo);
    EXPECT_EQ(q[0].buttonResponse, setup::AnswerYes);
    EXPECT_EQ(q[0].explaination, "Is there a relationship between 'Orders' and 'Customers'?");
    EXPECT_EQ(q[0].textLabel, "");
    EXPECT_EQ(q[1].buttonType, setup::LayoutTwoTables);
    EXPECT_EQ(q[1].explaination, "Select the fields from Table 'Orders' and the field from Table "
                                 "'Customers' That links the two tables together.");
    EXPECT_EQ(q[1].list1, (QStringList{"Order No", "Customer"}));
    EXPECT_EQ(q[1].list2, (QStringList{"Code", "Name"}));
    EXPECT_EQ(q[1].table1, "Orders");
    // Two questions were put, yet the form is hidden just once for the pair.
    EXPECT_EQ(wizard.hides(), 1);
}

TEST_F(Relation, AClosedColumnQuestionNeverTakesTheEntriesOfAnEarlierPair)
{
    wizard.queue({WizardReply::yes(), WizardReply::choose("Customer", "Code")});
    ask();
    // The same wizard and recordset serve both runs, so columns left over from the first would
    // show up as a second row.
    wizard.queue({WizardReply::yes(), WizardReply::close()});
    ask();
    EXPECT_EQ(report.relationRows().size(), 1);
}

TEST_F(Relation, AMissingTableEndsThePairWithAMessage)
{
    wizard.queue({WizardReply::yes()});
    // Has a name but no fields, and the report database holds no such table.
    db::TableDef gone;
    gone.name = "Gone";
    setup::AskTableRelation(report.table("Orders"), gone, *rows, report.path, report.path, wizard);
    EXPECT_TRUE(report.relationRows().isEmpty());
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("'Orders' and 'Gone'"));
}

} // namespace
