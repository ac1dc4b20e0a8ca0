/*
 * Exercises opening, creating, changing and closing databases on real files in the fixture's
 * temporary folder. Files are either created through the layer itself or built from SQL script by
 * the fixture, which calls SQLite directly. Failures are checked by the error number a call
 * raises, often followed by a look at the file or table to prove that a refused call changed
 * nothing. The later tests open one file several times, because such Database objects share a
 * connection while each keeps its own open state and recordsets.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "dbfixture.h"

#include <QFile>

using namespace db;
using dbtest::errorNumberOf;

class DatabaseTest : public dbtest::DbFixture {};

TEST_F(DatabaseTest, OpenRefusesMissingAndForeignFilesWithoutCreatingAny)
{
    const QString missing = path("missing.mdb");
    EXPECT_EQ(errorNumberOf([&] { Database::open(missing); }), rt::ErrCouldNotFindFile);
    EXPECT_FALSE(QFile::exists(missing));
    // A folder exists on disk but is no file, so it gets the same error as a missing one.
    EXPECT_EQ(errorNumberOf([&] { Database::open(dir.path()); }), rt::ErrCouldNotFindFile);

    const QString empty = path("empty.mdb");
    // The temporary QFile creates the file and closes it again at the end of this statement,
    // leaving zero bytes. SQLite itself would accept such a file as a new database, so the layer
    // has to refuse it.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(errorNumberOf([&] { Database::open(empty); }), rt::ErrNotDatabaseFormat);
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "an empty file must not become a database";

    const QString text = path("notes.mdb");
    QFile f(text);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(errorNumberOf([&] { Database::open(text); }), rt::ErrNotDatabaseFormat);

    // A file that starts like a database but holds garbage is found out too.
    const QString fake = path("fake.mdb");
    QFile g(fake);
    g.open(QIODevice::WriteOnly);
    // The length 16 is given so that the closing zero byte of SQLite's header text is written too.
    // With 4080 more bytes the file is 4096 long, and a check of the header text alone would let
    // it pass.
    g.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'));
    g.close();
    EXPECT_EQ(errorNumberOf([&] { Database::open(fake); }), rt::ErrNotDatabaseFormat);
}

TEST_F(DatabaseTest, CreateRecordsEachVersionAndRefusesAnExistingFile)
{
    for (int version : {dbVersion10, dbVersion11, dbVersion20, dbVersion30}) {
        const QString file = path(QStringLiteral("v%1.mdb").arg(version));
        // The new database is closed before the file is opened again, so the version has to come
        // from the file and not from the object that created it.
        Database::create(file, version)->close();
        EXPECT_EQ(Database::open(file)->version(), version);
        EXPECT_EQ(errorNumberOf([&] { Database::create(file, version); }), rt::ErrDatabaseExists);
    }
    EXPECT_EQ(errorNumberOf([&] { Database::create(path("bad.mdb"), 99); }), 3001);
    // A refused version must leave no file behind, or a second try with a good version would meet
    // ErrDatabaseExists.
    EXPECT_FALSE(QFile::exists(path("bad.mdb")));
    // A file of another tool, with no version recorded, counts as the newest.
    const QString plain = makeDatabase("plain.db", "CREATE TABLE t (a INTEGER);");
    EXPECT_EQ(Database::open(plain)->version(), dbVersion30);
}

TEST_F(DatabaseTest, TablesAreListedInCreationOrderWithoutInternalOnes)
{
    // Zeta comes before Alpha so that creation order differs from alphabetical order.
    // AUTOINCREMENT makes SQLite add its own table sqlite_sequence, which has to stay hidden from
    // both the list and hasTable.
    const QString file = makeDatabase("order.mdb", R"(
        CREATE TABLE Zeta (a INTEGER PRIMARY KEY AUTOINCREMENT);
        CREATE TABLE Alpha (a TEXT);
        CREATE TABLE [Report - Index] (ID SMALLINT);
        INSERT INTO Zeta DEFAULT VALUES;)");
    auto db = Database::open(file);
    EXPECT_EQ(db->tableNames(), QStringList({"Zeta", "Alpha", "Report - Index"}));
    EXPECT_TRUE(db->hasTable("report - INDEX"));
    EXPECT_FALSE(db->hasTable("sqlite_sequence"));
    EXPECT_EQ(errorNumberOf([&] { db->tableDef("Nothing"); }), rt::ErrItemNotInCollection);
}

TEST_F(DatabaseTest, AppendedTableKeepsTypesSizesAndFlags)
{
    auto db = Database::create(path("new.mdb"), dbVersion30);
    TableDef def;
    def.name = "Report - Labels";
    // createField returns a reference to the field inside the definition, so a flag set on it is
    // part of what appendTableDef receives.
    def.createField("Label Description", dbText, 50).unique = true;
    def.createField("Code", dbInteger).required = true;
    def.createField("Flag", dbBoolean);
    def.createField("Count", dbByte);
    def.createField("Total", dbLong);
    def.createField("Price", dbCurrency);
    def.createField("Width", dbSingle);
    def.createField("Ratio", dbDouble);
    def.createField("When", dbDate);
    def.createField("Notes", dbMemo);
    def.createField("Picture", dbLongBinary);
    db->appendTableDef(def);

    // The definition is read through a second Database object, under a name in lower case, so it
    // comes from the stored table and the lookup has to ignore case.
    const TableDef back = Database::open(path("new.mdb"))->tableDef("report - labels");
    // Stops the test when the counts differ, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.fields.size(), def.fields.size());
    for (int i = 0; i < def.fields.size(); ++i) {
        SCOPED_TRACE(def.fields[i].name.toStdString());
        EXPECT_EQ(back.fields[i].name, def.fields[i].name);
        EXPECT_EQ(back.fields[i].type, def.fields[i].type);
        EXPECT_EQ(back.fields[i].size, def.fields[i].size);
        EXPECT_EQ(back.fields[i].unique, def.fields[i].unique);
        EXPECT_EQ(back.fields[i].required, def.fields[i].required);
    }
    EXPECT_EQ(back.fields[0].size, 50);
    // No size was given for this field; the 2 follows from the type dbInteger, whereas text keeps
    // the 50 it was given.
    EXPECT_EQ(back.fields[1].size, 2);
    EXPECT_EQ(errorNumberOf([&] { db->appendTableDef(def); }), rt::ErrTableExists);
    // A table without fields is refused and must not appear in the database afterwards.
    TableDef bare;
    bare.name = "Bare";
    EXPECT_EQ(errorNumberOf([&] { db->appendTableDef(bare); }), 3264);
    EXPECT_FALSE(db->hasTable("Bare"));
}

TEST_F(DatabaseTest, TextColumnsOfNewTablesIgnoreCaseInOrderAndGroups)
{
    auto db = Database::create(path("case.mdb"), dbVersion30);
    TableDef def;
    def.name = "Names";
    def.createField("Name", dbText, 20);
    db->appendTableDef(def);
    for (const char *n : {"beta", "Alpha", "ALPHA", "Beta", "gamma"})
        db->execute(QStringLiteral("INSERT INTO Names VALUES ('%1')").arg(n));

    // Five rows fall into three groups because beta and Beta, and Alpha and ALPHA, compare equal.
    // The names are put in lower case before the check, since either spelling may stand for its
    // group.
    auto groups = db->openRecordset(
        "SELECT Name, Count(*) AS N FROM Names GROUP BY Name ORDER BY Name", dbOpenSnapshot);
    QStringList seen;
    for (; !groups->isEOF(); groups->MoveNext())
        seen << groups->field("Name").toString().toLower() + "=" + groups->field("N").toString();
    EXPECT_EQ(seen, QStringList({"alpha=2", "beta=2", "gamma=1"}));

    // The column's collation applies to comparisons too, so 'GAMMA' finds the row stored as gamma.
    auto found = db->openRecordset("SELECT * FROM Names WHERE Name = 'GAMMA'", dbOpenSnapshot);
    EXPECT_FALSE(found->isEOF());
}

TEST_F(DatabaseTest, ExecuteReturnsChangesAndMapsEngineErrors)
{
    const QString file = makeDatabase("exec.mdb", R"(
        CREATE TABLE Items (Code TEXT(5) COLLATE NOCASE UNIQUE, Qty LONG);
        INSERT INTO Items VALUES ('A', 1), ('B', 2), ('C', 3);)");
    auto db = Database::open(file);
    // Rows B and C have a quantity of 2 or more, so two changes are reported. The delete then
    // finds 'C' by 'c', and A and B remain for the cases below.
    EXPECT_EQ(db->execute("UPDATE Items SET Qty = Qty + 1 WHERE Qty >= 2"), 2);
    EXPECT_EQ(db->execute("DELETE FROM [Items] WHERE Code = 'c';"), 1);

    struct Case {
        const char *sql;
        int number;
    };
    // Each kind of failure has its own number. Inserting 'a' collides with 'A' because the unique
    // column ignores case. A SELECT and a blank statement are refused by execute, as is anything
    // but blanks and semicolons after the first statement.
    const Case cases[] = {
        {"INSERT INTO Items VALUES ('a', 9)", rt::ErrDuplicateKey},
        {"DELETE FROM Nowhere", rt::ErrNoSuchTable},
        {"UPDATE Items SET Qty = 1 WHERE Colour = 'red'", 3061},
        {"UPDATE Items SET WHERE", rt::ErrSyntaxInQuery},
        {"SELECT * FROM Items", 3065},
        {"   ", 3129},
        {"DELETE FROM Items WHERE Code = 'a'; DELETE FROM Items", rt::ErrSyntaxInQuery},
        {"DELETE FROM Items WHERE Code = 'a';x", rt::ErrSyntaxInQuery},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumberOf([&] { db->execute(c.sql); }), c.number) << c.sql;
    // Two of the refused texts begin with a valid DELETE of row A. Both rows being present shows
    // that the trailing text is noticed before the first statement runs.
    EXPECT_EQ(
        db->openRecordset("SELECT Count(*) AS N FROM Items", dbOpenSnapshot)->field("N").toLong(),
        2)
        << "a refused statement runs no part of itself";
    // A semicolon inside quotes does not end the statement, and extra semicolons and blanks at the
    // end are allowed. Only row A still has quantity 1, hence one change.
    EXPECT_EQ(db->execute("UPDATE Items SET Code = 'x;y' WHERE Qty = 1 ; ;\n"), 1);
    EXPECT_EQ(errorNumberOf([&] {
                  db->openRecordset("SELECT * FROM Items; DELETE FROM Items", dbOpenSnapshot);
              }),
              rt::ErrSyntaxInQuery);
    // The second argument opens the file read-only. That holds for this Database object even while
    // another one on the same file can write.
    EXPECT_EQ(Database::open(file, true)->openRecordset("Items", dbOpenDynaset)->updatable(),
              false);
    EXPECT_EQ(errorNumberOf([&] { Database::open(file, true)->execute("DELETE FROM Items"); }),
              rt::ErrObjectReadOnly);
}

TEST_F(DatabaseTest, DatabasesOnOneFileShareAConnectionSoAWalkNeverDeadlocks)
{
    // The recursive query fills the table with 500 rows, S1 to S500, whose quantities are 1 to
    // 500.
    const QString file = makeDatabase("shared.mdb", R"(
        CREATE TABLE Stock (Code TEXT(10) COLLATE NOCASE, Qty LONG);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
        INSERT INTO Stock SELECT 'S' || i, i FROM n;)");
    auto reader = Database::open(file);
    // The path is spelled differently on purpose: the shared connection must be found by the file
    // meant, not by the text of the path.
    auto writer = Database::open(dir.path() + "/./shared.mdb");
    EXPECT_EQ(reader->connection(), writer->connection());

    auto walk = reader->openRecordset("SELECT Code, Qty FROM Stock ORDER BY Qty", dbOpenSnapshot);
    auto edits = writer->openRecordset("SELECT * FROM Stock", dbOpenDynaset);
    long seen = 0;
    for (; !walk->isEOF(); walk->MoveNext()) {
        // At rows 100, 200, 300, 400 and 500 of the walk, one record is edited through the
        // recordset and one statement is executed. With separate connections the open read could
        // lock out these writes. The walk must still see 500 rows, and five end up with -1.
        if (++seen % 100 == 0) {
            edits->Edit();
            edits->setField("Qty", rt::Value::longValue(-1));
            edits->Update();
            edits->MoveNext();
            EXPECT_EQ(writer->execute("UPDATE Stock SET Qty = Qty WHERE Code = 'S1'"), 1);
        }
    }
    EXPECT_EQ(seen, 500);
    walk.reset();
    auto check = Database::open(file)->openRecordset(
        "SELECT Count(*) AS N FROM Stock WHERE Qty = -1", dbOpenSnapshot);
    EXPECT_EQ(check->field("N").toLong(), 5);

    reader->close();
    EXPECT_FALSE(reader->isOpen());
    EXPECT_EQ(errorNumberOf([&] { reader->tableNames(); }), 3420);
    // Closing one Database leaves the shared connection working for the other.
    EXPECT_EQ(writer->tableNames(), QStringList{"Stock"});
}

// Closing a Database ends its own recordsets, not those of another Database
// on the same file; a recordset that outlives its Database object stays usable.
TEST_F(DatabaseTest, ClosingADatabaseEndsItsRecordsetsOnly)
{
    const QString file = makeDatabase("close.mdb", R"(
        CREATE TABLE Stock (Code TEXT(10) COLLATE NOCASE, Qty LONG);
        INSERT INTO Stock VALUES ('A', 1), ('B', 2);)");
    auto closing = Database::open(file);
    auto other = Database::open(file);
    auto walk = closing->openRecordset("SELECT * FROM Stock", dbOpenSnapshot);
    auto edits = closing->openRecordset("Stock", dbOpenDynaset);
    auto table = closing->openRecordset("Stock", dbOpenTable);
    auto kept = other->openRecordset("Stock", dbOpenDynaset);
    closing->close();
    // The three kinds of recordset are all checked, since each must notice the closing both when
    // it reads and when it moves.
    for (db::Recordset *rs : {walk.get(), edits.get(), table.get()}) {
        EXPECT_EQ(errorNumberOf([&] { rs->field("Code"); }), 3420);
        EXPECT_EQ(errorNumberOf([&] { rs->MoveNext(); }), 3420);
        EXPECT_EQ(errorNumberOf([&] { rs->RecordCount(); }), 3420);
    }
    EXPECT_EQ(errorNumberOf([&] { edits->AddNew(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { edits->Update(); }), 3420);
    // The recordset of the other Database still stands on its first row, A, and can change its
    // quantity from 1 to 7.
    kept->Edit();
    kept->setField("Qty", rt::Value::longValue(7));
    kept->Update();
    EXPECT_EQ(kept->field("Qty").toLong(), 7);

    // The Database is a temporary whose last visible owner is gone after this statement, without
    // close being called. The recordset must still be able to read.
    auto orphan = Database::open(file)->openRecordset("SELECT Qty FROM Stock", dbOpenSnapshot);
    EXPECT_EQ(orphan->field("Qty").toLong(), 7);
}
