// The File menu's "Process Report", the cancel of a running report, and
// what the window lets through while one runs: only its Cancel acts, and a
// close waits for the run to close its output.
#include "designer/window/designerrunhost.h"
#include "designer/window/frmcustomreport.h"
#include "designer/window/progresspanel.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <utility>
#include <vector>

namespace designer {

namespace {

// Switches every menu command but Exit off for as long as it lives, so that
// neither the menus nor their shortcut keys reach the layout during a run.
// Each command comes back as it was.
class MenuCommandsOff {
public:
    explicit MenuCommandsOff(const frmCustomReport &window)
    {
        for (QMenu *menu : window.Main)
            for (QAction *action : menu->actions()) {
                if (action == window.File[FileExit])
                    continue;
                m_was.emplace_back(action, action->isEnabled());
                action->setEnabled(false);
            }
    }
    ~MenuCommandsOff()
    {
        for (const auto &[action, enabled] : m_was)
            if (action)
                action->setEnabled(enabled);
    }
    MenuCommandsOff(const MenuCommandsOff &) = delete;
    MenuCommandsOff &operator=(const MenuCommandsOff &) = delete;

private:
    std::vector<std::pair<QPointer<QAction>, bool>> m_was;
};

bool isOrHolds(const QWidget *outer, const QWidget *widget)
{
    return widget == outer || outer->isAncestorOf(widget);
}

} // namespace

void frmCustomReport::wireReportRun()
{
    m_run = std::make_shared<CustomReportRun>(*this);
    File[FileProcessReport]->setEnabled(true);
}

bool frmCustomReport::reportRunning() const
{
    return m_run && m_run->running();
}

void frmCustomReport::ProcessReport(const QString &Flag)
{
    // One run at a time: a second one would write through the first one's
    // output and leave it to a writer that is gone.
    if (reportRunning())
        return;
    {
        const MenuCommandsOff commandsOff(*this);
        m_run->ProcessReport(Flag);
    }
    closeAskedDuringRun();
}

report::ReportEngine &frmCustomReport::reportEngine()
{
    return m_run->engine();
}

void frmCustomReport::requestReportCancel()
{
    m_run->requestCancel();
}

// The run still works through the window; it is cancelled, and the window
// goes once the run has closed its output. The first request decides how.
void frmCustomReport::closeAfterRun(AfterRun how)
{
    if (m_afterRun == AfterRun::Stay)
        m_afterRun = how;
    requestReportCancel();
}

void frmCustomReport::closeAskedDuringRun()
{
    const AfterRun asked = std::exchange(m_afterRun, AfterRun::Stay);
    if (asked == AfterRun::Exit)
        exitToStartForm();
    else if (asked == AfterRun::Close)
        close();
}

// The mouse and the keys reach only the progress panel and the menu bar,
// where everything but Exit is off; Esc, which cancels, is taken anywhere.
bool frmCustomReport::refusedDuringRun(QObject *watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape)
            return false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    return !isOrHolds(Picture1, widget) && !isOrHolds(menuBar(), widget);
}

} // namespace designer
