#pragma once
// Questions about files that the runtime answered with Dir and FileLen, and
// the replacing of a file by a new version written beside it.
#include <QString>

namespace rt {

// Whether a normal file of that name exists: folders do not count.
bool FileExists(const QString &path);
// Its length in bytes; error 53 when there is no such file.
qint64 FileLen(const QString &path);

// Whether both names lead to one existing file, as the file system tells:
// through symbolic links, "." and "..", and hard links (one inode).
bool SameFile(const QString &a, const QString &b);

// A name no file has yet, in the folder of `path`: where a new version of
// that file is written until it is complete.
QString WorkFileBeside(const QString &path);
// Puts the file `from` in the place of `to`, replacing it in one step; false
// when the file system refused. Through a symbolic link (here and in
// WorkFileBeside) it is the link's target that is replaced, the link stays.
bool ReplaceFile(const QString &from, const QString &to);

} // namespace rt
