#include "core/errorhandler.h"

#include "core/errorlog.h"
#include "db/database.h"
#include "gui/beep.h"
#include "gui/scriptedmessages.h"
#include "model/globals.h"
#include "runtime/dates.h"
#include "runtime/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString systemTitle = QStringLiteral("********** SYSTEM ERROR **********");

// A program folder of its own, a fixed clock, and a pause that passes time
// at once while counting it.
class ErrorHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops the set-up here if there is no folder, before the globals are pointed at it.
        ASSERT_TRUE(folder.isValid());
        model::InitGlobals(folder.path());
        rt::Clock::fix(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 4)));
        previousSleep = core::setPauseSleep([this](qint64 ms) {
            pausedMs += ms;
            // Code that waits for a time on the clock sees it arrive, though no real time passes.
            rt::Clock::advance(ms);
        });
    }
    void TearDown() override
    {
        core::setPauseSleep(previousSleep);
        // An appender installed by a test refers to that test's local variables, so it must not
        // stay in place after them.
        core::setLogAppender({});
        rt::Clock::fix(QDateTime());
    }
    QByteArray logBytes() const
    {
        QFile log(model::AppPath + "ERROR.LOG");
        // A log that does not exist reads as empty, so isEmpty also holds when no file was ever
        // written.
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    gui::ScopedMessages msgs;
    gui::BeepCounter beeps;
    qint64 pausedMs = 0;
    core::PauseSleep previousSleep;
};

TEST_F(ErrorHandlerTest, ForeseenErrorsGetTheirMessageAndAction)
{
    struct Case {
        int number;
        int action;
        QString text; // empty: no message
        int style;
        QString title;
    };
    // The numbers as the callers' errors carry them, not through our own constants.
    const std::vector<Case> cases = {
        {52, 2, "", 0, ""},
        {53, 2, "Could not find file!", gui::vbOKOnly + gui::vbExclamation, "DISK ERROR"},
        {91, 1, "", 0, ""},
        {94, 1, "", 0, ""},
        {3022, 3, "This indexed field does not allow duplicates.",
         gui::vbOKOnly + gui::vbExclamation, "ERROR"},
    };
    for (const auto &c : cases) {
        // The calls pile up otherwise, and the check for exactly one message would fail from the
        // second message on.
        msgs->clearCalls();
        EXPECT_EQ(core::ErrorHandler("LABEL:Proc", rt::RuntimeError(c.number)), c.action)
            << c.number;
        if (c.text.isEmpty()) {
            EXPECT_TRUE(msgs->calls().empty()) << c.number;
            continue;
        }
        ASSERT_EQ(msgs->calls().size(), 1u) << c.number;
        EXPECT_EQ(msgs->calls()[0].text, c.text);
        EXPECT_EQ(msgs->calls()[0].style, c.style);
        EXPECT_EQ(msgs->calls()[0].title, c.title);
    }
    // Foreseen errors are dealt with by message and action alone and leave no record in the log.
    EXPECT_TRUE(logBytes().isEmpty());
}

TEST_F(ErrorHandlerTest, ErrorsRaisedByTheLayersBelowAreTheOnesItKnows)
{
    // Runs an operation that must fail and passes the error it raises to the handler. If nothing
    // is raised the test is marked as failed, and -1 is returned because it matches none of the
    // expected actions.
    const auto actionFor = [](const std::function<void()> &failing) {
        try {
            failing();
        } catch (const rt::RuntimeError &error) {
            return core::ErrorHandler("TEST:Proc", error);
        }
        ADD_FAILURE() << "the operation was expected to fail";
        return -1;
    };
    // Nothing creates this file, so opening it for input raises a real error, which must lead to
    // the same action 2 as number 53 above.
    const QString missing = folder.filePath("missing.qry");
    EXPECT_EQ(actionFor([&] { rt::TextFile(missing, rt::TextFile::Mode::Input); }), 2);

    db::DatabasePtr database = db::Database::create(folder.filePath("dup.mdb"));
    // The UNIQUE column makes the second insert of 'A1' fail, and the layer's error must be
    // treated as number 3022 is: action 3.
    database->execute("CREATE TABLE [T] ([Code] TEXT(5) UNIQUE)");
    database->execute("INSERT INTO [T] VALUES ('A1')");
    EXPECT_EQ(actionFor([&] { database->execute("INSERT INTO [T] VALUES ('A1')"); }), 3);

    EXPECT_EQ(msgs->texts(),
              (std::vector<QString>{"Could not find file!",
                                    "This indexed field does not allow duplicates."}));
    EXPECT_TRUE(logBytes().isEmpty());
}

TEST_F(ErrorHandlerTest, RecordInUseRetriesAfterAPauseOrLeaves)
{
    // Answers are used in the order queued. Retry pauses and gives action 0; Cancel gives action 2
    // without a pause, so the total stays at 2000.
    msgs->queueAnswer(gui::vbRetry);
    msgs->queueAnswer(gui::vbCancel);
    EXPECT_EQ(core::ErrorHandler("X:Y", rt::RuntimeError(3260)), 0);
    // From 09:05:04.000 the pause ends two whole seconds on.
    EXPECT_EQ(pausedMs, 2000);
    EXPECT_EQ(core::ErrorHandler("X:Y", rt::RuntimeError(3260)), 2);
    EXPECT_EQ(pausedMs, 2000);

    ASSERT_EQ(msgs->calls().size(), 2u);
    EXPECT_EQ(msgs->calls()[0].text, QStringLiteral("This file or record is currently in use."));
    EXPECT_EQ(msgs->calls()[0].style, gui::vbRetryCancel + gui::vbQuestion);
    EXPECT_EQ(msgs->calls()[0].title, QStringLiteral("NETWORK"));
}

TEST_F(ErrorHandlerTest, PauseCountsFromTheRoundedStartAndCrossesMidnight)
{
    struct Case {
        QTime start;
        qint64 expectedMs;
    };
    // From 10:00:00.400 the start counts as 10:00:00 and the end is 10:00:02, 1600 ms away. From
    // 10:00:00.600 it counts as 10:00:01 and the end is 10:00:03, 2400 ms away.
    const std::vector<Case> cases = {
        {QTime(10, 0, 0, 400), 1600}, // rounded down to 10:00:00
        {QTime(10, 0, 0, 600), 2400}, // rounded up to 10:00:01
        {QTime(23, 59, 59, 0), 2000}, // ends at 00:00:01 the next day
    };
    for (const auto &c : cases) {
        // The pause before has moved the clock and added to the count, so both are set again for
        // each case.
        rt::Clock::fix(QDateTime(QDate(2024, 3, 7), c.start));
        pausedMs = 0;
        core::Pause(2);
        EXPECT_EQ(pausedMs, c.expectedMs) << c.start.toString().toStdString();
    }
}

TEST_F(ErrorHandlerTest, UnexpectedErrorIsShownThenLoggedAndEndsTheProgram)
{
    const int action =
        core::ErrorHandler("QUERY:LFileCmd_Click", rt::RuntimeError(rt::ErrDivisionByZero));
    EXPECT_EQ(action, 4);
    EXPECT_EQ(beeps.count(), 1);
    ASSERT_EQ(msgs->calls().size(), 1u);
    EXPECT_EQ(msgs->calls()[0].text,
              QStringLiteral("The following Error occurred:\r\n\r\n"
                             "Error: Division by zero\r\n"
                             "Error Number: 11\r\n"
                             "In Procedure: QUERY:LFileCmd_Click\r\n"
                             "(or a subsequent call from this procedure)\r\n\r\n"
                             "NOTE: This error appended to error log file"));
    EXPECT_EQ(msgs->calls()[0].style, gui::vbOKOnly + gui::vbExclamation);
    EXPECT_EQ(msgs->calls()[0].title, systemTitle);

    // The time stands before the date, and the date is in month-day-year order: 7 March 2024
    // becomes 03-07-2024. Lines end in CR LF.
    const QByteArray record = "ERROR NAME: Division by zero\r\n"
                              "ERROR NUMBER: 11\r\n"
                              "WHEN: 09:05:04  03-07-2024\r\n"
                              "WHERE: QUERY:LFileCmd_Click\r\n"
                              "==================================\r\n";
    EXPECT_EQ(logBytes(), record);

    // The log is only ever appended to.
    core::LogSystemError("QUERY:LFileCmd_Click", "Division by zero", 11);
    // The clock has not moved, so the direct call writes the same bytes as the handler did, and
    // the file holds the record twice.
    EXPECT_EQ(logBytes(), record + record);
}

TEST_F(ErrorHandlerTest, LogIsWrittenInWindows1252)
{
    // In Windows-1252 the accented e is byte E9 and the euro sign byte 80; the last character has
    // no byte there and is written as a question mark.
    core::LogSystemError("F:\u00c9t\u00e9", "Caf\u00e9 \u20ac \u4e2d", 1004);
    const QByteArray log = logBytes();
    EXPECT_TRUE(log.startsWith("ERROR NAME: Caf\xe9 \x80 ?\r\nERROR NUMBER: 1004\r\n"));
    EXPECT_TRUE(log.contains("WHERE: F:\xc9t\xe9\r\n"));
}

TEST_F(ErrorHandlerTest, LockedLogIsRetriedThreeTimesTwoSecondsApart)
{
    int attempts = 0;
    core::setLogAppender([&](const QString &, const QString &) {
        ++attempts;
        rt::raise(rt::ErrPermissionDenied);
    });
    EXPECT_EQ(core::ErrorHandler("A:B", rt::RuntimeError(rt::ErrDivisionByZero)), 4);
    // One first attempt and three retries make four; the three pauses between them of 2000 ms each
    // make 6000.
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(pausedMs, 6000);
    ASSERT_EQ(msgs->calls().size(), 2u);
    EXPECT_EQ(msgs->calls()[0].title, systemTitle);
    // The error itself is shown first and the trouble with the log second; neither changes the
    // action, which is still 4.
    EXPECT_EQ(msgs->calls()[1].text, QStringLiteral("Could not update ERROR.LOG"));
    EXPECT_EQ(msgs->calls()[1].style, gui::vbOKOnly);
    EXPECT_TRUE(msgs->calls()[1].title.isEmpty());
}

TEST_F(ErrorHandlerTest, LogThatUnlocksOnARetryGetsTheRecordOnce)
{
    int attempts = 0;
    QString written;
    core::setLogAppender([&](const QString &, const QString &text) {
        // Attempts one and two fail and the third stores the text. A further attempt after the
        // success would raise the count above 3.
        if (++attempts < 3)
            rt::raise(rt::ErrPermissionDenied);
        written += text;
    });
    core::LogSystemError("A:B", "Overflow", 6);
    EXPECT_EQ(attempts, 3);
    EXPECT_TRUE(written.startsWith("ERROR NAME: Overflow\r\n"));
    // This is the message about the error itself; a log that was written in the end brings no
    // complaint.
    EXPECT_EQ(msgs->calls().size(), 1u);
}

TEST_F(ErrorHandlerTest, OtherLogFailuresTellTheUser)
{
    struct Case {
        int number;
        QString message;
    };
    const std::vector<Case> cases = {
        {rt::ErrFileNotFound, "Could not open ERROR.LOG"},
        {57, "Error while writing ERROR.LOG\r\nERROR :Device I/O error"},
    };
    for (const auto &c : cases) {
        msgs->clearCalls();
        core::setLogAppender([&](const QString &, const QString &) {
            // Error 57 carries a text of its own, which must turn up in the message after "ERROR
            // :".
            rt::raise(c.number, c.number == 57 ? "Device I/O error" : rt::errorText(c.number));
        });
        core::LogSystemError("A:B", "Overflow", 6);
        ASSERT_EQ(msgs->calls().size(), 2u);
        EXPECT_EQ(msgs->calls()[1].text, c.message);
        EXPECT_EQ(msgs->calls()[1].style, gui::vbOKOnly);
    }
    // Unlike a refused permission, these failures are not retried, so no pause is made.
    EXPECT_EQ(pausedMs, 0);
}

TEST_F(ErrorHandlerTest, AMissingProgramFolderIsReportedWithItsError)
{
    // The subfolder is never created, so the ordinary appender fails here, and its error is
    // reported in the same general form as number 57 above.
    model::InitGlobals(folder.path() + "/missing");
    core::LogSystemError("A:B", "Overflow", 6);
    ASSERT_EQ(msgs->calls().size(), 2u);
    EXPECT_EQ(msgs->calls()[1].text,
              QStringLiteral("Error while writing ERROR.LOG\r\nERROR :Path not found"));
}

} // namespace
