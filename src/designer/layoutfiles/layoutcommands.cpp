#include "designer/layoutfiles/layoutcommands.h"

#include "model/problemlist.h"

#include <QFile>
#include <QFileInfo>

namespace designer {

QString layoutCaption(const QString &fileName)
{
    return QStringLiteral("Custom Report - ") + fileName;
}

bool isLayoutFileOnDisk(const QString &fileName)
{
    const QFileInfo info(fileName);
    return !fileName.isEmpty() && info.isFile() && !info.isHidden();
}

QString unreadableLayoutMessage(const QString &fileName, const QString &reason)
{
    // Passing both texts to one arg() call fills the places in a single pass, so a "%2" inside the
    // file name stays as it is.
    return QStringLiteral("The report layout %1 could not be read (%2). The layout on screen "
                          "is unchanged.")
        .arg(fileName, reason);
}

QString notALayoutMessage(const QString &fileName)
{
    return QStringLiteral("The file %1 is not a report layout. The layout on screen is "
                          "unchanged.")
        .arg(fileName);
}

QString damagedLayoutQuestion(const QString &fileName, const QStringList &problems)
{
    return QStringLiteral("The report layout %1 is damaged:\n\n%2\n\nOpen what can be read of "
                          "it? The layout on screen will be replaced.")
        .arg(fileName, model::listedProblems(problems));
}

QString layoutNotSavedMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The report layout could not be saved to %1 (%2). A file of that "
                          "name is unchanged.")
        .arg(fileName, reason);
}

QString layoutNotDeletedMessage(const QString &fileName)
{
    return QStringLiteral("The report layout %1 could not be deleted. The layout on screen is "
                          "unchanged.")
        .arg(fileName);
}

bool deleteLayoutFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // exists() follows a symbolic link and is false when its target is gone. The second test keeps
    // such a link from counting as already deleted, so it goes on to be removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A folder is never a layout; it stays.
    return !info.isDir() && QFile::remove(fileName);
}

int orientationForButton(const QString &key)
{
    return key == u"Landscape" ? 0 : 1;
}

} // namespace designer
