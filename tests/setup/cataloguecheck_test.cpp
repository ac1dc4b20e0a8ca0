/*
 * Runs the check made when a report database is opened, with message boxes and wizard both
 * scripted. A database lacking catalogue tables is confirmed and completed one table at a time:
 * the index table brings a question per user table, the relation table one per pair, and the
 * labels table the label styles. Answers have to be queued before check() is called. The fixture
 * keeps the database, the wizard and the style counter between checks, so a test can run a second
 * one and see where it resumes.
 */
#include "gui/scriptedmessages.h"
#include "setup/cataloguecheck.h"
#include "setup/scriptedwizard.h"
#include "setupfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using setup::WizardReply;

// Compared as a whole with each confirmation, so the double spaces between sentences count too.
const QString Alter = QStringLiteral(
    "You have selected a database that has not been configured for the marlowick.  If you "
    "continue the marlowick will guide you through the configuration process.  You should be "
    "aware that this process will not change the structure of any of the existing tables in your "
    "database, however, it will add three tables to the database.  You can delete these tables "
    "via Microsoft Access later if you like.  Do you wish to continue?");

class CatalogueCheck : public ::testing::Test {
protected:
    // Takes no path. The file to open is selected through
    // model::CurrentLayout.ReportOptions.DatabasePath[1], as the test for missing files does by
    // hand.
    void check() { setuptest::runCatalogueCheck(reportDb, wizard, labelStyles); }
    QStringList explanations() const
    {
        QStringList out;
        for (const setup::WizardQuestion &q : wizard.questions())
            out.append(q.explaination);
        return out;
    }
    // Queues one Yes per catalogue table to be confirmed; three carry a new database through to
    // the end.
    void agree(int times)
    {
        for (int i = 0; i < times; ++i)
            messages->queueAnswer(gui::vbYes);
    }

    gui::ScopedMessages messages;
    setup::ScriptedWizard wizard;
    // Null until a check has opened a database, and replaced by the check itself.
    std::shared_ptr<db::Database> reportDb;
    // Goes up by one when a check gets through all three tables and is never reset here, so a
    // second check that adds to it would show 2.
    int labelStyles = 0;
};

TEST_F(CatalogueCheck, ANewDatabaseIsAskedAboutEachTableAndEachPairInCollectionOrder)
{
    // MSysHidden is left out as an engine table, but msysB is asked about because the prefix match
    // is case-sensitive. That leaves three tables and 3 * 2 / 2 = 3 pairs, hence six replies.
    // Refusing a table does not spare it the relation questions.
    setuptest::ReportDatabase report({{"A", {{"a", db::dbLong}}},
                                      {"MSysHidden", {{"h", db::dbLong}}},
                                      {"msysB", {{"b", db::dbLong}}},
                                      {"C", {{"c", db::dbLong}}}});
    agree(3);
    for (int i = 0; i < 6; ++i)
        wizard.queue(WizardReply::no());
    check();

    EXPECT_EQ(reportDb->name(), report.path);
    EXPECT_EQ(explanations(),
              (QStringList{"Do you want the table 'A' to be included on the report?",
                           "Do you want the table 'msysB' to be included on the report?",
                           "Do you want the table 'C' to be included on the report?",
                           "Is there a relationship between 'A' and 'msysB'?",
                           "Is there a relationship between 'A' and 'C'?",
                           "Is there a relationship between 'msysB' and 'C'?"}));
    ASSERT_EQ(messages->calls().size(), 3u);
    for (const gui::MessageCall &call : messages->calls()) {
        EXPECT_EQ(call.text, Alter);
        EXPECT_EQ(call.title, "ALTER DATABASE?");
        EXPECT_EQ(call.style, gui::vbYesNo | gui::vbQuestion);
    }
    EXPECT_EQ(labelStyles, 1);
    for (const char *table : {"Report - Index", "Report - Relation", "Report - Labels"})
        EXPECT_TRUE(reportDb->tableNames().contains(table)) << table;

    // Configured: the next check only opens it.
    messages->clearCalls();
    wizard.clearQuestions();
    // Emptied so that a non-null pointer after the second check proves that this check opened the
    // database.
    reportDb.reset();
    check();
    EXPECT_TRUE(reportDb);
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_TRUE(wizard.questions().empty());
    EXPECT_EQ(labelStyles, 1);
}

TEST_F(CatalogueCheck, NoAtAQuestionEndsTheCheckAndTheNextCheckStartsThere)
{
    // With tables A and B, the index table costs two questions and the relation table one more for
    // the single pair. Two agreements therefore need 2 + 1 = 3 wizard replies, and one agreement
    // needs 2.
    const struct {
        int agreed;
        int questions; // wizard questions of the tables made
        QStringList tables;
    } cases[] = {
        {0, 0, {"A", "B"}},
        {1, 2, {"A", "B", "Report - Index"}},
        {2, 3, {"A", "B", "Report - Index", "Report - Relation"}},
    };
    for (const auto &c : cases) {
        setuptest::ReportDatabase report({{"A", {{"a", db::dbLong}}}, {"B", {{"b", db::dbLong}}}});
        messages->clearCalls();
        agree(c.agreed);
        // Follows the agreed answers in the queue, so it lands on the first table that is not to
        // be created.
        messages->queueAnswer(gui::vbNo);
        for (int i = 0; i < c.questions; ++i)
            wizard.queue(WizardReply::no());
        check();
        EXPECT_EQ(wizard.pending(), 0u);
        EXPECT_EQ(reportDb->tableNames(), c.tables) << c.agreed;
        // The refusal is a message call as well: two agreements and one No make three.
        EXPECT_EQ(int(messages->calls().size()), c.agreed + 1);
        EXPECT_EQ(labelStyles, 0);

        // The next check asks about the first table still missing, and only from there on.
        wizard.clearQuestions();
        messages->clearCalls();
        // One No is enough. Tables made by the first check are not confirmed again, so with index
        // and relation present the only message concerns the labels table.
        messages->queueAnswer(gui::vbNo);
        check();
        EXPECT_EQ(messages->calls().size(), 1u);
        EXPECT_TRUE(wizard.questions().empty());
        EXPECT_EQ(reportDb->tableNames(), c.tables);
    }
}

TEST_F(CatalogueCheck, OnlySystemTablesCreatesTheCatalogueWithoutQuestions)
{
    setuptest::ReportDatabase report({{"MSysObjects", {{"x", db::dbLong}}}});
    agree(3);
    check();
    EXPECT_TRUE(wizard.questions().empty());
    EXPECT_EQ(labelStyles, 1);
    // The engine table plus the three catalogue tables.
    EXPECT_EQ(reportDb->tableNames().size(), 4);
}

TEST_F(CatalogueCheck, AMissingOrUnreadableFileIsToldAndTheWindowKeepsItsDatabase)
{
    setuptest::ReportDatabase previous;
    const struct {
        const char *name;
        bool exists;
    } cases[] = {{"missing.mdb", false}, {"notadatabase.mdb", true}};
    for (const auto &c : cases) {
        const QString path = previous.dir.filePath(c.name);
        if (c.exists) {
            // Closed when it goes out of scope at the end of this block, so the text is on disk
            // before check() reads the file.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is no database at all, only text\n");
        }
        model::CurrentLayout.ReportOptions.DatabasePath[1] = path;
        // Stands for the database the window already has open. The failed check must leave this
        // very pointer in place and add no catalogue table to it.
        reportDb = previous.database;
        messages->clearCalls();
        check();
        EXPECT_EQ(reportDb, previous.database) << c.name;
        ASSERT_EQ(messages->calls().size(), 1u) << c.name;
        if (c.exists) {
            EXPECT_TRUE(messages->calls()[0].text.contains(path));
            EXPECT_EQ(messages->calls()[0].title, "WARNING");
        } else {
            EXPECT_EQ(messages->calls()[0].text,
                      "The Database you've selected does not exist.  Use [Edit]-[Report Options] "
                      "to locate the database.");
            EXPECT_EQ(messages->calls()[0].style, gui::vbOKOnly);
            EXPECT_EQ(messages->calls()[0].title, "");
        }
        EXPECT_TRUE(wizard.questions().empty());
        EXPECT_FALSE(previous.database->tableNames().contains("Report - Index"));
    }
}

TEST_F(CatalogueCheck, ATableThatCannotBeCreatedIsToldAndEndsTheCheck)
{
    // Table names are compared exactly but the engine's are not: this one blocks the new table.
    setuptest::ReportDatabase report({{"report - relation", {{"x", db::dbLong}}}});
    agree(3);
    // One user table gives one question and no pair.
    wizard.queue(WizardReply::no());
    check();
    // Two confirmations, for index and relation, and then the failure message; the labels table is
    // never reached.
    ASSERT_EQ(messages->calls().size(), 3u);
    EXPECT_TRUE(messages->calls()[2].text.contains("'Report - Relation'"));
    EXPECT_TRUE(messages->calls()[2].text.contains(report.path));
    EXPECT_EQ(labelStyles, 0);
    EXPECT_FALSE(reportDb->tableNames().contains("Report - Labels"));
    // The user table was asked about, the catalogue's own never.
    EXPECT_EQ(
        explanations(),
        QStringList{"Do you want the table 'report - relation' to be included on the report?"});
}

} // namespace
