/*
 * Defines the program-wide state and fills in the folder, line end and preview number at startup.
 */
#include "model/globals.h"

#include "runtime/strings.h"

#include <QCoreApplication>

namespace model {

QString AppPath;
QString CRLF = QStringLiteral("\r\n"); // also right before InitGlobals runs
std::int16_t DisplayFileNumber = 0;
std::int16_t GridScaleX = 0;
std::int16_t GridScaleY = 0;
std::int16_t TwipsPerColumn = 0;
std::int16_t TwipsPerRow = 0;
Layout CurrentLayout;

void InitGlobals()
{
    // The application object must exist by now, as Qt finds the folder through it.
    InitGlobals(QCoreApplication::applicationDirPath());
}

void InitGlobals(const QString &programFolder)
{
    DisplayFileNumber = 1;
    AppPath = rt::Trim(programFolder);
    // An empty folder becomes "/".
    if (!AppPath.endsWith(u'/'))
        AppPath += u'/';
    CRLF = QStringLiteral("\r\n");
}

} // namespace model
