#pragma once
// Questions about files that the runtime answered with Dir and FileLen.
#include <QString>

namespace rt {

// Whether a normal file of that name exists: folders do not count.
bool FileExists(const QString &path);
// Its length in bytes; error 53 when there is no such file.
qint64 FileLen(const QString &path);

} // namespace rt
