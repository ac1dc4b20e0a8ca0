/*
 * Asks the file system afresh on each call; FileLen relies on FileExists to refuse folders and
 * empty paths.
 */
#include "runtime/files.h"

#include "runtime/error.h"

#include <QFileInfo>

namespace rt {

bool FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

qint64 FileLen(const QString &path)
{
    if (!FileExists(path))
        raise(ErrFileNotFound);
    return QFileInfo(path).size();
}

} // namespace rt
