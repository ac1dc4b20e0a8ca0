/*
 * Drives core::frmStockCodeTable through its boxes, buttons and data control as a user would, then
 * checks what the form shows and what the database holds. SampleDatabase builds a new database
 * from the SQL script for each test and counts rows through sqlite3 directly, so those counts do
 * not depend on the form. ScopedMessages records the message boxes; the expected texts are
 * kDataError followed by the text of the error. Many expected captions and codes rest on the order
 * of the sample's 70 records, which begin with BOLT-M6-25.
 */
#include "core/frmstockcodetable.h"

#include "db/database.h"
#include "db/recordset.h"
#include "gui/datacontrol.h"
#include "gui/mousepointer.h"
#include "gui/scriptedmessages.h"
#include "runtime/error.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace {

const QString kDataError = QStringLiteral("Data error event hit err:");

// A fresh copy of the sample database, made from its SQL script, in a folder
// of its own.
class SampleDatabase {
public:
    SampleDatabase()
    {
        QFile script(QStringLiteral(MW_SAMPLE_SQL));
        // EXPECT is used because ASSERT returns from the function and cannot stand in a
        // constructor.
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        exec(script.readAll());
    }
    QString path() const { return m_dir.filePath(QStringLiteral("sample.mdb")); }

    void exec(const QByteArray &sql) const
    {
        // The connection lasts for this one call, so it holds no lock on the file while the form
        // is at work.
        sqlite3 *handle = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &handle), SQLITE_OK);
        char *message = nullptr;
        const int rc = sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
        // The message belongs to SQLite and must be released by its own function, which accepts
        // null when there was no error.
        sqlite3_free(message);
        sqlite3_close(handle);
    }

    // How many rows of the stock table match a condition, read past the form.
    int count(const QByteArray &where) const
    {
        sqlite3 *handle = nullptr;
        sqlite3_open(path().toUtf8().constData(), &handle);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(handle, "select count(*) from [Stock Code Table] where " + where, -1,
                           &st, nullptr);
        // A statement that could not be prepared, as when the table is gone, gives -1 and so
        // differs from a count of 0.
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(handle);
        return n;
    }

private:
    QTemporaryDir m_dir;
};

// The text the database layer gives an error, so the tests need not copy its wording.
template <typename Operation> QString errorTextOf(Operation operation)
{
    try {
        operation();
    } catch (const rt::RuntimeError &e) {
        // An error raised without a text of its own gets the standard text for its number.
        return e.text().isEmpty() ? rt::errorText(e.number()) : e.text();
    }
    ADD_FAILURE() << "the operation was expected to fail";
    return QString();
}

void type(QLineEdit *box, const QString &text)
{
    // With the old text selected, the first key replaces it. Key events are sent instead of
    // setting the text, so the form meets real typing.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Holds a shown form with its database and message recorder. Members are destroyed in reverse
// order, so the form, which may save as it goes, is gone before the recorder and the database
// folder are; keep form declared last.
struct Form {
    SampleDatabase sample;
    gui::ScopedMessages messages;
    std::unique_ptr<core::frmStockCodeTable> form;

    Form() { open(); }
    void open()
    {
        // On a second call the new form is built before the old one is destroyed.
        form = std::make_unique<core::frmStockCodeTable>(sample.path());
        form->show();
    }
    QString caption() const { return form->datPrimaryRS->Caption(); }
    QString code() const { return form->txtFields[0]->text(); }
};

TEST(frmStockCodeTable, ControlsCarryTheirCaptionsAndLimits)
{
    Form f;
    auto &form = *f.form;
    EXPECT_EQ(form.windowTitle(), "Stock Code Table");
    // 32767 is the length a QLineEdit allows by default, so the two number boxes have no limit of
    // their own.
    const std::vector<std::pair<QString, int>> boxes = {{"Stock Code:", 15},
                                                        {"Stock Code Description:", 30},
                                                        {"Quantity On Hand:", 32767},
                                                        {"Total Cost:", 32767},
                                                        {"Account #:", 7}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(form.lblLabels[i]->text(), boxes[i].first);
        EXPECT_EQ(form.txtFields[i]->maxLength(), boxes[i].second) << i;
    }
    const std::vector<std::pair<QPushButton *, QString>> buttons = {
        {form.cmdAdd, "&Add"},       {form.cmdDelete, "&Delete"}, {form.cmdRefresh, "&Refresh"},
        {form.cmdUpdate, "&Update"}, {form.cmdClose, "&Close"},   {form.frmReports, "Reports"}};
    for (const auto &[button, text] : buttons)
        EXPECT_EQ(button->text(), text);
    for (QPushButton *b :
         {form.cmdAdd, form.cmdDelete, form.cmdRefresh, form.cmdUpdate, form.cmdClose})
        EXPECT_EQ(b->parentWidget(), form.picButtons);
    EXPECT_EQ(form.datPrimaryRS->RecordSource(), "select * from [Stock Code Table]");
}

TEST(frmStockCodeTable, OpensOnTheFirstRecordAndBrowses)
{
    Form f;
    EXPECT_EQ(f.caption(), "Record: 1");
    const std::vector<QString> first = {"BOLT-M6-25", "Hex bolt M6 x 25mm zinc", "1450", "119.63",
                                        "1200-10"};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(f.form->txtFields[i]->text(), first[i]);

    f.form->datPrimaryRS->MoveNext();
    f.form->datPrimaryRS->MoveNext();
    EXPECT_EQ(f.caption(), "Record: 3");
    EXPECT_EQ(f.code(), "BOLT-M10-60");
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault); // the hourglass ends with the move
    f.form->datPrimaryRS->MoveLast();
    // The caption counts from 1, so on the last record it equals the number of rows.
    EXPECT_EQ(f.caption(), "Record: 70");
    EXPECT_TRUE(f.messages->calls().empty());
}

TEST(frmStockCodeTable, AddThenUpdateSavesAndShowsTheNewRecord)
{
    Form f;
    f.form->cmdAdd->click();
    // A record being added has no position yet, which the caption shows as 0.
    EXPECT_EQ(f.caption(), "Record: 0");
    for (QLineEdit *box : f.form->txtFields)
        EXPECT_EQ(box->text(), "");
    const std::vector<QString> typed = {"PLUG-13A-BLK", "Rewireable plug 13A black", "24", "22.80",
                                        "1300-10"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        type(f.form->txtFields[i], typed[i]);
    f.form->cmdUpdate->click();

    EXPECT_TRUE(f.messages->calls().empty());
    // The new row comes after the 70 of the sample, and the form stays on it.
    EXPECT_EQ(f.caption(), "Record: 71");
    EXPECT_EQ(f.code(), "PLUG-13A-BLK");
    // The total typed as "22.80" is compared as a number, so the trailing zero does not matter.
    EXPECT_EQ(f.sample.count("[Stock Code] = 'PLUG-13A-BLK' and [Quantity On Hand] = 24 and "
                             "[Total Cost] = 22.8 and [Account #] = '1300-10'"),
              1);
    // Moving on does not write the saved record a second time.
    f.form->datPrimaryRS->MovePrevious();
    f.form->datPrimaryRS->MoveNext();
    EXPECT_TRUE(f.messages->calls().empty());
    EXPECT_EQ(f.sample.count("[Stock Code] = 'PLUG-13A-BLK'"), 1);
}

TEST(frmStockCodeTable, EditedRecordIsSavedOnceByTheMove)
{
    Form f;
    f.form->datPrimaryRS->MoveNext();
    type(f.form->txtFields[1], "Hex bolt M8 x 40mm bright");
    type(f.form->txtFields[2], "975");
    // No Update is pressed: the move itself has to write the typing before it leaves record 2.
    f.form->datPrimaryRS->MoveNext();
    EXPECT_EQ(f.caption(), "Record: 3");
    EXPECT_EQ(f.sample.count("[Stock Code] = 'BOLT-M8-40' and [Stock Code Description] = 'Hex "
                             "bolt M8 x 40mm bright' and [Quantity On Hand] = 975"),
              1);
    f.form->datPrimaryRS->MovePrevious();
    EXPECT_EQ(f.form->txtFields[1]->text(), "Hex bolt M8 x 40mm bright");
    EXPECT_EQ(f.form->txtFields[3]->text(), "144.55"); // untouched columns keep their values
    // The condition 1 holds for every row, so this counts the table: the edit changed a row and
    // added none.
    EXPECT_EQ(f.sample.count("1"), 70);
    EXPECT_TRUE(f.messages->calls().empty());
}

TEST(frmStockCodeTable, DeletingTheLastRecordLandsOnTheNewLast)
{
    Form f;
    f.form->datPrimaryRS->MoveLast();
    EXPECT_EQ(f.code(), "TORCH-FILAM");
    f.form->cmdDelete->click();
    EXPECT_TRUE(f.messages->calls().empty());
    EXPECT_EQ(f.code(), "HINGE-BRS-75");
    // With row 70 gone there is no next record, so the form steps back to what is now the last.
    EXPECT_EQ(f.caption(), "Record: 69");
    EXPECT_EQ(f.sample.count("[Stock Code] = 'TORCH-FILAM'"), 0);

    // In the middle, the next record takes the deleted one's place.
    f.form->datPrimaryRS->MoveFirst();
    f.form->cmdDelete->click();
    EXPECT_EQ(f.code(), "BOLT-M8-40");
    EXPECT_EQ(f.caption(), "Record: 1");
}

TEST(frmStockCodeTable, DeletingTheOnlyRecordLeavesNoCurrentRecord)
{
    SampleDatabase sample;
    // Leaves a single row, so that the deletion below empties the table.
    sample.exec("delete from [Stock Code Table] where [Stock Code] <> 'NUT-M6'");
    gui::ScopedMessages messages;
    core::frmStockCodeTable form(sample.path());
    EXPECT_EQ(form.txtFields[0]->text(), "NUT-M6");
    form.cmdDelete->click();
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_EQ(form.datPrimaryRS->Caption(), "Record: 0");
    for (QLineEdit *box : form.txtFields)
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(sample.count("1"), 0);

    // With no record left, deleting or saving is an error shown on the form.
    db::DatabasePtr database = db::Database::open(sample.path());
    // The expected text comes from making the same mistake on the database layer itself: deleting
    // from a recordset that has no record.
    const QString noRecord = errorTextOf([&] {
        database->openRecordset(QStringLiteral("select * from [Stock Code Table]"))->Delete();
    });
    form.cmdDelete->click();
    form.cmdUpdate->click();
    // Each button must report once, which makes two equal messages.
    EXPECT_EQ(messages->texts(),
              (std::vector<QString>{kDataError + noRecord, kDataError + noRecord}));
    EXPECT_EQ(messages->calls().front().style, gui::vbOKOnly);
    EXPECT_EQ(messages->calls().front().title, "");
}

TEST(frmStockCodeTable, DuplicateStockCodeIsShownAndTheFormStays)
{
    Form f;
    // Saves the clashing code once through the database layer to learn the text of the error. The
    // save is refused, so this probe leaves no row behind.
    const QString duplicate = errorTextOf([&] {
        auto rs = db::Database::open(f.sample.path())
                      ->openRecordset(QStringLiteral("select * from [Stock Code Table]"));
        rs->AddNew();
        rs->setField(QStringLiteral("Stock Code"), rt::Value("nut-m6"));
        rs->Update();
    });
    f.form->cmdAdd->click();
    type(f.form->txtFields[0], "nut-m6"); // codes compare without regard to case
    type(f.form->txtFields[1], "Second hex nut");
    f.form->cmdUpdate->click();

    ASSERT_EQ(f.messages->texts(), (std::vector<QString>{kDataError + duplicate}));
    EXPECT_EQ(f.messages->calls()[0].style, gui::vbOKOnly);
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_EQ(f.code(), "nut-m6"); // the typing is kept for correcting
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    // The refused record is still being added, so correcting the code and pressing Update again is
    // enough; the number of messages stays at 1.
    type(f.form->txtFields[0], "NUT-M6-BRASS");
    f.form->cmdUpdate->click();
    EXPECT_EQ(f.messages->calls().size(), 1u);
    EXPECT_EQ(f.sample.count("[Stock Code] = 'NUT-M6-BRASS'"), 1);
    // The row that held the code before is still there, and the refused one was not stored beside
    // it.
    EXPECT_EQ(f.sample.count("[Stock Code] = 'NUT-M6'"), 1);
}

TEST(frmStockCodeTable, ChangesSurviveReopeningTheForm)
{
    Form f;
    type(f.form->txtFields[2], "1500");
    f.form->cmdClose->click(); // typed but not moved: saved as the form goes
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    // A new form on the same file can show 1500 only if the value reached the database.
    f.open();
    EXPECT_EQ(f.form->txtFields[2]->text(), "1500");
    EXPECT_TRUE(f.messages->calls().empty());
}

TEST(frmStockCodeTable, TypingThatCannotBeSavedKeepsTheFormOpen)
{
    Form f;
    type(f.form->txtFields[0], "NUT-M8");
    // Closing tries to save first. When that is refused the form has to stay open, or the typing
    // would be lost.
    f.form->cmdClose->click();
    ASSERT_EQ(f.messages->texts().size(), 1u);
    EXPECT_TRUE(f.messages->texts()[0].startsWith(kDataError));
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_EQ(f.code(), "NUT-M8");
}

TEST(frmStockCodeTable, QuantityThatIsNotANumberIsRefused)
{
    Form f;
    const QString mismatch = kDataError + rt::errorText(rt::ErrTypeMismatch);
    type(f.form->txtFields[2], "lots");
    // The data control's own next button meets the error itself.
    auto *next = f.form->datPrimaryRS->findChildren<QToolButton *>().at(2);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(f.caption(), "Record: 1");
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
    f.form->cmdUpdate->click();
    // One message is from the attempted move and one from Update; neither gets past the text that
    // is no number.
    EXPECT_EQ(f.messages->texts(), (std::vector<QString>{mismatch, mismatch}));
    EXPECT_EQ(f.form->txtFields[2]->text(), "lots");
    // The row keeps its old quantity of 1450, so nothing was written in part.
    EXPECT_EQ(f.sample.count("[Stock Code] = 'BOLT-M6-25' and [Quantity On Hand] = 1450"), 1);
}

TEST(frmStockCodeTable, RefreshDropsTypingAndRereads)
{
    Form f;
    f.form->datPrimaryRS->MoveNext();
    type(f.form->txtFields[1], "not wanted");
    // The row is changed behind the form's back, so the new quantity can appear only after the
    // table is read again.
    f.sample.exec("update [Stock Code Table] set [Quantity On Hand] = 1 where [Stock Code] = "
                  "'BOLT-M6-25'");
    f.form->cmdRefresh->click();
    // Refresh also goes back to the first record, from record 2 where the typing was.
    EXPECT_EQ(f.caption(), "Record: 1");
    EXPECT_EQ(f.form->txtFields[2]->text(), "1");
    EXPECT_EQ(f.sample.count("[Stock Code Description] = 'not wanted'"), 0);
}

TEST(frmStockCodeTable, MissingDatabaseIsReportedWithoutACrash)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("sample.mdb"));
    const QString notFound = errorTextOf([&] { db::Database::open(missing); });
    gui::ScopedMessages messages;
    core::frmStockCodeTable form(missing);
    EXPECT_EQ(messages->texts(), (std::vector<QString>{kDataError + notFound}));
    // SQLite creates a missing file when it opens one by default; neither the probe above nor the
    // form may leave an empty database behind.
    EXPECT_FALSE(QFile::exists(missing));
    for (QLineEdit *box : form.txtFields)
        EXPECT_EQ(box->text(), "");
    form.cmdAdd->click(); // an error message, nothing worse
    EXPECT_EQ(messages->texts().size(), 2u);
}

TEST(frmStockCodeTable, ReportsClosesTheFormBeforeShowingTheDesigner)
{
    Form f;
    // Starts as true, so the check for false below holds only if the designer was called with the
    // form already hidden.
    bool formWasOpen = true;
    int shown = 0;
    core::frmStockCodeTable::setShowDesigner([&] {
        formWasOpen = f.form->isVisible();
        ++shown;
    });
    type(f.form->txtFields[1], "Hex bolt M6 x 25mm bright");
    f.form->frmReports->click();
    // The function set above refers to local variables of this test and is shared by all forms, so
    // it is removed before they go out of scope.
    core::frmStockCodeTable::setShowDesigner(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(formWasOpen);
    // Leaving for the designer saves the pending typing, as closing does.
    EXPECT_EQ(f.sample.count("[Stock Code Description] = 'Hex bolt M6 x 25mm bright'"), 1);

    // Without a designer to open, the form still closes.
    f.open();
    f.form->frmReports->click();
    EXPECT_FALSE(f.form->isVisible());
}

TEST(frmStockCodeTable, EmptyTableTakesANewRecordAndRefusesDeleting)
{
    SampleDatabase sample;
    sample.exec("delete from [Stock Code Table]");
    gui::ScopedMessages messages;
    core::frmStockCodeTable form(sample.path());
    EXPECT_EQ(form.datPrimaryRS->Caption(), "Record: 0");
    // With no row there is nothing to delete, which gives the one message of this test; the count
    // is still 1 after the new record is saved.
    form.cmdDelete->click();
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(kDataError));
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);

    form.cmdAdd->click();
    type(form.txtFields[0], "FIRST-ITEM");
    type(form.txtFields[2], "3");
    form.cmdUpdate->click();
    EXPECT_EQ(messages->texts().size(), 1u);
    EXPECT_EQ(form.datPrimaryRS->Caption(), "Record: 1");
    EXPECT_EQ(form.txtFields[0]->text(), "FIRST-ITEM");
    EXPECT_EQ(sample.count("[Stock Code] = 'FIRST-ITEM' and [Quantity On Hand] = 3"), 1);
}

TEST(frmStockCodeTable, TableWithoutAnExpectedColumnShowsTheRestAndRefusesTheTyping)
{
    SampleDatabase sample;
    sample.exec("alter table [Stock Code Table] drop column [Account #]");
    gui::ScopedMessages messages;
    core::frmStockCodeTable form(sample.path());
    // The missing column is no error while the form loads: its box stays empty and the others are
    // filled.
    EXPECT_TRUE(messages->calls().empty());
    EXPECT_EQ(form.txtFields[0]->text(), "BOLT-M6-25");
    EXPECT_EQ(form.txtFields[4]->text(), "");

    type(form.txtFields[4], "1200-10");
    // Saving has to write the fifth box, and there the missing column is reported; the text stays
    // in the box.
    form.cmdUpdate->click();
    ASSERT_EQ(messages->texts(),
              (std::vector<QString>{kDataError + rt::errorText(rt::ErrItemNotInCollection)}));
    EXPECT_EQ(form.txtFields[4]->text(), "1200-10");
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
}

TEST(frmStockCodeTable, DatabaseWithoutTheStockTableIsReported)
{
    SampleDatabase sample;
    sample.exec("drop table [Stock Code Table]");
    gui::ScopedMessages messages;
    core::frmStockCodeTable form(sample.path());
    // Opening gives the first message and the three buttons below give one each, so the total is
    // 4.
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(kDataError));
    form.cmdUpdate->click();
    form.cmdDelete->click();
    form.cmdRefresh->click();
    EXPECT_EQ(messages->texts().size(), 4u);
    EXPECT_EQ(gui::mousePointer(), gui::vbDefault);
}

TEST(frmStockCodeTable, UpdateWithNothingTypedChangesNothingAndAnEmptyNewRecordIsRefused)
{
    Form f;
    f.form->datPrimaryRS->MoveNext();
    // With nothing changed, Update raises no message and stays on record 2.
    f.form->cmdUpdate->click();
    EXPECT_TRUE(f.messages->calls().empty());
    EXPECT_EQ(f.caption(), "Record: 2");
    EXPECT_EQ(f.code(), "BOLT-M8-40");

    // A new record without its stock code cannot be stored; the form says so.
    f.form->cmdAdd->click();
    f.form->cmdUpdate->click();
    ASSERT_EQ(f.messages->texts().size(), 1u);
    EXPECT_TRUE(f.messages->texts()[0].startsWith(kDataError));
    // The refusal does not drop the new record, so the missing code can still be typed in; the
    // table keeps its 70 rows.
    EXPECT_TRUE(f.form->datPrimaryRS->isAddingNew());
    EXPECT_EQ(f.sample.count("1"), 70);
}

} // namespace
