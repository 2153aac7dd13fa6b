#pragma once

#include <juce_core/juce_core.h>

/** The wall clock, for the few things that depend on how much time has passed. The program
    reads the system's clock; tests install one they move by hand.
*/
class Clock
{
public:
    virtual ~Clock() = default;

    /** Milliseconds since 1970-01-01 UTC. */
    virtual juce::int64 getMillisecondsNow() = 0;

    static Clock& getCurrent();

    /** Replaces the system's clock, for tests; nullptr goes back to it. */
    static void setCurrent (Clock* clock);
};
