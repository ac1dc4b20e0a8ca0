/*
 * Checks that gui::BeepCounter takes over the beep hook while it lives and gives back the previous
 * one when destroyed.
 */
#include "gui/beep.h"

#include <gtest/gtest.h>

namespace {

TEST(Beep, CounterCountsWhileAliveAndRestoresTheHook)
{
    int outerBeeps = 0;
    auto previous = gui::setBeepHook([&] { ++outerBeeps; });
    {
        gui::BeepCounter counter;
        gui::Beep();
        gui::Beep();
        EXPECT_EQ(counter.count(), 2);
    }
    gui::Beep();
    EXPECT_EQ(outerBeeps, 1);
    gui::setBeepHook(previous);
}

} // namespace
