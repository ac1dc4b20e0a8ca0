#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace fuzz {

namespace {

// Every input rewrites the file: on a disk, each rewrite of a file cut short
// goes out to the device when it is closed, which costs more than the reading.
QString scratchFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
}

constexpr char folderPrefix[] = "marlowick-fuzz-";

// libFuzzer ends its processes without running exit handlers, so each
// process removes the folders of the processes that have ended.
void removeEndedFolders(const QString &parent)
{
    const QDir dir(parent);
    const QString prefix = QString::fromLatin1(folderPrefix);
    for (const QString &name : dir.entryList({prefix + u'*'}, QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(name.mid(prefix.size()).toInt(&number));
        if (number && kill(pid, 0) != 0 && errno == ESRCH)
            QDir(dir.filePath(name)).removeRecursively();
    }
}

const QString &processFolder()
{
    static const QString folder = [] {
        const QString parent = scratchFolder();
        removeEndedFolders(parent);
        const QString path =
            parent + u'/' + QString::fromLatin1(folderPrefix) + QString::number(getpid());
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

} // namespace

QString scratchFile(const char *name)
{
    return processFolder() + u'/' + QString::fromLatin1(name);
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
