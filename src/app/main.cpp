#include "core/frmstockcodetable.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marlowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    // The start-up form closes itself; the program ends with its last window.
    auto *startForm = new core::frmStockCodeTable(core::frmStockCodeTable::defaultDatabasePath());
    startForm->setAttribute(Qt::WA_DeleteOnClose);
    startForm->show();
    return app.exec();
}
