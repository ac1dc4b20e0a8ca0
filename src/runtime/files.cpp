#include "runtime/files.h"

#include "runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <sys/stat.h>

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

bool SameFile(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    struct stat left {};
    struct stat right {};
    if (::stat(QFile::encodeName(a).constData(), &left) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &right) != 0)
        return false;
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino;
}

namespace {

// The file a name leads to: through a symbolic link, the link's target, so
// that a new version replaces that file and not the link.
QString fileBehind(const QString &path)
{
    const QFileInfo file(path);
    const QString target = file.isSymLink() ? file.canonicalFilePath() : QString();
    return target.isEmpty() ? path : target;
}

} // namespace

QString WorkFileBeside(const QString &path)
{
    const QFileInfo file(fileBehind(path));
    QString work;
    do {
        const QString tag = QString::number(QRandomGenerator::global()->generate(), 36);
        work = file.dir().filePath(u'.' + file.fileName() + u'.' + tag + QStringLiteral(".new"));
    } while (QFileInfo::exists(work) || QFileInfo(work).isSymLink());
    return work;
}

bool ReplaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(),
                       QFile::encodeName(fileBehind(to)).constData()) == 0;
}

} // namespace rt
