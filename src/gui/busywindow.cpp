#include "gui/busywindow.h"

#include "gui/doevents.h"
#include "gui/mousepointer.h"

namespace gui {

BusyWindow::~BusyWindow()
{
    if (!m_busy)
        return;
    setMousePointer(m_pointer);
    if (!m_window)
        return;
    m_window->setEnabled(true);
    if (m_focus)
        m_focus->setFocus();
}

void BusyWindow::yieldToEvents()
{
    if (!m_busy && m_window) {
        m_busy = true;
        m_focus = m_window->focusWidget();
        m_window->setEnabled(false);
        m_pointer = mousePointer();
        setMousePointer(vbHourglass);
    }
    DoEvents();
}

} // namespace gui
