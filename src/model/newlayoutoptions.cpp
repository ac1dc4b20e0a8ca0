/*
 * Overwrites the caller's record in place, touching just the fields assigned below.
 */
#include "model/newlayoutoptions.h"

namespace model {

void resetLayoutOptions(ReportOptionsRecord &options, const QString &appPath)
{
    options.PageBreakPrimary = 0;
    options.SpacesAfterPrimary = 0;
    options.CharsToChangePrimary = 0;
    options.PageBreakSecondary = 0;
    options.SpacesAfterSecondary = 0;
    options.CharsToChangeSecondary = 0;
    options.OutputKind = OutputPrinter;
    options.JoinKind = 0;
    options.DatabaseCount = 1;
    // Slots go by database number, so slot 0 is left alone. appPath is joined as it is and must
    // already end in a separator.
    options.DatabasePath[1] = appPath + QStringLiteral("sample.mdb");
    options.PageOrientation = 1;
    options.PaperSize = 1;
    options.IsLabelReport = false;
}

} // namespace model
