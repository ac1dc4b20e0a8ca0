/*
 * Sends each beep to a replaceable function, or to Qt when none is set. BeepCounter puts the
 * previous hook back when destroyed, so nested counters must end in reverse order of their
 * creation.
 */
#include "gui/beep.h"

#include <QApplication>
#include <utility>

namespace gui {
namespace {

std::function<void()> &hook()
{
    static std::function<void()> current;
    return current;
}

} // namespace

void Beep()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

std::function<void()> setBeepHook(std::function<void()> replacement)
{
    return std::exchange(hook(), std::move(replacement));
}

BeepCounter::BeepCounter() : m_previous(setBeepHook([this] { ++m_count; })) {}

BeepCounter::~BeepCounter()
{
    setBeepHook(std::move(m_previous));
}

} // namespace gui
