/*
 * Hands the calling thread's pending events to Qt for processing.
 */
#include "gui/doevents.h"

#include <QCoreApplication>

namespace gui {

void DoEvents()
{
    QCoreApplication::processEvents();
}

} // namespace gui
