#include "designer/layoutfiles/layoutcommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT_TRUE returns from this helper alone, not from the test that called it. The file
// is closed when the function ends, so its bytes are on disk before the caller goes on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("^1.000.000\r\n");
}

TEST(LayoutCommands, OnlyNormalFilesCountAsLayoutsOnDisk)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("Sales.REP")));
    touch(dir.filePath(QStringLiteral(".Hidden.REP")));
    // A folder with a layout's extension shows that the name alone does not make a layout.
    QDir(dir.path()).mkdir(QStringLiteral("Folder.REP"));
    struct Case {
        QString name;
        bool onDisk;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Sales.REP"), true},
        {QStringLiteral("SALES.REP"), false}, // letter case tells files apart here
        {QStringLiteral("Missing.REP"), false},
        {QStringLiteral(".Hidden.REP"), false},
        {QStringLiteral("Folder.REP"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(designer::isLayoutFileOnDisk(dir.filePath(c.name)), c.onDisk)
            << c.name.toStdString();
    EXPECT_FALSE(designer::isLayoutFileOnDisk(QString()));
}

TEST(LayoutCommands, DeletingRemovesTheFileAndKeepsWhatIsNoLayout)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Old.REP"));
    touch(file);
    EXPECT_TRUE(designer::deleteLayoutFile(file));
    EXPECT_FALSE(QFile::exists(file));
    // Gone already: nothing left to do.
    EXPECT_TRUE(designer::deleteLayoutFile(file));

    const QString folder = dir.filePath(QStringLiteral("Kept.REP"));
    QDir(dir.path()).mkdir(QStringLiteral("Kept.REP"));
    // A folder is refused with false, while the missing file above counts as success.
    EXPECT_FALSE(designer::deleteLayoutFile(folder));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(LayoutCommands, OnlyTheLandscapeKeyTurnsThePageToLandscape)
{
    EXPECT_EQ(designer::orientationForButton(QStringLiteral("Landscape")), 0);
    // The key is compared exactly: a lower-case first letter or an empty key gives 1, as Portrait
    // does.
    for (const char *key : {"Portrait", "landscape", ""})
        EXPECT_EQ(designer::orientationForButton(QString::fromLatin1(key)), 1) << key;
}

TEST(LayoutCommands, CaptionsAndMessagesNameTheFile)
{
    EXPECT_EQ(designer::layoutCaption(QStringLiteral("/data/Sales.rep")),
              QStringLiteral("Custom Report - /data/Sales.rep"));
    const QString question = designer::damagedLayoutQuestion(
        QStringLiteral("/data/Sales.rep"),
        {QStringLiteral("Line 2: value 7 has no closing quote."), QStringLiteral("Line 5: x")});
    EXPECT_TRUE(question.contains(QStringLiteral("/data/Sales.rep")));
    EXPECT_TRUE(
        question.contains(QStringLiteral("Line 2: value 7 has no closing quote.\nLine 5: x")));
    EXPECT_TRUE(designer::notALayoutMessage(QStringLiteral("/data/notes.REP"))
                    .contains(QStringLiteral("/data/notes.REP")));
}

} // namespace
