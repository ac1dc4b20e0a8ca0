/*
 * Runs recordsets against a small database that SetUp builds anew from SQL text, and checks how
 * they move, edit, add, delete, find and count. A write has a fixed order: Edit or AddNew opens a
 * buffer, setField fills it, and Update stores it or CancelUpdate drops it. Some results are read
 * through the recordset that wrote them, others through a second one opened afterwards, which
 * shows what reached the table. Expected failures run as lambdas inside errorNumberOf, so a
 * refused call becomes a number to compare.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "dbfixture.h"

#include <QFile>

#include <optional>

using namespace db;
using dbtest::errorNumberOf;

class DynasetTest : public dbtest::DbFixture {
protected:
    DatabasePtr db;
    void SetUp() override
    {
        // The stock rows go in as C-300, A-100, B-200, so a test can tell stored order from sorted
        // order. Account 1200-10 is shared by two of them and is the only one that Accounts knows,
        // which gives searches two candidates.
        db = Database::open(makeDatabase("dyn.mdb", R"(
            CREATE TABLE [Stock Code Table] (
              [Stock Code] TEXT(15) COLLATE NOCASE UNIQUE NOT NULL,
              [Stock Code Description] TEXT(30) COLLATE NOCASE,
              [Quantity On Hand] LONG, [Total Cost] CURRENCY, [Account #] TEXT(7) COLLATE NOCASE);
            INSERT INTO [Stock Code Table] VALUES
              ('C-300', 'Cement', 30, 150.5, '1200-10'), ('A-100', 'Anchor', 10, 20, '1200-10'),
              ('B-200', 'Bolt', 20, 2.25, '1300-20');
            CREATE TABLE Accounts ([Account #] TEXT(7) COLLATE NOCASE, Budget CURRENCY);
            INSERT INTO Accounts VALUES ('1200-10', 100);)"));
    }
    std::unique_ptr<Recordset> stock(const char *tail = "")
    {
        return db->openRecordset(QStringLiteral("select * from [Stock Code Table]") + tail,
                                 dbOpenDynaset);
    }
    // Walks from the first record and leaves the recordset at EOF, so a caller that needs a
    // current record must move again afterwards. An empty set, which is at both ends at once,
    // returns before MoveFirst is called.
    QStringList codes(Recordset &rs)
    {
        QStringList list;
        if (rs.isEOF() && rs.isBOF())
            return list;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            list << rs.field("Stock Code").toString();
        return list;
    }
};

TEST_F(DynasetTest, StartUpFormsSourceIsUpdatableAndKeepsItsOrder)
{
    auto rs = stock();
    EXPECT_TRUE(rs->updatable());
    EXPECT_EQ(rs->fieldCount(), 5);
    EXPECT_EQ(rs->fieldName(4), "Account #");
    EXPECT_EQ(rs->fieldType(2), dbLong);
    EXPECT_EQ(rs->fieldSize(0), 15);
    EXPECT_EQ(codes(*rs), QStringList({"C-300", "A-100", "B-200"}));
    // Quantities 30 and 20 pass the filter and 10 does not; descending order then puts C-300
    // before B-200.
    auto ordered = stock(" WHERE [Quantity On Hand] >= 20 ORDER BY [Stock Code] DESC");
    EXPECT_EQ(codes(*ordered), QStringList({"C-300", "B-200"}));
    // ORDER BY 1 sorts by the first selected column, the description: Anchor, Bolt, Cement. The
    // codes therefore come out as A-100, B-200, C-300, although the code is the second column.
    auto numbered = db->openRecordset(
        "SELECT [Stock Code Description], [Stock Code] FROM [Stock Code Table] ORDER BY 1",
        dbOpenDynaset);
    EXPECT_EQ(codes(*numbered), QStringList({"A-100", "B-200", "C-300"}));
}

TEST_F(DynasetTest, EditWritesTheRecordAndLastModifiedFindsIt)
{
    auto rs = stock();
    rs->MoveNext();
    rs->Edit();
    EXPECT_EQ(rs->editMode(), 1);
    // The name is given in lower case to show that columns are found without regard to case, and
    // the text "12" reads back as a number before Update has run.
    rs->setField("quantity on hand", rt::Value::string("12"));
    EXPECT_EQ(rs->field("Quantity On Hand").toLong(), 12) << "the buffer shows the edit";
    rs->Update();
    EXPECT_EQ(rs->editMode(), 0);
    EXPECT_EQ(rs->field("Quantity On Hand").toLong(), 12);
    // Leaves A-100 first, so that the bookmark has to bring the position back; without this move
    // the check would pass on a bookmark that does nothing.
    rs->MoveFirst();
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(rs->field("Stock Code").toString(), "A-100");

    rs->Edit();
    rs->setField("Stock Code Description", rt::Value::string("Changed"));
    rs->CancelUpdate();
    EXPECT_EQ(rs->field("Stock Code Description").toString(), "Anchor");
    // CancelUpdate has closed the buffer, so both a field write and a second Update are refused
    // until Edit or AddNew is called again.
    EXPECT_EQ(errorNumberOf([&] { rs->setField(0, rt::Value::string("x")); }),
              rt::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorNumberOf([&] { rs->Update(); }), rt::ErrUpdateWithoutEdit);
}

// Names are the user's: a %1 in one is text, never a place for a value.
TEST_F(DynasetTest, EditWritesColumnsWhoseNamesHoldPercentNumbers)
{
    db->execute("CREATE TABLE [Rates %3] ([Rate %1] LONG, [%2 Note] TEXT(20), Plain LONG)");
    db->execute("INSERT INTO [Rates %3] VALUES (1, 'one', 10)");
    auto rs = db->openRecordset("SELECT * FROM [Rates %3]", dbOpenDynaset);
    rs->Edit();
    // QString::arg would take a %1 inside a name for a place marker. The three new values differ,
    // so one that landed in the wrong column would show.
    rs->setField("Rate %1", rt::Value::string("2"));
    rs->setField("%2 Note", rt::Value::string("two"));
    rs->setField("Plain", rt::Value::string("20"));
    rs->Update();
    // A separate snapshot reads the table itself, not the buffer or position of the recordset that
    // made the edit.
    auto check = db->openRecordset("SELECT * FROM [Rates %3]", dbOpenSnapshot);
    EXPECT_EQ(check->field("Rate %1").toLong(), 2);
    EXPECT_EQ(check->field("%2 Note").toString(), "two");
    EXPECT_EQ(check->field("Plain").toLong(), 20);
}

TEST_F(DynasetTest, AddNewStaysOnTheRecordItWasOnAndAppendsAtTheEnd)
{
    auto rs = stock(" ORDER BY [Stock Code]");
    // In sorted order this lands on B-200, the record that must be current again once the new one
    // is stored.
    rs->MoveNext();
    rs->AddNew();
    EXPECT_EQ(rs->editMode(), 2);
    // The buffer of a new record starts empty and does not take over the values of B-200.
    EXPECT_TRUE(rs->field("Stock Code").isNull());
    rs->setField("Stock Code", rt::Value::string("0-001"));
    // Currency keeps four decimals: 1.23456 is rounded to 1.2346, which is held as the whole
    // number 12346 and compared in that form below.
    rs->setField("Total Cost", rt::Value::number(1.23456));
    rs->Update();
    EXPECT_EQ(rs->field("Stock Code").toString(), "B-200");
    EXPECT_EQ(codes(*rs), QStringList({"A-100", "B-200", "C-300", "0-001"}))
        << "added records come after the others until a requery";
    rs->setBookmark(rs->LastModified());
    // Positions count from 0, so the fourth record, appended behind C-300, is at 3.
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    EXPECT_TRUE(rs->field("Total Cost") == rt::Value::currency(rt::Currency{12346}));
    // Running the query again applies its ORDER BY to the new row too, which moves 0-001 from the
    // end to the front.
    rs->Requery();
    EXPECT_EQ(codes(*rs), QStringList({"0-001", "A-100", "B-200", "C-300"}));
}

TEST_F(DynasetTest, RefusedWritesKeepTheEditOpenAndStoreNothing)
{
    auto rs = stock();
    rs->AddNew();
    struct Case {
        const char *column;
        rt::Value value;
        int error;
    };
    // Each value breaks one rule of its column: 16 characters in TEXT(15), 3e9 above the Long
    // maximum of 2147483647, and a text that is no amount. The error comes from setField, before
    // Update is tried.
    const Case cases[] = {
        {"Stock Code", rt::Value::string("1234567890123456"), rt::ErrFieldTooSmall},
        {"Quantity On Hand", rt::Value::number(3e9), rt::ErrOverflow},
        {"Total Cost", rt::Value::string("a lot"), rt::ErrDataTypeConversion},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumberOf([&] { rs->setField(c.column, c.value); }), c.error) << c.column;
    // This also proves that the 16-character code was not kept in the buffer, since Stock Code
    // still counts as missing.
    EXPECT_EQ(errorNumberOf([&] { rs->Update(); }), 3314) << "Stock Code is required";
    // The unique column compares without case, so a-100 collides with the stored A-100. The failed
    // Update leaves the mode at 2, and the same buffer can be corrected and saved below.
    rs->setField("Stock Code", rt::Value::string("a-100"));
    EXPECT_EQ(errorNumberOf([&] { rs->Update(); }), rt::ErrDuplicateKey);
    EXPECT_EQ(rs->editMode(), 2);
    rs->setField("Stock Code", rt::Value::string("D-400"));
    rs->Update();
    // A newly opened recordset finds the three original rows and D-400; neither failed Update left
    // a row behind.
    EXPECT_EQ(codes(*stock()).size(), 4);
}

TEST_F(DynasetTest, DeleteStaysOnTheDeletedPositionUntilMoved)
{
    auto rs = stock();
    rs->MoveNext();
    // Only the records visited so far are counted, here the first and the second.
    EXPECT_EQ(rs->RecordCount(), 2);
    // The deleted record stays current until a move: reading it or deleting it again gives 3167,
    // and its position is -1.
    rs->Delete();
    EXPECT_EQ(errorNumberOf([&] { rs->field(0); }), 3167);
    EXPECT_EQ(errorNumberOf([&] { rs->Delete(); }), 3167);
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    rs->MoveNext();
    EXPECT_EQ(rs->field("Stock Code").toString(), "B-200");
    // B-200 was third at position 2; with A-100 gone it is second, at 1.
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    // Coming back from EOF, MoveLast has to skip the two deleted records and stop at C-300, the
    // only one left.
    rs->MoveLast();
    EXPECT_EQ(rs->field("Stock Code").toString(), "C-300");
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    EXPECT_TRUE(rs->isBOF()) << "no record is left";
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(codes(*stock(" WHERE 1 = 1")), QStringList());
}

TEST_F(DynasetTest, RecordsDeletedElsewhereReadAsDeleted)
{
    auto rs = stock();
    // This deletion bypasses the open recordset, which still has a place for A-100. The next move
    // lands on that place and reading fails there, while one more move reaches B-200.
    db->execute("DELETE FROM [Stock Code Table] WHERE [Stock Code] = 'A-100'");
    rs->MoveNext();
    EXPECT_EQ(errorNumberOf([&] { rs->field(0); }), 3167);
    rs->MoveNext();
    EXPECT_EQ(rs->field(0).toString(), "B-200");
}

TEST_F(DynasetTest, FindFirstMatchesTextsWithQuotesAndIgnoresCase)
{
    auto rs = stock();
    rs->MoveLast();
    rs->Edit();
    rs->setField("Stock Code Description", rt::Value::string("O'Brien's \"best\""));
    rs->Update();
    rs->MoveFirst();
    // The search text differs from the stored one in case only, and holds both kinds of quote,
    // either of which would end a literal if it were put into SQL unescaped.
    EXPECT_TRUE(rs->FindFirst("Stock Code Description", rt::Value::string("o'brien's \"BEST\"")));
    EXPECT_EQ(rs->field("Stock Code").toString(), "B-200");
    // C-300 and A-100 both have this account. The search begins at the top, not at the current
    // B-200, and so goes back to position 0.
    EXPECT_TRUE(rs->FindFirst("Account #", rt::Value::string("1200-10")));
    EXPECT_EQ(rs->AbsolutePosition(), 0) << "the first in browsing order";
    rs->MoveNext();
    // The text is compared as a value; read as SQL, its OR 1=1 would match a record. A search
    // without a match sets NoMatch and leaves the position at 1.
    EXPECT_FALSE(rs->FindFirst("Stock Code", rt::Value::string("' OR 1=1 --")));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    EXPECT_TRUE(rs->FindFirst("Quantity On Hand", rt::Value::integer(30)));
    EXPECT_EQ(rs->field("Stock Code").toString(), "C-300");
    // A text that cannot be a number raises an error on a Long column instead of counting as no
    // match.
    EXPECT_EQ(errorNumberOf([&] { rs->FindFirst("Quantity On Hand", rt::Value::string("many")); }),
              3464);
}

TEST_F(DynasetTest, CountsVisitedRecordsAndTableTypeCountsAll)
{
    auto rs = stock();
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 3);
    // The table type takes a bare table name, and a SELECT is refused with 3219. Its count is
    // complete at once, without a MoveLast.
    auto table = db->openRecordset("Stock Code Table", dbOpenTable);
    EXPECT_EQ(table->RecordCount(), 3);
    EXPECT_TRUE(table->updatable());
    EXPECT_EQ(errorNumberOf([&] { db->openRecordset("SELECT * FROM Accounts", dbOpenTable); }),
              3219);
    EXPECT_EQ(errorNumberOf([&] { db->openRecordset("Nowhere", dbOpenTable); }),
              rt::ErrNoSuchTable);
    EXPECT_EQ(errorNumberOf([&] { db->openRecordset("SELECT * FROM Nowhere", dbOpenDynaset); }),
              rt::ErrNoSuchTable);
}

TEST_F(DynasetTest, AppendOnlyHoldsNoRecordsAndAdds)
{
    // Accounts already has one row, yet the set opens empty. The count of 3 at the end is that row
    // plus the two added.
    auto rs = db->openRecordset("SELECT * FROM [Accounts]", dbOpenDynaset, dbAppendOnly);
    EXPECT_TRUE(rs->isEOF() && rs->isBOF());
    for (const char *account : {"2000-01", "2000-02"}) {
        rs->AddNew();
        rs->setField("Account #", rt::Value::string(account));
        rs->Update();
    }
    auto all = db->openRecordset("SELECT Count(*) AS N FROM Accounts", dbOpenSnapshot);
    EXPECT_EQ(all->field("N").toLong(), 3);
}

// Rows that set other columns than the row before keep none of its values.
TEST_F(DynasetTest, AddedRowsStoreOnlyTheirOwnColumns)
{
    auto rs = db->openRecordset("SELECT * FROM [Accounts]", dbOpenDynaset, dbAppendOnly);
    // A missing budget skips setField altogether, so the column is left unset rather than set to
    // Null.
    const auto add = [&](const char *account, std::optional<double> budget) {
        rs->AddNew();
        rs->setField("Account #", rt::Value::string(account));
        if (budget)
            rs->setField("Budget", rt::Value::number(*budget));
        rs->Update();
    };
    add("3000-01", 10);
    add("3000-02", 20);
    // A value left over from the row before would store 20 here. The row after it sets the budget
    // again, to show that skipping a column once does not lose it for later rows.
    add("3000-03", std::nullopt);
    add("3000-04", 40);
    auto all = db->openRecordset(
        "SELECT [Account #], Budget FROM Accounts WHERE [Account #] LIKE '3000*' ORDER BY 1",
        dbOpenSnapshot);
    QStringList rows;
    for (; !all->isEOF(); all->MoveNext())
        rows << all->field(0).toString() + u'=' +
                    (all->field(1).isNull() ? u"Null"_qs : all->field(1).toString());
    EXPECT_EQ(rows, QStringList({"3000-01=10", "3000-02=20", "3000-03=Null", "3000-04=40"}));
}

TEST_F(DynasetTest, JoinsAndAggregatesOpenReadOnly)
{
    auto joined = db->openRecordset(
        "SELECT s.[Stock Code], a.Budget FROM [Stock Code Table] AS s INNER JOIN Accounts AS a "
        "ON s.[Account #] = a.[Account #]",
        dbOpenDynaset);
    EXPECT_FALSE(joined->updatable());
    EXPECT_EQ(errorNumberOf([&] { joined->AddNew(); }), rt::ErrObjectReadOnly);
    EXPECT_EQ(errorNumberOf([&] { joined->Edit(); }), rt::ErrObjectReadOnly);
    auto max = db->openRecordset(
        "SELECT Max([Quantity On Hand]) AS [Max Q] FROM [Stock Code Table]", dbOpenDynaset);
    EXPECT_EQ(max->field("Max Q").toLong(), 30);
    // Only C-300, at 150.5, passes the filter. Its new cost of 99 no longer does, but the filter
    // is not applied again after Update.
    auto computed = stock(" WHERE [Total Cost] > 100");
    computed->Edit();
    computed->setField("Total Cost", rt::Value::number(99));
    computed->Update();
    EXPECT_EQ(computed->field("Total Cost").toDouble(), 99) << "the record stays in the set";
}

TEST_F(DynasetTest, TheSampleDatabaseOpensAsTheStartUpFormOpensIt)
{
    QFile script(MW_SAMPLE_SQL);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    auto sample = Database::open(makeDatabase("sample.mdb", QString::fromUtf8(script.readAll())));
    auto rs = sample->openRecordset("select * from [Stock Code Table]", dbOpenDynaset);
    ASSERT_TRUE(rs->updatable());
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->field("Total Cost").type(), rt::Value::Type::Currency);
    EXPECT_EQ(rs->fieldSize(rs->fieldIndex("Account #")), 7);
    rs->MoveLast();
    EXPECT_GT(rs->RecordCount(), 1);
    // Goes over every table the database lists, so a column type that cannot be read is found even
    // if no form uses it.
    for (const QString &table : sample->tableNames()) {
        auto all = sample->openRecordset(table, dbOpenSnapshot);
        for (; !all->isEOF(); all->MoveNext())
            for (int i = 0; i < all->fieldCount(); ++i)
                all->field(i); // every stored value reads without error
    }
}
