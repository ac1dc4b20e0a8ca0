#include "report/writers/ownfiles.h"

#include "runtime/files.h"

namespace report {

QStringList ownFiles(const model::ReportOptionsRecord &options, const QString &layoutFileName)
{
    QStringList files;
    for (const QString &path : options.DatabasePath)
        if (!path.trimmed().isEmpty())
            files << path;
    if (!layoutFileName.trimmed().isEmpty())
        files << layoutFileName;
    return files;
}

bool isOwnFile(const QString &fileName, const QStringList &ownFiles)
{
    for (const QString &own : ownFiles)
        if (rt::SameFile(fileName, own))
            return true;
    return false;
}

std::optional<QString> ownFileRefusal(const QString &fileName,
                                      const model::ReportOptionsRecord &options,
                                      const QString &layoutFileName)
{
    const QString databases = u"' is a database of the report options"_qs;
    const QString layout = u"' is the open layout"_qs;
    const QString end = u", so the report cannot be saved over it.  Choose another file name."_qs;
    if (isOwnFile(fileName, ownFiles(options, QString())))
        return u"The file '"_qs + fileName + databases + end;
    if (rt::SameFile(fileName, layoutFileName))
        return u"The file '"_qs + fileName + layout + end;
    return std::nullopt;
}

} // namespace report
