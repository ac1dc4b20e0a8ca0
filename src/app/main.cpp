#include "core/frmstockcodetable.h"
#include "designer/window/showcustomreport.h"
#include "model/globals.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marlowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // The error log lives in the program folder, also for an error met
    // before the designer first opens.
    model::InitGlobals();

    // "Reports" closes the start-up form and opens the designer; the
    // designer's "Exit" brings a new start-up form. The program ends with
    // whichever of the two is closed last.
    core::frmStockCodeTable::setShowDesigner([] { designer::showCustomReport(); });
    auto *startForm = new core::frmStockCodeTable(core::frmStockCodeTable::defaultDatabasePath());
    startForm->setAttribute(Qt::WA_DeleteOnClose);
    startForm->show();
    return app.exec();
}
