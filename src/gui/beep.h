#pragma once
// The system beep, behind a hook so that tests can count beeps in silence.
#include <functional>

namespace gui {

void Beep();

// Replaces what Beep does; an empty hook restores QApplication::beep.
// Returns the previous hook.
std::function<void()> setBeepHook(std::function<void()> hook);

// Counts the beeps, silently, while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter &) = delete;
    BeepCounter &operator=(const BeepCounter &) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    std::function<void()> m_previous;
};

} // namespace gui
