#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace fuzz {

QString scratchFile(const char *name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/marlowick-fuzz-%1").arg(getpid());
    QDir().mkpath(folder);
    return folder + u'/' + QString::fromLatin1(name);
}

bool writeScratchFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytesOf(data, size));
    return true;
}

} // namespace fuzz
