/*
 * The system clock is a static default; setCurrent swaps the pointer that getCurrent reads, and
 * nullptr restores the default.
 */
#include "Clock.h"

namespace
{
    struct SystemClock : public Clock
    {
        juce::int64 getMillisecondsNow() override { return juce::Time::currentTimeMillis(); }
    };

    SystemClock systemClock;
    Clock* currentClock = &systemClock;
}

Clock& Clock::getCurrent()
{
    return *currentClock;
}

void Clock::setCurrent (Clock* clock)
{
    currentClock = clock != nullptr ? clock : &systemClock;
}
