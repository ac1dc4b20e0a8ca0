#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "support/error_number.h"
#include "support/filesizelimit.h"
#include <unistd.h>

namespace {

using rt::TextFile;
using Mode = rt::TextFile::Mode;

// Each test runs on a fresh fixture, so it has its own empty folder, deleted with its contents
// when the fixture goes.
class TextFileTest : public testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // The bytes reach the disk when f is destroyed on return. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The marker keeps a missing file apart from an empty one, which would both read as no bytes.
    QByteArray readBytes(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Eof has to be asked before each read, because LineInput at the end raises an error instead
    // of returning an empty line.
    QStringList readLines(const QString &name) const
    {
        TextFile f(path(name), Mode::Input);
        QStringList lines;
        while (!f.Eof())
            lines << f.LineInput();
        f.Close();
        return lines;
    }

    static int errorOf(const std::function<void()> &f) { return testsupport::errorOf(f); }

    QTemporaryDir dir;
};

// The euro sign becomes byte 80 and the Chinese character, which the code page lacks, a question
// mark. Print adds no line end, and control characters inside the text are written as they are:
// the line feed of the last PrintLine comes before its CR LF.
TEST_F(TextFileTest, WritesWindows1252WithCrLfLineEnds)
{
    TextFile f(path("out.txt"), Mode::Output);
    f.PrintLine("^1.000.000");
    f.Print("a,");
    f.Print(QString::fromUtf16(u"\u20ac\u00e9\u4e2d"));
    f.PrintLine();
    f.PrintLine(QString("x") + QChar(18) + QChar(10));
    f.Close();
    EXPECT_EQ(readBytes("out.txt"), QByteArray("^1.000.000\r\na,\x80\xe9?\r\nx\x12\n\r\n"));
}

TEST_F(TextFileTest, ReadsLinesByTheCarriageReturnRule)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A carriage return ends a line and takes one line feed right after it along; a line feed
    // anywhere else is text. A line end at the close of the file opens no further empty line. The
    // byte array with a NUL needs its explicit length of 6, or it would stop after the x.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // a last line without a line end
        {"a\rb\r", {"a", "b"}}, // carriage returns alone
        {"a\nb\n", {"a\nb\n"}}, // line feeds alone do not end lines
        {"a\n\r\nb", {"a\n", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r", {""}},
        {"", {}},
        {QByteArray("x\0y\xff\x80\x81", 6),
         {QString("x") + QChar(0) + QString::fromUtf16(u"y\u00ff\u20ac\u0081")}},
    };
    for (const Case &c : cases) {
        writeBytes("in.txt", c.bytes);
        EXPECT_EQ(readLines("in.txt"), c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST_F(TextFileTest, WhatIsWrittenReadsBack)
{
    // An empty line and blanks at both ends are the parts a careless reader would drop.
    const QStringList lines = {"#12, 3, 10, 20,\"Name\"", "",
                               QString::fromUtf16(u"caf\u00e9 \u20ac"), "  padded  "};
    {
        TextFile f(path("round.txt"), Mode::Output);
        for (const QString &line : lines)
            f.PrintLine(line);
        f.Close();
    }
    EXPECT_EQ(readLines("round.txt"), lines);
}

TEST_F(TextFileTest, ReadingPastTheEndRaises62)
{
    writeBytes("one.txt", "only\r\n");
    TextFile f(path("one.txt"), Mode::Input);
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(f.LineInput(), "only");
    // The end is known as soon as the last line end has been read, without a failed read first.
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(errorOf([&] { f.LineInput(); }), rt::ErrInputPastEnd);
}

TEST_F(TextFileTest, OutputReplacesTheOldFileOnlyOnClose)
{
    writeBytes("layout.rep", "old\r\n");
    {
        TextFile f(path("layout.rep"), Mode::Output);
        f.PrintLine("new");
        // The new line is not visible under the target's name yet.
        EXPECT_EQ(readBytes("layout.rep"), "old\r\n");
        f.Close();
    }
    EXPECT_EQ(readBytes("layout.rep"), "new\r\n");

    {
        TextFile f(path("layout.rep"), Mode::Output);
        f.PrintLine("half written");
        // Left without Close, as when an error stops the writer.
    }
    EXPECT_EQ(readBytes("layout.rep"), "new\r\n");
    // The listing shows that the abandoned text left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"layout.rep"});
}

TEST_F(TextFileTest, OutputOfNothingGivesAnEmptyFile)
{
    // Close must create the file even though nothing was printed.
    TextFile f(path("empty.qry"), Mode::Output);
    f.Close();
    EXPECT_TRUE(rt::FileExists(path("empty.qry")));
    EXPECT_EQ(rt::FileLen(path("empty.qry")), 0);
}

TEST_F(TextFileTest, ACloseThatCannotCompleteRaisesAndIsNoSuccess)
{
    const QString sub = path("gone");
    ASSERT_TRUE(QDir().mkpath(sub));
    TextFile f(sub + "/out.txt", Mode::Output);
    f.PrintLine("text");
    // Removing the folder while the file is open leaves Close no place to put the result. The
    // error has to come from Close, the last moment at which the writer can learn that the save
    // failed.
    ASSERT_TRUE(QDir(sub).removeRecursively());
    EXPECT_NE(errorOf([&] { f.Close(); }), 0);
    EXPECT_FALSE(rt::FileExists(sub + "/out.txt"));
}

using testsupport::FileSizeLimit;

// Small files sit in the write buffer until Close, and large ones fail while
// printing: either way the save is no success and the old file stays whole.
TEST_F(TextFileTest, AFullDiskRaises61AndKeepsTheOldFile)
{
    // A line takes 38 bytes with its line end, so 40 lines make 1520 bytes, already over the limit
    // of 1024, and 4000 make 152000.
    for (const int lines : {40, 4000}) {
        SCOPED_TRACE(lines);
        writeBytes("layout.rep", "old\r\n");
        int error = 0;
        {
            // The inner block ends the limit before the checks below run.
            const FileSizeLimit full(1024);
            error = errorOf([&] {
                // Opened inside the lambda, so the error may come from PrintLine or from Close,
                // and the file is gone before the folder is listed.
                TextFile f(path("layout.rep"), Mode::Output);
                for (int i = 0; i < lines; ++i)
                    f.PrintLine("a line of a layout that does not fit");
                f.Close();
            });
        }
        EXPECT_EQ(error, rt::ErrDiskFull);
        EXPECT_EQ(readBytes("layout.rep"), "old\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"layout.rep"});
    }
}

// The writer that catches the error of a failed write and still closes its
// file, as a report run does, must not put the cut-off text in place of the
// old file, whether it closes at once or writes a last piece first. The limit
// trips inside the first block handed to the file, and inside a later one
// after whole blocks went through.
TEST_F(TextFileTest, AWriteThatFailedLeavesTheOldFileWhateverFollows)
{
    for (const rlim_t limit : {1000, 150000}) {
        for (const bool lastPiece : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << limit << (lastPiece ? " with" : " without") << " a last piece");
            writeBytes("report.txt", "old report\r\n");
            {
                const FileSizeLimit full(limit);
                TextFile f(path("report.txt"), Mode::Output);
                int printError = 0;
                for (int i = 0; i < 20000 && printError == 0; ++i)
                    printError =
                        errorOf([&] { f.PrintLine("a line of a report that does not fit"); });
                EXPECT_EQ(printError, rt::ErrDiskFull);
                if (lastPiece) {
                    EXPECT_EQ(errorOf([&] { f.PrintLine("}"); }), rt::ErrDiskFull);
                }
                EXPECT_EQ(errorOf([&] { f.Close(); }), rt::ErrDiskFull);
            }
            EXPECT_EQ(readBytes("report.txt"), "old report\r\n");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.txt"});
        }
    }
}

TEST_F(TextFileTest, AppendToAFullDiskRaises61)
{
    // Declared before f and so destroyed after it: whatever f still does on destruction happens
    // under the limit.
    const FileSizeLimit full(1024);
    TextFile f(path("ERROR.LOG"), Mode::Append);
    EXPECT_EQ(errorOf([&] {
                  for (int i = 0; i < 40; ++i)
                      f.PrintLine("a record of the error log that does not fit");
                  f.Close();
              }),
              rt::ErrDiskFull);
}

TEST_F(TextFileTest, AppendAddsToTheEndAndCreatesAMissingFile)
{
    // The first round creates the file and the second must find and extend it.
    for (int i = 0; i < 2; ++i) {
        TextFile f(path("ERROR.LOG"), Mode::Append);
        f.PrintLine(QString("record %1").arg(i));
        f.Close();
    }
    EXPECT_EQ(readBytes("ERROR.LOG"), "record 0\r\nrecord 1\r\n");
}

TEST_F(TextFileTest, OpeningFailsWithTheRuntimesNumbers)
{
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    writeBytes("file.txt", "x");
    struct Case {
        QString name;
        Mode mode;
        int error;
    };
    // A missing file in an existing folder and a missing folder have different numbers, and a
    // normal file used as a folder counts as a missing path. Opening a folder itself gives 75 in
    // all three modes.
    const Case cases[] = {
        {"missing.rep", Mode::Input, rt::ErrFileNotFound},
        {"nofolder/a.rep", Mode::Input, rt::ErrPathNotFound},
        {"nofolder/a.rep", Mode::Output, rt::ErrPathNotFound},
        {"nofolder/a.rep", Mode::Append, rt::ErrPathNotFound},
        {"file.txt/a.rep", Mode::Output, rt::ErrPathNotFound},
        {"folder", Mode::Input, 75},
        {"folder", Mode::Output, 75},
        {"folder", Mode::Append, 75},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf([&] { TextFile f(path(c.name), c.mode); }), c.error)
            << c.name.toStdString() << " " << int(c.mode);
    EXPECT_EQ(errorOf([] { TextFile f(QString(), Mode::Input); }), rt::ErrBadFileNameOrNumber);
    // The failed Output and Append opens must not have created the folder.
    EXPECT_FALSE(QFileInfo::exists(path("nofolder")));
}

TEST_F(TextFileTest, ReadOnlyFilesAreNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    writeBytes("locked.qry", "keep\r\n");
    // On POSIX systems, renaming a new file over a read-only one needs rights on the folder only,
    // so Output has to test the old file itself, and does so at opening rather than in Close.
    QFile::setPermissions(path("locked.qry"), QFile::ReadOwner);
    EXPECT_EQ(errorOf([&] { TextFile f(path("locked.qry"), Mode::Output); }),
              rt::ErrPermissionDenied);
    EXPECT_EQ(errorOf([&] { TextFile f(path("locked.qry"), Mode::Append); }),
              rt::ErrPermissionDenied);
    QFile::setPermissions(path("locked.qry"), QFile::WriteOwner);
    EXPECT_EQ(errorOf([&] { TextFile f(path("locked.qry"), Mode::Input); }),
              rt::ErrPermissionDenied);
    // Gives the read right back, without which the bytes could not be compared.
    QFile::setPermissions(path("locked.qry"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readBytes("locked.qry"), "keep\r\n");
}

// An open file used in the wrong mode gives 54; once it is closed, the error is
// ErrBadFileNameOrNumber.
TEST_F(TextFileTest, UsingTheWrongModeOrAClosedFileRaises)
{
    writeBytes("in.txt", "a\r\n");
    TextFile in(path("in.txt"), Mode::Input);
    EXPECT_EQ(errorOf([&] { in.Print("x"); }), 54);
    EXPECT_EQ(errorOf([&] { in.PrintLine("x"); }), 54);
    in.Close();
    // A second Close does nothing and raises no error.
    in.Close();
    EXPECT_EQ(errorOf([&] { in.LineInput(); }), rt::ErrBadFileNameOrNumber);

    TextFile out(path("out.txt"), Mode::Output);
    EXPECT_EQ(errorOf([&] { out.LineInput(); }), 54);
    out.Close();
    EXPECT_EQ(errorOf([&] { out.PrintLine("x"); }), rt::ErrBadFileNameOrNumber);
}

TEST(FileExists, CountsNormalFilesOnly)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("a.rep"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    // Closing flushes the three bytes, so that FileLen sees them on disk.
    f.close();
    EXPECT_TRUE(rt::FileExists(dir.filePath("a.rep")));
    EXPECT_EQ(rt::FileLen(dir.filePath("a.rep")), 3);
    EXPECT_FALSE(rt::FileExists(dir.path()));
    EXPECT_FALSE(rt::FileExists(dir.filePath("b.rep")));
    EXPECT_FALSE(rt::FileExists(QString()));
    EXPECT_THROW(rt::FileLen(dir.filePath("b.rep")), rt::RuntimeError);
}

TEST(SameFile, FollowsTheFileSystemNotTheSpelling)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("report.mdb");
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("db");
    f.close();
    ASSERT_TRUE(QFile::copy(a, dir.filePath("copy.mdb")));
    ASSERT_TRUE(QFile::link(a, dir.filePath("symlink.txt")));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(),
                     QFile::encodeName(dir.filePath("hardlink.txt")).constData()),
              0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const std::pair<QString, bool> cases[] = {
        {a, true},
        {dir.path() + "/./sub/../report.mdb", true},
        {dir.filePath("symlink.txt"), true},
        {dir.filePath("hardlink.txt"), true},
        {dir.filePath("copy.mdb"), false},
        {dir.filePath("missing.mdb"), false},
        {QString(), false},
    };
    for (const auto &[other, same] : cases)
        EXPECT_EQ(rt::SameFile(other, a), same) << other.toStdString();
    EXPECT_FALSE(rt::SameFile(dir.filePath("missing.mdb"), dir.filePath("missing.mdb")));
}

TEST(ReplaceFile, PutsTheWorkFileInPlaceInOneStep)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("out.pdf");
    for (const QByteArray &bytes : {QByteArray("old"), QByteArray("new")}) {
        const QString work = rt::WorkFileBeside(target);
        EXPECT_EQ(QFileInfo(work).absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_FALSE(QFileInfo::exists(work));
        QFile f(work);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_TRUE(rt::ReplaceFile(work, target));
        QFile result(target);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        EXPECT_EQ(result.readAll(), bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    }
    EXPECT_FALSE(rt::ReplaceFile(dir.filePath("missing"), target));

    // Through a link in another folder, the file behind it is replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("links"));
    const QString link = dir.filePath("links/report.pdf");
    ASSERT_TRUE(QFile::link(target, link));
    const QString work = rt::WorkFileBeside(link);
    EXPECT_EQ(QFileInfo(work).absolutePath(), QFileInfo(target).absolutePath());
    QFile f(work);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("linked");
    f.close();
    EXPECT_TRUE(rt::ReplaceFile(work, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile result(target);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "linked");
}

} // namespace
