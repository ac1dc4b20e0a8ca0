#include "fuzzcheck.h"

#include <QDir>
#include <QString>
#include <unistd.h>

namespace fuzz {

QString scratchFile(const char *name)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/marlowick-fuzz-%1").arg(getpid());
    QDir().mkpath(folder);
    return folder + u'/' + QString::fromLatin1(name);
}

} // namespace fuzz
