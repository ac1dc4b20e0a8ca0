/*
 * Holds the one open designer window in a guarded pointer, which Qt nulls when the window is
 * deleted.
 */
#include "designer/window/showcustomreport.h"

#include "designer/window/frmcustomreport.h"

#include <QPointer>

namespace designer {

frmCustomReport *showCustomReport()
{
    static QPointer<frmCustomReport> open;
    // A closed window is hidden before its deferred deletion, so the visibility test keeps it from
    // being reused.
    if (!open || !open->isVisible()) {
        open = new frmCustomReport(customReportState());
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

} // namespace designer
