#pragma once

#include <juce_core/juce_core.h>

/** The numbers that shuffle the steps of a random pattern.

    A linear congruential generator that is never seeded: a new source starts from the same
    state, so every run of the program shuffles through the same sequence of orders.
*/
class PatternRandom
{
public:
    PatternRandom() = default;

    /** The next number, from 0 to 32767. */
    int nextInt() noexcept;

    /** The calling thread's own source, created at its first use. */
    static PatternRandom& getForThisThread() noexcept;

private:
    juce::uint32 state = 1;
};
