/*
 * Tests gui::DataControl, which ties text boxes to the current record of a recordset, and the
 * conversions between box text and column values. Typed text stays in the box until a move,
 * UpdateRecord or Close saves it, with Validate able to stop the move or drop the typing. The
 * tests then look at the in-memory rows, the count of writes and the boxes to see where it went. A
 * failing move called from code raises to the caller, while the control's own buttons, Refresh and
 * Close report failures through the Error signal.
 */
#include "gui/boundtext.h"
#include "gui/datacontrol.h"
#include "gui/scriptedmessages.h"

#include "db/fieldtypes.h"
#include "runtime/error.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using rt::Value;

// An updatable recordset in memory with the engine's move rules, counting its
// writes; the first column holds a unique key.
class MemoryRecordset : public db::Recordset {
public:
    struct Column {
        QString name;
        int type;
    };
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
    // Goes up only when Update succeeds; a duplicate key raises before it is reached.
    int updates = 0;
    long pos = 0; // -1 BOF, rows.size() EOF

    // A deleted record stays current, neither BOF nor EOF, until the next move.
    bool isEOF() const override
    {
        // Without the m_deletedAt test, deleting the last of three rows would read as EOF at once,
        // since pos is 2 and only two rows are left. An empty set is both EOF and BOF.
        return m_deletedAt != pos && (rows.empty() || pos >= long(rows.size()));
    }
    bool isBOF() const override { return m_deletedAt != pos && (rows.empty() || pos < 0); }
    void MoveFirst() override
    {
        m_deletedAt = -2;
        pos = 0;
    }
    void MoveNext() override
    {
        if (isEOF())
            rt::raise(rt::ErrNoCurrentRecord);
        // With row 1 of three deleted, the old row 2 is at index 1, so stepping on would skip it.
        // If the deleted row was the last one, pos now equals rows.size() and reads as EOF.
        if (m_deletedAt == pos) {
            m_deletedAt = -2; // the next record has slid into the deleted slot
            return;
        }
        ++pos;
    }
    void MovePrevious() override
    {
        if (isBOF())
            rt::raise(rt::ErrNoCurrentRecord);
        // No special case is needed after a delete, because the rows before the deleted one keep
        // their indexes. From row 0 this goes to -1, which is BOF.
        m_deletedAt = -2;
        --pos;
    }
    void MoveLast() override
    {
        m_deletedAt = -2;
        // An empty set would give -1 here, so pos is put back to 0, where MoveFirst also leaves
        // it.
        pos = long(rows.size()) - 1;
        if (rows.empty())
            pos = 0;
    }
    long RecordCount() const override { return long(rows.size()); }
    long AbsolutePosition() const override { return isEOF() || isBOF() ? -1 : pos; }
    void setAbsolutePosition(long p) override { pos = p; }
    int fieldCount() const override { return int(columns.size()); }
    QString fieldName(int i) const override { return columns[i].name; }
    int fieldType(int i) const override { return columns[i].type; }
    int fieldSize(int) const override { return 0; }
    int fieldIndex(const QString &name) const override
    {
        // Ignoring case is what lets the fixture bind a box to "quantity on hand" when the column
        // is "Quantity On Hand".
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    Value field(const QString &name) const override { return field(fieldIndex(name)); }
    Value field(int i) const override
    {
        // A deleted record is neither EOF nor BOF but has no values to read, so it needs its own
        // test.
        if (isEOF() || isBOF() || m_deletedAt == pos)
            rt::raise(rt::ErrNoCurrentRecord);
        return rows[pos][i];
    }
    void setField(const QString &name, const Value &v) override { setField(fieldIndex(name), v); }
    void setField(int i, const Value &v) override
    {
        // Values go only into the buffer that AddNew or Edit has prepared; the rows stay as they
        // are until Update.
        if (m_mode == 0)
            rt::raise(rt::ErrUpdateWithoutEdit);
        m_buffer[i] = v;
    }
    bool updatable() const override { return true; }
    void AddNew() override
    {
        // pos is not moved, so the old record stays current while the new one is filled in.
        m_mode = 2;
        m_buffer.assign(columns.size(), Value::null());
    }
    void Edit() override
    {
        m_mode = 1;
        m_buffer = rows.at(pos);
    }
    void Update() override
    {
        if (m_mode == 0)
            rt::raise(rt::ErrUpdateWithoutEdit);
        // An edited row is not compared with itself, or saving it with its key unchanged would
        // fail; a new row is compared with all rows. The raise leaves m_mode set, so the edit
        // stays open until CancelUpdate.
        for (std::size_t r = 0; r < rows.size(); ++r)
            if ((m_mode == 2 || long(r) != pos) && rows[r][0] == m_buffer[0])
                rt::raise(rt::ErrDuplicateKey, QStringLiteral("Duplicate key."));
        if (m_mode == 2) {
            rows.push_back(m_buffer);
            // Only the position is noted. To make the new record current, the caller has to move
            // to it through LastModified.
            m_lastModified = long(rows.size()) - 1;
        } else {
            rows[pos] = m_buffer;
            m_lastModified = pos;
        }
        m_mode = 0;
        ++updates;
    }
    void CancelUpdate() override { m_mode = 0; }
    int editMode() const override { return m_mode; }
    void Delete() override
    {
        // pos stays where it is, and the mark set next tells the move methods that the row there
        // is no longer the current one.
        rows.erase(rows.begin() + pos);
        m_deletedAt = pos;
    }
    QVariant Bookmark() const override { return QVariant::fromValue(pos); }
    void setBookmark(const QVariant &b) override
    {
        // A bookmark is just a row index, so it points at the same record only until an earlier
        // row is removed.
        m_deletedAt = -2;
        pos = b.toLongLong();
    }
    QVariant LastModified() const override { return QVariant::fromValue(m_lastModified); }
    void Requery() override { pos = 0; }
    bool FindFirst(const QString &, const Value &) override { return false; }
    bool NoMatch() const override { return true; }
    void Close() override {}

private:
    // 0 is no edit, 1 an edit of the current row, 2 a new row.
    int m_mode = 0;
    std::vector<Value> m_buffer;
    long m_lastModified = -1;
    // -2 means that nothing is deleted. It can't be -1, because pos is -1 at BOF and isBOF would
    // then answer false there.
    long m_deletedAt = -2;
};

// A control over three stock rows, its two boxes bound, and a log of its events.
struct Fixture {
    // The fixture holds its own share, so tests can still read the rows after the control has
    // closed the recordset.
    std::shared_ptr<MemoryRecordset> rs = std::make_shared<MemoryRecordset>();
    gui::DataControl control;
    QLineEdit code;
    QLineEdit quantity;
    std::vector<int> validated;
    int repositions = 0;
    std::vector<int> errors;
    // The Error handler hands this to the control; a test changes it to have the error displayed.
    int errorResponse = gui::vbDataErrContinue;

    Fixture()
    {
        rs->columns = {{"Stock Code", db::dbText}, {"Quantity On Hand", db::dbLong}};
        rs->rows = {{Value("BOLT-M6-25"), Value::longValue(10)},
                    {Value("NUT-M6"), Value::null()},
                    {Value("WASH-M6"), Value::longValue(30)}};
        // The opener ignores its arguments and hands out the same recordset, so a Refresh sees
        // whatever a test has done to the rows.
        control.setOpener([this](const QString &, const QString &) { return rs; });
        control.bind(&code, QStringLiteral("Stock Code"));
        control.bind(&quantity, QStringLiteral("quantity on hand"));
        QObject::connect(&control, &gui::DataControl::Validate,
                         [this](int &action, int &) { validated.push_back(action); });
        QObject::connect(&control, &gui::DataControl::Reposition, [this] { ++repositions; });
        QObject::connect(&control, &gui::DataControl::Error, [this](int err, int &response) {
            errors.push_back(err);
            response = errorResponse;
        });
        // This comes last so that the opener, boxes and handlers are in place when the first
        // record is shown. It counts as one reposition.
        control.Refresh();
    }

    void type(QLineEdit &box, const QString &text)
    {
        // With all the text selected, the keys replace it. Real key events also emit textEdited,
        // which setText does not, and that is how the control learns of a change.
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

TEST(DataControl, ShowsCurrentRecordWithNullAsEmptyBox)
{
    Fixture f;
    EXPECT_EQ(f.code.text(), "BOLT-M6-25");
    EXPECT_EQ(f.quantity.text(), "10");
    f.control.MoveNext();
    EXPECT_EQ(f.code.text(), "NUT-M6");
    EXPECT_EQ(f.quantity.text(), "");
    EXPECT_EQ(f.control.AbsolutePosition(), 1);
    // Opening has fired no Validate, so the move is the only entry.
    EXPECT_EQ(f.validated, (std::vector<int>{gui::vbDataActionMoveNext}));
    EXPECT_EQ(f.repositions, 2); // the open and the move
}

TEST(DataControl, MovesStopAtTheEnds)
{
    Fixture f;
    f.control.MovePrevious();
    EXPECT_EQ(f.code.text(), "BOLT-M6-25");
    f.control.MoveLast();
    f.control.MoveNext();
    f.control.MoveNext();
    EXPECT_EQ(f.code.text(), "WASH-M6");
    // Stepping past the last row twice still ends on it, so the user is never left at EOF.
    EXPECT_EQ(f.control.AbsolutePosition(), 2);
    EXPECT_TRUE(f.errors.empty());
}

TEST(DataControl, HalfTypedRecordIsSavedOnceWhenMovingOn)
{
    Fixture f;
    f.type(f.quantity, "125");
    EXPECT_TRUE(f.control.boxChanged(&f.quantity));
    f.control.MoveNext();
    EXPECT_EQ(f.rs->updates, 1);
    EXPECT_EQ(f.rs->rows[0][1], Value::longValue(125));
    EXPECT_EQ(f.rs->rows[0][0], Value("BOLT-M6-25")); // untouched boxes are not written
    // The first save has cleared the changed mark, so going back and forth writes nothing more.
    f.control.MovePrevious();
    f.control.MoveNext();
    EXPECT_EQ(f.rs->updates, 1);
}

TEST(DataControl, RecordsNobodyTypedIntoAreNeverWritten)
{
    Fixture f;
    f.code.setText("set by code, not typed"); // no textEdited
    f.control.MoveNext();
    f.control.MoveFirst();
    f.control.MoveLast();
    // The text in the box differed from the row, but only typing marks a record for saving.
    EXPECT_TRUE(f.control.Close());
    EXPECT_EQ(f.rs->updates, 0);
    EXPECT_EQ(f.rs->rows[0][0], Value("BOLT-M6-25"));
}

TEST(DataControl, ValidateCanCancelTheMoveOrDropTheTyping)
{
    Fixture f;
    QObject::connect(&f.control, &gui::DataControl::Validate,
                     [](int &action, int &) { action = gui::vbDataActionCancel; });
    // Cancelling the action stops the save as well as the move and leaves the typing in the box.
    f.type(f.code, "X");
    f.control.MoveNext();
    EXPECT_EQ(f.control.AbsolutePosition(), 0);
    EXPECT_EQ(f.code.text(), "X");
    EXPECT_EQ(f.rs->updates, 0);

    Fixture g;
    QObject::connect(&g.control, &gui::DataControl::Validate, [](int &, int &save) { save = 0; });
    g.type(g.code, "Y");
    // With save set to 0 the move goes ahead without writing, and coming back shows the stored key
    // again.
    g.control.MoveNext();
    g.control.MovePrevious();
    EXPECT_EQ(g.code.text(), "BOLT-M6-25");
    EXPECT_EQ(g.rs->updates, 0);
}

TEST(DataControl, FailedSaveKeepsRecordAndTypingAndRaises)
{
    Fixture f;
    f.type(f.code, "NUT-M6"); // the key of the second record
    try {
        f.control.MoveNext();
        FAIL() << "a duplicate key must raise";
    } catch (const rt::RuntimeError &e) {
        EXPECT_EQ(e.number(), rt::ErrDuplicateKey);
    }
    EXPECT_EQ(f.control.AbsolutePosition(), 0);
    EXPECT_EQ(f.code.text(), "NUT-M6");
    // A failed Update leaves the recordset in edit mode, so 0 shows that the control has cancelled
    // the edit.
    EXPECT_EQ(f.rs->editMode(), 0);
    // Corrected, it goes through on the next move.
    f.type(f.code, "BOLT-M6-30");
    f.control.MoveNext();
    EXPECT_EQ(f.rs->rows[0][0], Value("BOLT-M6-30"));
    EXPECT_EQ(f.rs->updates, 1);
}

TEST(DataControl, OwnButtonsReportErrorsThroughTheErrorSignal)
{
    gui::ScopedMessages messages;
    Fixture f;
    f.type(f.code, "NUT-M6");
    f.errorResponse = gui::vbDataErrDisplay;
    // findChildren goes by the order of the child objects, so index 2 is the next button only
    // while that order holds.
    auto *next = f.control.findChildren<QToolButton *>().at(2);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(f.errors, (std::vector<int>{rt::ErrDuplicateKey}));
    EXPECT_EQ(f.control.LastErrorText(), "Duplicate key.");
    EXPECT_EQ(messages->texts(), (std::vector<QString>{"Duplicate key."}));

    messages->clearCalls();
    f.errorResponse = gui::vbDataErrContinue;
    // The duplicate key is still in the box, so the same click fails again. With vbDataErrContinue
    // the error is signalled but no message is shown.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(f.errors.size(), 2u);
    EXPECT_TRUE(messages->calls().empty());
}

TEST(DataControl, AddNewIsSavedByUpdateRecordAndBecomesCurrent)
{
    Fixture f;
    f.control.MoveNext();
    f.control.AddNew();
    EXPECT_TRUE(f.control.isAddingNew());
    // The control answers -1 while adding, although the recordset itself is still at row 1.
    EXPECT_EQ(f.control.AbsolutePosition(), -1);
    EXPECT_EQ(f.code.text(), "");
    f.type(f.code, "PLUG-13A");
    f.type(f.quantity, "7");
    f.control.UpdateRecord();
    ASSERT_EQ(f.rs->rows.size(), 4u);
    EXPECT_EQ(f.rs->rows[3][0], Value("PLUG-13A"));
    EXPECT_EQ(f.rs->rows[3][1], Value::longValue(7));
    // The recordset doesn't move to an added row by itself, so the control has gone there after
    // the save.
    EXPECT_EQ(f.control.AbsolutePosition(), 3);
    EXPECT_EQ(f.code.text(), "PLUG-13A");
    // Typing afterwards edits the new record, not the one shown before it.
    f.type(f.quantity, "8");
    f.control.UpdateRecord();
    EXPECT_EQ(f.rs->rows[3][1], Value::longValue(8));
    EXPECT_EQ(f.rs->rows[1][1], Value::null());
    EXPECT_EQ(f.rs->updates, 2);
}

TEST(DataControl, NewRecordIsSavedByAMoveOrDroppedWhenEmpty)
{
    Fixture f;
    f.control.AddNew();
    f.control.MoveFirst();
    // Nothing was typed into the new record, so the move drops it instead of saving a row of
    // Nulls.
    EXPECT_EQ(f.rs->rows.size(), 3u);
    EXPECT_FALSE(f.control.isAddingNew());

    f.control.AddNew();
    f.type(f.code, "FUSE-13A");
    // The save comes before the move, so the last row is the one just added.
    f.control.MoveLast();
    ASSERT_EQ(f.rs->rows.size(), 4u);
    EXPECT_EQ(f.code.text(), "FUSE-13A");
    EXPECT_EQ(f.rs->updates, 1);
}

TEST(DataControl, DeletingLeavesNothingToSaveAndTheNextMoveLands)
{
    Fixture f;
    f.control.MoveLast();
    f.type(f.code, "typed then deleted");
    f.control.Delete();
    // Row 2 of three is gone, so the step ends at EOF and the control falls back to the last
    // remaining row, index 1.
    f.control.MoveNext();
    EXPECT_EQ(f.code.text(), "NUT-M6");
    EXPECT_EQ(f.control.AbsolutePosition(), 1);
    EXPECT_EQ(f.rs->updates, 0);
}

TEST(DataControl, OperationsWithoutACurrentRecordRaise)
{
    Fixture f;
    f.rs->rows.clear();
    f.control.Refresh();
    EXPECT_EQ(f.control.AbsolutePosition(), -1);
    EXPECT_EQ(f.code.text(), "");
    f.control.MoveNext(); // nothing to move to is no error
    f.control.MoveLast();
    // A failure is added without ending the test, so UpdateRecord is still tried if Delete does
    // not raise.
    for (auto op : {&gui::DataControl::Delete, &gui::DataControl::UpdateRecord}) {
        try {
            (f.control.*op)();
            ADD_FAILURE() << "no current record must raise";
        } catch (const rt::RuntimeError &e) {
            EXPECT_EQ(e.number(), rt::ErrNoCurrentRecord);
        }
    }
}

TEST(DataControl, FailedOpenGoesToErrorAndLeavesNoRecordset)
{
    gui::ScopedMessages messages;
    Fixture f;
    f.control.setOpener([](const QString &, const QString &) -> std::shared_ptr<db::Recordset> {
        rt::raise(rt::ErrCouldNotFindFile, QStringLiteral("Couldn't find file."));
    });
    // The recordset that was open before is let go and the boxes are emptied, even though the new
    // open fails.
    f.control.Refresh();
    EXPECT_EQ(f.control.Recordset(), nullptr);
    EXPECT_EQ(f.code.text(), "");
    EXPECT_EQ(f.errors, (std::vector<int>{rt::ErrCouldNotFindFile}));
    EXPECT_EQ(f.control.LastErrorText(), "Couldn't find file.");
    // The move buttons do nothing without a recordset; they do not stack errors.
    QTest::mouseClick(f.control.findChildren<QToolButton *>().at(2), Qt::LeftButton);
    EXPECT_EQ(f.errors.size(), 1u);
}

TEST(DataControl, CloseThatCannotSaveStaysOpen)
{
    gui::ScopedMessages messages;
    Fixture f;
    f.type(f.code, "WASH-M6");
    // The typed key belongs to the third row, so the save fails. Close answers false and signals
    // the error instead of raising it.
    EXPECT_FALSE(f.control.Close(gui::vbDataActionUnload));
    EXPECT_NE(f.control.Recordset(), nullptr);
    EXPECT_EQ(f.errors, (std::vector<int>{rt::ErrDuplicateKey}));
    EXPECT_EQ(f.validated.back(), gui::vbDataActionUnload);
    f.type(f.code, "WASH-M6-FLAT");
    EXPECT_TRUE(f.control.Close());
    EXPECT_EQ(f.control.Recordset(), nullptr);
    EXPECT_EQ(f.rs->rows[0][0], Value("WASH-M6-FLAT"));
}

TEST(BoundText, TextsConvertToTheColumnsType)
{
    struct Case {
        QString text;
        int type;
        Value expected;
    };
    // Currency counts ten-thousandths, so 12.5 becomes 125000 and, further down, 1196300 becomes
    // "119.63". An empty box gives Null for text and number columns alike.
    const std::vector<Case> cases = {
        {"", db::dbText, Value::null()},
        {"", db::dbLong, Value::null()},
        {"0042", db::dbText, Value("0042")},
        {"42", db::dbLong, Value::longValue(42)},
        {"12.5", db::dbCurrency, Value::currency(rt::Currency{125000})},
        {"200", db::dbByte, Value::integer(200)},
        {"-7", db::dbInteger, Value::integer(-7)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gui::valueOfBoxText(c.text, c.type), c.expected) << c.text.toStdString();

    // The limits are 255 for a byte and 32767 for an integer, so 256 and 40000 are out of range.
    const std::vector<std::pair<QString, int>> errors = {
        {"abc", db::dbLong}, {"256", db::dbByte}, {"40000", db::dbInteger}};
    for (const auto &[text, type] : errors)
        EXPECT_THROW(gui::valueOfBoxText(text, type), rt::RuntimeError) << text.toStdString();

    EXPECT_EQ(gui::boxTextOf(Value::null()), "");
    EXPECT_EQ(gui::boxTextOf(Value::currency(rt::Currency{1196300})), "119.63");
}

} // namespace
