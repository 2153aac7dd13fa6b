#pragma once

#include "core/Clock.h"

/** A clock that only moves when told to, installed while it exists. */
class ManualClock : public Clock
{
public:
    ManualClock() { Clock::setCurrent (this); }
    ~ManualClock() override { Clock::setCurrent (nullptr); }

    juce::int64 getMillisecondsNow() override { return now; }

    void advance (juce::int64 milliseconds) { now += milliseconds; }

    juce::int64 now = 1600000000000;
};
