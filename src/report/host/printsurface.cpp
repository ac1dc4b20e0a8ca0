#include "report/host/printsurface.h"

#include <QDir>

namespace report {

QString printedToMessage(const QString &pdfPath)
{
    return QStringLiteral("The report was printed to the file %1")
        .arg(QDir::toNativeSeparators(pdfPath));
}

} // namespace report
