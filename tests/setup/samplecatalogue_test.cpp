// The sample database ships configured: its catalogue must be what the wizard
// writes for the answers below, so that the shipped rows follow the wizard when
// it changes, and every row must point at a real column of the sample.
#include "db/database.h"
#include "db/recordset.h"
#include "gui/scriptedmessages.h"
#include "model/globals.h"
#include "setup/catalogtables.h"
#include "setup/cataloguecheck.h"
#include "setup/scriptedwizard.h"
#include "setupfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using setup::WizardReply;
const WizardReply Yes = WizardReply::yes();
const WizardReply No = WizardReply::no();
const WizardReply Next = WizardReply::next();
WizardReply type(const QString &text)
{
    return WizardReply::type(text);
}
// An empty second means that nothing is picked from the dialog's second list.
WizardReply choose(const QString &first, const QString &second = QString())
{
    return WizardReply::choose(first, second);
}

// The wizard writes the path it opened; the sample is configured from the
// program folder, so the shipped rows name it without a folder.
const QString SampleName = QStringLiteral("sample.mdb");

// What the person configuring the sample answers, in the order the check asks:
// the tables in collection order, field by field, then each pair of tables.
struct Answers {
    const char *about;
    std::vector<WizardReply> replies;
};

// One answer, with the field or pair it belongs to for failure messages.
struct Answer {
    // Points at a string literal of the script, so it stays valid after sampleAnswers() has
    // returned and its local script is gone.
    const char *about;
    WizardReply reply;
};

// Flattens the script into one reply per question, each carrying the text of its entry: the six
// replies for "Account #" become six answers with the same text. Replies are matched to questions
// by position alone, so one reply too many or too few shifts all the later ones.
std::vector<Answer> sampleAnswers()
{
    // Entries differ in length because some replies lead to further questions. For Total Cost the
    // last Yes opens the formula: Sum(Field), its mask, the alias SumTotalCost, its text, then
    // "(None)" to end. A No in that place goes on to the next field or table.
    const std::vector<Answers> script = {
        {"Account Table", {Yes}},
        {"Account #, a short text that is no date",
         {Yes, Yes, type("Account Number"), No, Next, No}},
        {"Account Description", {Yes, Yes, type("Account Description"), Next, No}},
        {"Department", {Yes, Yes, type("Department"), Next, No}},
        {"Budget", {Yes, Yes, type("Budget"), type("###,###,##0.00"), No}},
        {"Opened, two of the four date masks",
         {Yes, Yes, type("Date Opened"), Next, type(""), Next, type(""), No}},
        {"Active, a yes/no column", {Yes, Yes, type("Active Account"), No}},

        {"Stock Code Table", {Yes}},
        {"Stock Code, with the family prefix of the code",
         {Yes, Yes, type("Stock Code"), Next, Yes, choose("Left$(Field, Position)"), type("4"),
          type("StockPrefix"), type("Stock Code Prefix"), choose("(None)")}},
        {"Stock Code Description", {Yes, Yes, type("Stock Description"), Next, No}},
        {"Quantity On Hand, with a count of the stock items",
         {Yes, Yes, type("Quantity On Hand"), Next, Yes, choose("Count(Field)"), Next,
          type("StockCount"), type("Number of Stock Items"), choose("(None)")}},
        {"Total Cost, with its sum",
         {Yes, Yes, type("Total Cost"), type("###,###,##0.00"), Yes, choose("Sum(Field)"),
          type("###,###,##0.00"), type("SumTotalCost"), type("Sum of Total Cost"),
          choose("(None)")}},
        {"Account #", {Yes, Yes, type("Account Number"), No, Next, No}},

        {"Stock Detail", {Yes}},
        {"Stock Code", {Yes, Yes, type("Stock Code"), Next, No}},
        {"Bin", {Yes, Yes, type("Bin Location"), No, Next, No}},
        {"Supplier", {Yes, Yes, type("Supplier"), Next, No}},
        // The blank ends the description so that the masks stand apart from it.
        {"Last Count, a date written as digits (yyyymmdd)",
         {Yes, Yes, type("Last Counted "), Yes, type("2"), Next, type("mmmm dd, yyyy"), No}},
        {"Last Received, a date and time written as digits (yyyymmddhhmm)",
         {Yes, Yes, type("Last Received "), Yes, type("2"), Next, type("mm/dd/yyyy hh:mm"), No}},
        {"Last Sold",
         {Yes, Yes, type("Last Sold"), Next, type("mm/dd/yyyy hh:mm"), type(""), type(""), No}},
        {"Taxable, a yes/no column", {Yes, Yes, type("Taxable"), No}},
        {"Lead Days", {Yes, Yes, type("Lead Time (Days)"), Next, No}},
        {"Reorder Level", {Yes, Yes, type("Reorder Level"), Next, No}},
        {"Units Sold YTD", {Yes, Yes, type("Units Sold Year to Date"), Next, No}},
        {"Unit Price, priced to the hundredth of a cent",
         {Yes, Yes, type("Unit Price"), type("###,###,##0.0000"), No}},
        {"Weight Kg", {Yes, Yes, type("Weight (kg)"), type("###,###,##0.000"), No}},
        {"Markup", {Yes, Yes, type("Markup"), Next, No}},
        {"Notes", {Yes, Yes, type("Notes"), Next, No}},

        {"Account Table and Stock Code Table", {Yes, choose("Account #", "Account #")}},
        {"Account Table and Stock Detail", {No}},
        {"Stock Code Table and Stock Detail", {Yes, choose("Stock Code", "Stock Code")}},
    };
    std::vector<Answer> answers;
    for (const Answers &a : script)
        for (const WizardReply &r : a.replies)
            answers.push_back({a.about, r});
    return answers;
}

// Each row as its columns joined by "|", Null shown as such.
QStringList rowsOf(db::Database &database, const QString &sql)
{
    std::unique_ptr<db::Recordset> rs = database.openRecordset(sql, db::dbOpenSnapshot);
    QStringList out;
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            // Null gets its own mark so that a shipped Null does not compare equal to an empty
            // string from the wizard.
            const rt::Value v = rs->field(i);
            values.append(v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        out.append(values.join(u'|'));
    }
    return out;
}

// Ordered by ID, because shipped and written rows are compared position by position. The relation
// query sets no order, so its rows are compared in the order the engine returns them.
const QString IndexRowsSql = QStringLiteral("SELECT * FROM [Report - Index] ORDER BY ID");
const QString RelationRowsSql = QStringLiteral("SELECT * FROM [Report - Relation]");

// A folder made the current one for the test, holding the sample built from its
// script, the way the build makes it.
class SampleCatalogue : public ::testing::Test {
    // First, so that it goes last: the databases in it are closed before it is removed.
    QTemporaryDir m_dir;

protected:
    // The folder must change before anything opens SampleName, which carries no folder of its own.
    // The old folder and path are kept because the current folder and CurrentLayout belong to the
    // whole process and would carry over into later tests.
    SampleCatalogue() : m_previousFolder(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        m_previousPath = model::CurrentLayout.ReportOptions.DatabasePath[1];
        model::CurrentLayout.ReportOptions.DatabasePath[1] = SampleName;
        // A relative name would be looked up in the temporary folder, which is the current one by
        // now, so MW_SAMPLE_SQL has to be an absolute path.
        QFile script(QStringLiteral(MW_SAMPLE_SQL));
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        exec(script.readAll());
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when m_dir removes it; some platforms refuse to remove a current folder.
    ~SampleCatalogue() override
    {
        model::CurrentLayout.ReportOptions.DatabasePath[1] = m_previousPath;
        QDir::setCurrent(m_previousFolder);
    }

    // Runs one or more statements separated by semicolons directly through SQLite, on a connection
    // of its own. Opening creates the file if there is none, which is how the constructor makes
    // the sample. A failed ASSERT leaves only this function; the caller goes on.
    void exec(const QByteArray &sql) const
    {
        sqlite3 *handle = nullptr;
        ASSERT_EQ(sqlite3_open(SampleName.toUtf8().constData(), &handle), SQLITE_OK);
        char *message = nullptr;
        const int rc = sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
        // SQLite allocates the message and leaves it to the caller to free. After success it is
        // null, which sqlite3_free accepts.
        sqlite3_free(message);
        sqlite3_close(handle);
    }

    // Leaves the opened database in reportDb and adds one to labelStyles each time the label
    // styles dialog would be shown.
    void check() { setuptest::runCatalogueCheck(reportDb, wizard, labelStyles); }

    // Opens by the bare name, so it works only while the fixture's folder is the current one.
    std::shared_ptr<db::Database> openSample() const { return db::Database::open(SampleName); }

    // Message boxes are recorded here and answered from a queue; the wizard does the same for its
    // own questions.
    gui::ScopedMessages messages;
    setup::ScriptedWizard wizard;
    std::shared_ptr<db::Database> reportDb;
    int labelStyles = 0;

private:
    QString m_previousFolder;
    QString m_previousPath;
};

TEST_F(SampleCatalogue, TheShippedSampleIsConfiguredSoTheCheckAsksNothing)
{
    check();
    ASSERT_TRUE(reportDb);
    EXPECT_EQ(reportDb->name(), SampleName);
    // Nothing is queued in this test, so a message box, a wizard question and the label styles
    // dialog each have to stay unused.
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_TRUE(wizard.questions().empty());
    EXPECT_EQ(labelStyles, 0);
    // The order counts too: the user tables first, then the three catalogue tables.
    EXPECT_EQ(reportDb->tableNames(),
              (QStringList{"Account Table", "Stock Code Table", "Stock Detail", "Report - Index",
                           "Report - Relation", "Report - Labels"}));
}

TEST_F(SampleCatalogue, TheShippedTablesAreTheOnesTheCheckCreates)
{
    // The engine keeps each table's statement as it was written, so the shipped
    // text must be the db layer's own, column for column.
    const QString freshPath = QStringLiteral("fresh.mdb");
    {
        // The scope releases the new database before it is opened again, so that what is compared
        // has been through the file.
        std::shared_ptr<db::Database> fresh = db::Database::create(freshPath);
        setup::createReportIndexTable(*fresh);
        setup::createReportRelationTable(*fresh);
        setup::createReportLabelsTable(*fresh);
    }
    std::shared_ptr<db::Database> fresh = db::Database::open(freshPath);
    std::shared_ptr<db::Database> sample = openSample();
    for (const QString &table :
         {setup::ReportIndexTable, setup::ReportRelationTable, setup::ReportLabelsTable}) {
        // sqlite_master is SQLite's own schema table, and its sql column holds the CREATE
        // statement as text. A difference in spacing alone is enough to fail the comparison.
        const QString sql = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '") + table +
                            QStringLiteral("'");
        EXPECT_EQ(rowsOf(*sample, sql), rowsOf(*fresh, sql)) << table.toStdString();
        const db::TableDef shipped = sample->tableDef(table);
        const db::TableDef made = fresh->tableDef(table);
        // Fatal, because the loop below uses one index for both field lists.
        ASSERT_EQ(shipped.fields.size(), made.fields.size()) << table.toStdString();
        for (qsizetype i = 0; i < made.fields.size(); ++i) {
            EXPECT_EQ(shipped.fields[i].name, made.fields[i].name);
            EXPECT_EQ(shipped.fields[i].type, made.fields[i].type)
                << made.fields[i].name.toStdString();
            EXPECT_EQ(shipped.fields[i].size, made.fields[i].size)
                << made.fields[i].name.toStdString();
        }
    }
}

// Keeps the shipped rows as text, drops the catalogue tables, has the wizard build them again from
// the sample answers, and compares the two sets.
TEST_F(SampleCatalogue, TheShippedRowsAreWhatTheWizardWritesForTheSampleAnswers)
{
    QStringList shippedIndex;
    QStringList shippedRelation;
    {
        // The scope releases the database before the tables are dropped, since exec() works on
        // another connection and an open reader could hold a lock against it.
        std::shared_ptr<db::Database> sample = openSample();
        shippedIndex = rowsOf(*sample, IndexRowsSql);
        shippedRelation = rowsOf(*sample, RelationRowsSql);
    }
    exec("DROP TABLE [Report - Index]; DROP TABLE [Report - Relation]; "
         "DROP TABLE [Report - Labels];");

    // One Yes for each catalogue table the check offers to create. These and the wizard's replies
    // must be queued before check() runs.
    for (int i = 0; i < 3; ++i)
        messages->queueAnswer(gui::vbYes);
    const std::vector<Answer> answers = sampleAnswers();
    for (const Answer &a : answers)
        wizard.queue(a.reply);
    check();

    // The two expectations cover both directions: exhausted() tells of a question that found no
    // reply, pending() of replies nobody asked for.
    EXPECT_FALSE(wizard.exhausted()) << "the wizard asked more than the answers cover";
    EXPECT_EQ(wizard.pending(), 0u) << "the wizard ended before the answers";
    EXPECT_EQ(messages->calls().size(), 3u) << "only the three questions before each table";
    // With its table dropped, the dialog comes up once; in the configured sample it does not come
    // up at all.
    EXPECT_EQ(labelStyles, 1);
    // Every choice is one the dialog offered at that question.
    const auto &questions = wizard.questions();
    // Fatal, because answers[i] is paired with questions[i] from here on.
    ASSERT_EQ(questions.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const WizardReply &r = answers[i].reply;
        // An empty choice picked nothing from that list, so there is nothing to look up.
        // choose("(None)") fills only the first.
        if (!r.choice1.isEmpty()) {
            EXPECT_TRUE(questions[i].list1.contains(r.choice1)) << answers[i].about;
        }
        if (!r.choice2.isEmpty()) {
            EXPECT_TRUE(questions[i].list2.contains(r.choice2)) << answers[i].about;
        }
    }

    const QStringList index = rowsOf(*reportDb, IndexRowsSql);
    const QStringList relation = rowsOf(*reportDb, RelationRowsSql);
    // Sizes must agree before shippedIndex is read by the index of the written rows. Going row by
    // row makes a failure print just the row that differs.
    ASSERT_EQ(index.size(), shippedIndex.size());
    for (qsizetype i = 0; i < index.size(); ++i)
        EXPECT_EQ(shippedIndex[i], index[i]);
    EXPECT_EQ(shippedRelation, relation);
}

TEST_F(SampleCatalogue, EveryCatalogueRowNamesARealColumnOfTheSample)
{
    std::shared_ptr<db::Database> sample = openSample();
    // False for a catalogue table too, so a row pointing at [Report - Index] fails although that
    // table exists. The table is looked up before its definition is asked for. Both names must
    // match in case, which is stricter than SQLite.
    auto hasColumn = [&](const QString &table, const QString &field) {
        if (!sample->tableNames().contains(table, Qt::CaseSensitive) ||
            setup::isCatalogueTable(table))
            return false;
        const db::TableDef def = sample->tableDef(table);
        for (const db::FieldDef &f : def.fields)
            if (f.name == field)
                return true;
        return false;
    };

    std::unique_ptr<db::Recordset> index = sample->openRecordset(
        QStringLiteral("SELECT Table, Field, Database FROM [Report - Index]"), db::dbOpenSnapshot);
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(index->isEOF());
    for (; !index->isEOF(); index->MoveNext()) {
        const QString table = index->field(0).toString();
        const QString field = index->field(1).toString();
        EXPECT_TRUE(hasColumn(table, field)) << table.toStdString() << "." << field.toStdString();
        EXPECT_EQ(index->field(2).toString(), SampleName);
    }

    std::unique_ptr<db::Recordset> relation = sample->openRecordset(
        QStringLiteral("SELECT Table1, Field1, Table2, Field2 FROM [Report - Relation]"),
        db::dbOpenSnapshot);
    ASSERT_FALSE(relation->isEOF());
    for (; !relation->isEOF(); relation->MoveNext()) {
        // Side 0 reads Table1 and Field1 from columns 0 and 1; side 2 reads Table2 and Field2 from
        // columns 2 and 3.
        for (int side : {0, 2}) {
            const QString table = relation->field(side).toString();
            const QString field = relation->field(side + 1).toString();
            EXPECT_TRUE(hasColumn(table, field))
                << table.toStdString() << "." << field.toStdString();
        }
    }
}

TEST_F(SampleCatalogue, EveryLabelStyleFitsItsSheet)
{
    // Paper the styles are made for, in inches: the codes the label dialogs offer,
    // and 0 for a sheet none of them names (A4).
    const struct {
        int code;
        double width;
        double height;
    } papers[] = {{1, 8.5, 11}, {0, 8.27, 11.69}};
    std::shared_ptr<db::Database> sample = openSample();
    std::unique_ptr<db::Recordset> labels = sample->openRecordset(
        QStringLiteral("SELECT * FROM [Report - Labels] ORDER BY [Label Description]"),
        db::dbOpenSnapshot);
    ASSERT_FALSE(labels->isEOF());
    for (; !labels->isEOF(); labels->MoveNext()) {
        const QString name = labels->field("Label Description").toString();
        EXPECT_LE(name.size(), 50) << name.toStdString();
        // Uses EXPECT because a fatal ASSERT returns no value and so cannot stand in a lambda that
        // returns a double.
        auto number = [&](const char *column) {
            const rt::Value v = labels->field(QString::fromLatin1(column));
            EXPECT_FALSE(v.isNull()) << name.toStdString() << ": " << column;
            return v.toDouble();
        };
        const double across = number("Across");
        const double down = number("Down");
        EXPECT_GE(across, 1);
        EXPECT_GE(down, 1);
        // Read as doubles so that a fraction is noticed: 2.5 differs from its floor, 2.
        EXPECT_EQ(across, std::floor(across));
        EXPECT_EQ(down, std::floor(down));
        // Right edge of the last label, with one gap fewer than there are labels. A left margin of
        // 0.2, three labels 2.6 wide and gaps of 0.1 give 0.2 + 7.8 + 0.2 = 8.2, which fits both
        // papers. The bottom edge is worked out the same way.
        const double right = number("Left Margin") + across * number("Width") +
                             (across - 1) * number("Horizontal Gap");
        const double bottom =
            number("Top Margin") + down * number("Height") + (down - 1) * number("Vertical Gap");
        const int code = labels->field("Paper Size").toInteger();
        // A code outside the table would skip both size checks, so it has to fail by itself.
        bool known = false;
        for (const auto &p : papers) {
            if (p.code != code)
                continue;
            known = true;
            EXPECT_LE(right, p.width) << name.toStdString();
            EXPECT_LE(bottom, p.height) << name.toStdString();
        }
        EXPECT_TRUE(known) << name.toStdString() << ": paper " << code;
        // Holds both ways: a style with code 0 must have A4 in its name, and a name with A4 must
        // have code 0.
        EXPECT_EQ(code == 0, name.contains("A4")) << name.toStdString();
    }
}

} // namespace
