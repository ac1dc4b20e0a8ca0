#pragma once
// What the File menu's layout commands say and check, apart from the window:
// the captions, the messages and questions, whether a layout file is on
// disk, and deleting one.
#include <QString>
#include <QStringList>

namespace designer {

inline const QString UntitledCaption = QStringLiteral("Report - UnTitled");
inline const QString LayoutSavedMessage = QStringLiteral("Report Layout Saved");
inline const QString MissingLayoutMessage =
    QStringLiteral("The File That you selected is no longer on file");
inline const QString DeleteLayoutQuestion =
    QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THIS REPORT LAYOUT FROM YOUR HARDDRIVE?");
inline const QString DeleteLayoutTitle = QStringLiteral("WARNING");

// The window's caption while it shows the layout of that file.
QString layoutCaption(const QString &fileName);

// Whether a normal file of that name exists: folders and hidden files do not count.
bool isLayoutFileOnDisk(const QString &fileName);

// The messages of the failures the window reports.
QString unreadableLayoutMessage(const QString &fileName, const QString &reason);
// A file without any line of a layout (a text file of another program).
QString notALayoutMessage(const QString &fileName);
// Names the first damaged lines, counts the rest, and asks whether to open
// what can be read.
QString damagedLayoutQuestion(const QString &fileName, const QStringList &problems);
QString layoutNotSavedMessage(const QString &fileName, const QString &reason);
QString layoutNotDeletedMessage(const QString &fileName);

// Deletes the layout file; a file that is gone already counts as deleted.
// False when it is still there.
bool deleteLayoutFile(const QString &fileName);

// PageOrientation for the key of the clicked orientation button: 0 for
// "Landscape", 1 for any other key.
int orientationForButton(const QString &key);

} // namespace designer
