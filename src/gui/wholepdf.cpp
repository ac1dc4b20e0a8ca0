#include "gui/wholepdf.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>

namespace gui {

bool isWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const qint64 tailSize = std::min<qint64>(size, 64);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    const QByteArray end = "\n%%EOF\n";
    const QByteArray start = "startxref\n";
    const qsizetype at = tail.lastIndexOf(start);
    if (!tail.endsWith(end) || at < 0)
        return false;
    const qsizetype digits = at + start.size();
    bool number = false;
    const qint64 table =
        tail.mid(digits, tail.size() - end.size() - digits).trimmed().toLongLong(&number);
    if (!number || table < 0 || table >= size || !file.seek(table))
        return false;
    return file.read(5) == "xref\n";
}

} // namespace gui
