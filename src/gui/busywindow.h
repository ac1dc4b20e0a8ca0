#pragma once
// A window that waits on a long task of its own, such as reading a large
// file, and lets the events of the program through meanwhile: it repaints,
// moves and answers to the eye, yet none of its commands can start.
#include <QPointer>
#include <QWidget>

namespace gui {

class BusyWindow {
public:
    explicit BusyWindow(QWidget &window) : m_window(&window) {}
    ~BusyWindow();
    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

    // Handles the waiting events. The first call disables the window and
    // shows the hourglass, so a task too short to yield changes nothing.
    void yieldToEvents();

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus; // the window's focus widget, given it back after
    int m_pointer = 0;         // the mouse pointer before, put back after
    bool m_busy = false;
};

} // namespace gui
