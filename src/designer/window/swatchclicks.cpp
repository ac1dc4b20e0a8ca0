/*
 * Turns raw mouse events on sixteen frames into numbered callbacks. The constructor installs this
 * object as the event filter of each frame, so the pointers must not be null; eventFilter
 * remembers the index pressed and reports it when the release fits. The events are passed on, not
 * swallowed.
 */
#include "designer/window/swatchclicks.h"

#include <QMouseEvent>

namespace designer {

SwatchClicks::SwatchClicks(const std::array<QFrame *, 16> &swatches,
                           std::function<void(int)> clicked, QObject *parent)
    : QObject(parent), m_swatches(swatches), m_clicked(std::move(clicked))
{
    for (QFrame *swatch : m_swatches)
        swatch->installEventFilter(this);
}

int SwatchClicks::numberOf(QObject *watched) const
{
    for (int i = 0; i < int(m_swatches.size()); ++i)
        if (m_swatches[std::size_t(i)] == watched)
            return i;
    return -1;
}

bool SwatchClicks::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    const int number = numberOf(watched);
    if (type == QEvent::MouseButtonPress) {
        m_pressed = number;
    } else {
        // A release away from the swatch pressed is no click, as with a button.
        const bool inside = number >= 0 && m_swatches[std::size_t(number)]->rect().contains(
                                               mouse->position().toPoint());
        // Qt delivers the release to the frame that took the press, wherever the pointer is by
        // then, so equal numbers alone would not prove a click.
        if (inside && number == m_pressed && m_clicked)
            m_clicked(number);
        m_pressed = -1;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace designer
