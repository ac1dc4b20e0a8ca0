/*
 * Runs a snapshot recordset through moving, counting, finding, bookmarks, refused edits and
 * closing. SetUp builds a small file of four stock records and an empty table, and open() starts
 * each query on it as a snapshot. Calls that must fail go through errorNumberOf, so a test
 * compares the error number and then carries on with the same recordset. The last test builds its
 * own large file and compares memory use before and after walking it, with a measure chosen by the
 * kind of build.
 */
#include "db/database.h"
#include "db/recordset.h"
#include "dbfixture.h"

#include <QFile>
#include <cstddef>
#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer run-time; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace db;
using dbtest::errorNumberOf;

// NOCASE makes SQLite compare Code and Name without regard to ASCII case, which the lower-case
// lookups of 'd4' and "o'brien's nail" expect. Tests depend on these exact four rows and on Empty
// having none.
class SnapshotTest : public dbtest::DbFixture {
protected:
    DatabasePtr db;
    void SetUp() override
    {
        db = Database::open(makeDatabase("snap.mdb", R"(
            CREATE TABLE Stock (Code TEXT(10) COLLATE NOCASE, Name TEXT(30) COLLATE NOCASE, Qty LONG);
            INSERT INTO Stock VALUES ('A1', 'Bolt', 10), ('B2', 'Nut', 20), ('C3', 'O''Brien''s Nail', 30),
                                     ('D4', 'Screw', 40);
            CREATE TABLE Empty (Code TEXT(10));)"));
    }
    std::unique_ptr<Recordset> open(const char *sql)
    {
        return db->openRecordset(sql, dbOpenSnapshot);
    }
};

TEST_F(SnapshotTest, CountsVisitedRecordsUntilMoveLast)
{
    // Qty rises with Code, so A1 comes first and D4 last. The count covers records reached so far:
    // 1 after opening, 2 after one move, 4 once the end is known.
    auto rs = open("SELECT * FROM Stock ORDER BY Qty");
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->MoveNext();
    EXPECT_EQ(rs->RecordCount(), 2);
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(rs->field("Code").toString(), "D4");
    rs->MoveFirst();
    EXPECT_EQ(rs->RecordCount(), 4) << "the count stays at the highest reached";
    EXPECT_EQ(rs->field("Code").toString(), "A1");
    // Requery starts the walk again, so the count drops from 4 back to 1.
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_F(SnapshotTest, WalksBothWaysWithEndTests)
{
    auto rs = open("SELECT Code FROM Stock ORDER BY Code");
    EXPECT_FALSE(rs->isBOF());
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    QStringList forward, backward;
    for (; !rs->isEOF(); rs->MoveNext())
        forward << rs->field(0).toString();
    // The loop ends past the last record, where there is no current one: the position is -1, and
    // both reading and moving further raise an error.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_EQ(errorNumberOf([&] { rs->field(0); }), rt::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs->MoveNext(); }), rt::ErrNoCurrentRecord);
    // From past the end, the first step back lands on D4. Prepending turns the backward walk into
    // forward order, so the two lists compare directly.
    for (rs->MovePrevious(); !rs->isBOF(); rs->MovePrevious())
        backward.prepend(rs->field(0).toString());
    EXPECT_EQ(forward, QStringList({"A1", "B2", "C3", "D4"}));
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(errorNumberOf([&] { rs->MovePrevious(); }), rt::ErrNoCurrentRecord);
    // The backward walk stopped before the first record, so one step forward lands on A1, not B2.
    rs->MoveNext();
    EXPECT_EQ(rs->field(0).toString(), "A1");

    // Positions count from zero: 2 is the third record, C3.
    rs->setAbsolutePosition(2);
    EXPECT_EQ(rs->field("code").toString(), "C3");
    const QVariant mark = rs->Bookmark();
    EXPECT_EQ(errorNumberOf([&] { rs->setAbsolutePosition(9); }), 3001);
    EXPECT_EQ(rs->AbsolutePosition(), 2) << "a refused move keeps the record";
    rs->MoveFirst();
    rs->setBookmark(mark);
    EXPECT_EQ(rs->field(0).toString(), "C3");
}

TEST_F(SnapshotTest, EmptyResultIsAtBothEnds)
{
    auto rs = open("SELECT * FROM Empty");
    EXPECT_TRUE(rs->isEOF());
    EXPECT_TRUE(rs->isBOF());
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    // One loop tries all four moves through member pointers; unique_ptr has no ->* operator, hence
    // the (*rs).*move form.
    for (auto move : {&Recordset::MoveFirst, &Recordset::MoveLast, &Recordset::MoveNext,
                      &Recordset::MovePrevious})
        EXPECT_EQ(errorNumberOf([&] { ((*rs).*move)(); }), rt::ErrNoCurrentRecord);
    // An aggregate without GROUP BY gives one row even over an empty table, so this recordset has
    // a current record whose only value is Null.
    auto max = open("SELECT Max(Code) AS [Max ID] FROM Empty");
    EXPECT_FALSE(max->isEOF());
    EXPECT_TRUE(max->field("Max ID").isNull());
}

TEST_F(SnapshotTest, FindFirstBindsTheValueAndKeepsThePlaceOnNoMatch)
{
    auto rs = open("SELECT * FROM Stock ORDER BY Code");
    rs->MoveNext();
    EXPECT_TRUE(rs->FindFirst("Name", rt::Value::string("o'brien's nail")));
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->field("Code").toString(), "C3");
    // B2 lies before the current C3, so the search must begin at the first record, not at the
    // current one. The text "20" must also match the numeric Qty.
    EXPECT_TRUE(rs->FindFirst("Qty", rt::Value::string("20")));
    EXPECT_EQ(rs->field("Code").toString(), "B2");
    // Pasted into the SQL as it stands, this text would make the condition true for every record.
    // Finding nothing shows it was compared as one value.
    EXPECT_FALSE(rs->FindFirst("Name", rt::Value::string("x' OR '1'='1")));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->field("Code").toString(), "B2");
    EXPECT_EQ(errorNumberOf([&] { rs->FindFirst("Colour", rt::Value::string("red")); }),
              rt::ErrItemNotInCollection);
}

TEST_F(SnapshotTest, IsReadOnlyAndClosable)
{
    auto rs = open("SELECT * FROM Stock");
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(errorNumberOf([&] { rs->AddNew(); }), rt::ErrObjectReadOnly);
    EXPECT_EQ(errorNumberOf([&] { rs->Edit(); }), rt::ErrObjectReadOnly);
    // With no AddNew or Edit in progress, Update reports that instead of the read-only error.
    EXPECT_EQ(errorNumberOf([&] { rs->Update(); }), rt::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorNumberOf([&] { rs->field("Nothing"); }), rt::ErrItemNotInCollection);
    rs->Close();
    EXPECT_EQ(errorNumberOf([&] { rs->MoveNext(); }), 3420);
}

TEST_F(SnapshotTest, AnOpenWalkLetsAnotherObjectWriteTheFile)
{
    // Ordering by Code leaves D4, the record about to be changed, still ahead of the walk when the
    // second object writes.
    auto rs = open("SELECT Qty FROM Stock ORDER BY Code");
    rs->MoveNext();
    EXPECT_EQ(Database::open(db->name())->execute("UPDATE Stock SET Qty = 99 WHERE Code = 'D4'"),
              1);
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(open("SELECT Qty FROM Stock WHERE Code = 'd4'")->field(0).toLong(), 99);
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
// An AddressSanitizer build keeps freed memory aside (its quarantine, a few
// hundred MB) to catch late uses, so resident memory grows with everything a
// walk frees; there the bytes in use measure what the walk holds.
long residentKilobytes()
{
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
long residentKilobytes()
{
    // The second number in statm is the resident page count, taken here as 4 KB pages: 5000 pages
    // give 20000. If the file can't be opened the result is 0.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}
#endif

} // namespace

TEST_F(SnapshotTest, AWalkOverManyRecordsDoesNotHoldThem)
{
    const QString file = makeDatabase("big.mdb", R"(
        CREATE TABLE Big (Id LONG, Name TEXT(60));
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000)
        INSERT INTO Big SELECT i, printf('record %08d with a fairly long text beside it', i) FROM n;)");
    auto big = Database::open(file);
    auto rs = big->openRecordset("SELECT Id, Name FROM Big", dbOpenSnapshot);
    // Going to the end once before the first reading keeps whatever that run leaves allocated out
    // of the measured growth.
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), 200000);
    EXPECT_EQ(rs->field("Id").toLong(), 200000);
    const long before = residentKilobytes();
    for (int pass = 0; pass < 2; ++pass) {
        long sum = 0;
        // Reading the text on every record makes the walk fetch it, and the sum proves that no
        // record was skipped.
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            sum += rs->field(1).toString().size() > 0 ? 1 : 0;
        EXPECT_EQ(sum, 200000);
    }
    // Holding the rows would take some 15 MB; the page cache alone stays near 2 MB.
    EXPECT_LT(residentKilobytes() - before, 8 * 1024);
}
