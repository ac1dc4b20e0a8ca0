#include "report/writers/databaseoutput.h"

#include "db/recordset.h"
#include "report/reportfixture.h"
#include "report/reportrunhost.h"
#include "report/run/reportengine.h"
#include "support/placedfield.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportEngine;
using testsupport::placedField;

namespace {

const QString tableName = QStringLiteral("Marlowick Table");
const QString failurePrefix = QStringLiteral(
    "An error has occurred in Module 'CreateMDB'.  Unable to create the Access MDB. Error #: ");

// Answers the overwrite question as told and keeps what it was asked.
class QuestionHost : public TestRunHost {
public:
    bool answerYes = false;
    QStringList questions;
    bool askYesNo(const QString &text, const QString &title) override
    {
        questions << title + u'|' + text;
        return answerYes;
    }
};

using Rows = QList<QStringList>;

// Three people, listed by name: a heading line with a page number and one
// detail line with the name (surrounded by blanks in its text) and the city.
class DatabaseOutputTest : public ReportFixture {
public:
    model::Layout layout;
    model::collFields &fields = layout.ReportFields;
    model::collQuery &query = layout.CurrentQuery;
    model::ReportOptionsRecord &options = layout.ReportOptions;
    QuestionHost host;
    std::unique_ptr<ReportEngine> engine;
    QString outPath;

    void SetUp() override
    {
        ReportFixture::SetUp();
        addItem({1, QStringLiteral("People"), QStringLiteral("Name")});
        addItem({2, QStringLiteral("People"), QStringLiteral("City")});
        runAll({"CREATE TABLE People (Name TEXT(30), City TEXT(20))",
                "INSERT INTO People VALUES ('Carol', 'Leeds')",
                "INSERT INTO People VALUES ('Alice', ' York ')",
                "INSERT INTO People VALUES ('Bob', 'Bath')"});
        model::clssFields name = placedField(1, QStringLiteral("  Name "), 2, 0, 30);
        name.PrimarySort = true;
        fields.Add(placedField(2, QStringLiteral("City"), 2, 32, 20));
        fields.Add(name);
        fields.Add(placedField(9000, QStringLiteral("Page"), 0, 50, 3));

        options.OutputKind = model::OutputAccess20;
        options.DatabasePath[1] = dir.filePath(QStringLiteral("report.mdb"));
        outPath = dir.filePath(QStringLiteral("out.mdb"));
        host.savePath = outPath;
        engine = std::make_unique<ReportEngine>(host, layout);
        host.engine = engine.get();
    }

    Rows rows(const QString &path) const
    {
        auto out = db::Database::open(path);
        auto rs = out->openRecordset(QStringLiteral("SELECT * FROM [Marlowick Table]"),
                                     db::dbOpenSnapshot);
        Rows result;
        while (!rs->isEOF()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->field(i).toString();
            result << row;
            rs->MoveNext();
        }
        return result;
    }

    QString messages() const { return host.messages.join(u'|'); }
};

const Rows threePeople = {{"Alice", "York"}, {"Bob", "Bath"}, {"Carol", "Leeds"}};

TEST_F(DatabaseOutputTest, RunWritesOneTextColumnPerDataFieldAndOneRowPerRecord)
{
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());
    ASSERT_EQ(host.dialogs.size(), 1);
    EXPECT_EQ(host.dialogs[0].Filter, QStringLiteral("Microsoft Access (*.MDB)"));
    EXPECT_EQ(host.dialogs[0].DialogTitle, QStringLiteral("Save To Microsoft Access MDB..."));
    EXPECT_EQ(host.dialogs[0].FileName, QStringLiteral("*.MDB"));
    EXPECT_EQ(host.dialogs[0].DefaultExt, QStringLiteral("MDB"));
    host.dialogs.clear();

    auto out = db::Database::open(outPath);
    EXPECT_EQ(out->tableNames(), QStringList{tableName});
    const db::TableDef def = out->tableDef(tableName);
    ASSERT_EQ(def.fields.size(), 2); // the page number gets no column
    EXPECT_EQ(def.fields[0].name, QStringLiteral("Name"));
    EXPECT_EQ(def.fields[0].size, 30);
    EXPECT_EQ(def.fields[1].name, QStringLiteral("City"));
    EXPECT_EQ(def.fields[1].size, 20);
    for (const db::FieldDef &f : def.fields)
        EXPECT_EQ(f.type, db::dbText);
    out->close();
    EXPECT_EQ(rows(outPath), threePeople);
}

TEST_F(DatabaseOutputTest, OutputKindChoosesTheDatabaseVersion)
{
    const std::pair<std::int16_t, int> cases[] = {{model::OutputAccess10, db::dbVersion10},
                                                  {model::OutputAccess11, db::dbVersion11},
                                                  {model::OutputAccess20, db::dbVersion20},
                                                  {model::OutputAccess30, db::dbVersion30}};
    for (const auto &[kind, version] : cases) {
        SCOPED_TRACE(kind);
        options.OutputKind = kind;
        host.savePath = dir.filePath(QStringLiteral("kind%1.mdb").arg(kind));
        engine->ProcessReport(QStringLiteral("M"));
        EXPECT_EQ(messages(), QString());
        EXPECT_EQ(db::Database::open(*host.savePath)->version(), version);
        EXPECT_EQ(rows(*host.savePath), threePeople);
    }
}

TEST_F(DatabaseOutputTest, ExistingFileIsKeptWhenTheUserDeclinesAndReplacedWhenHeAgrees)
{
    {
        QFile old(outPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString()); // a declined overwrite says nothing more
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_EQ(host.questions[0], QStringLiteral("Warning!!!|DataBase Already Exists.  Do you want "
                                                "to overwrite the existing Database?"));
    QFile kept(outPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
    kept.close();

    host.answerYes = true;
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());
    EXPECT_EQ(host.questions.size(), 2);
    EXPECT_EQ(rows(outPath), threePeople);

    // A second export over a database of the same kind replaces its rows.
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(rows(outPath), threePeople);
}

TEST_F(DatabaseOutputTest, ReportDatabaseIsNeverTheExportFile)
{
    host.answerYes = true;
    // The same file reached through another spelling of its path.
    const QString other = dir.path() + QStringLiteral("/./report.mdb");
    for (const QString &path : {options.DatabasePath[1], other}) {
        SCOPED_TRACE(path.toStdString());
        host.messages.clear();
        host.savePath = path;
        engine->ProcessReport(QStringLiteral("M"));
        EXPECT_EQ(messages(), QStringLiteral("You cannot use the '") + path +
                                  QStringLiteral("' Database to Export the Data to."));
        EXPECT_TRUE(host.questions.isEmpty()); // refused before the overwrite question
        EXPECT_FALSE(db->hasTable(tableName));
        EXPECT_TRUE(db->hasTable(QStringLiteral("People")));
    }
}

TEST_F(DatabaseOutputTest, FileNameMustEndInMdb)
{
    const std::pair<const char *, bool> cases[] = {
        {"out.dbx", false}, {"OUT.MDB", true}, {"lower.mdb ", true}, {"mdb", false}};
    for (const auto &[name, accepted] : cases) {
        SCOPED_TRACE(name);
        host.messages.clear();
        host.savePath = dir.filePath(QString::fromLatin1(name));
        engine->ProcessReport(QStringLiteral("M"));
        if (accepted) {
            EXPECT_EQ(messages(), QString());
        } else {
            EXPECT_EQ(messages(), QStringLiteral("You must save the Access Database to a file "
                                                 "with an extension of 'MDB'"));
            EXPECT_FALSE(QFile::exists(*host.savePath));
        }
    }
}

TEST_F(DatabaseOutputTest, CancelledDialogAndFailedCreationEndTheRun)
{
    host.savePath.reset();
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());

    host.savePath = dir.filePath(QStringLiteral("missing/out.mdb"));
    engine->ProcessReport(QStringLiteral("M"));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(failurePrefix)) << messages().toStdString();
    bool numbered = false;
    host.messages[0].mid(failurePrefix.size()).toInt(&numbered);
    EXPECT_TRUE(numbered);
}

TEST_F(DatabaseOutputTest, CancelKeepsTheRowsStoredBeforeIt)
{
    host.cancelAtYield = 3; // the run's own yield, then one after each later record
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());
    EXPECT_EQ(rows(outPath), (Rows{{"Alice", "York"}, {"Bob", "Bath"}}));
}

TEST_F(DatabaseOutputTest, SameOrIllegalTextsStillGetAColumnEach)
{
    fields.Item(1).Text = QStringLiteral("Name"); // both data fields read "Name"
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());
    EXPECT_EQ(rows(outPath), threePeople);
}

TEST_F(DatabaseOutputTest, ValueLongerThanItsFieldIsCut)
{
    fields.Item(1).Length = 3; // City, still first before the run sorts
    engine->ProcessReport(QStringLiteral("M"));
    EXPECT_EQ(messages(), QString());
    EXPECT_EQ(rows(outPath), (Rows{{"Alice", "Yor"}, {"Bob", "Bat"}, {"Carol", "Lee"}}));
}

TEST(OutputColumnsTest, NamesAreTrimmedMendedAndMadeUnique)
{
    model::collFields fields;
    const std::pair<const char *, const char *> cases[] = {
        {" Name ", "Name"}, {"name", "name 2"}, {"A.B!C", "A_B_C"}, {"[Total]", "_Total_"},
        {"   ", "Field"},   {"", "Field 2"},    {"Name", "Name 3"},
    };
    for (const auto &[text, name] : cases) {
        model::clssFields f;
        f.Code = 1;
        f.Text = QString::fromLatin1(text);
        f.Length = 10;
        fields.Add(f);
    }
    model::clssFields text;
    text.Code = 0; // a text field gets no column
    text.Text = QStringLiteral("Label");
    fields.Add(text);
    model::clssFields unsized;
    unsized.Code = 899;
    unsized.Text = QString(70, u'x');
    fields.Add(unsized);

    const auto columns = report::outputColumns(fields);
    ASSERT_EQ(columns.size(), int(std::size(cases)) + 1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(columns[i].name, QString::fromLatin1(cases[i].second)) << i;
        EXPECT_EQ(columns[i].fieldNo, i + 1);
        EXPECT_EQ(columns[i].size, 10);
    }
    EXPECT_EQ(columns.last().name, QString(64, u'x'));
    EXPECT_EQ(columns.last().fieldNo, fields.Count());
    EXPECT_EQ(columns.last().size, 50); // no length: the engine's default text size
}

} // namespace
