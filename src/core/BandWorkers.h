#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Spreads the bands of a piece of work over all cores: the calling thread and helper threads
    of its own, which wait between pieces of work.
*/
class BandWorkers
{
public:
    /** Helpers for all cores but the caller's, and at least one. */
    BandWorkers();

    /** The number of threads that take bands, the caller's included. */
    int getNumThreads() const noexcept { return helpers.getNumThreads() + 1; }

    /** How many bands a piece of work is best split into: enough that a thread done early
        finds more to do, and few enough that what each band adds to the work stays small. */
    int getNumBands() const noexcept { return getNumThreads() * bandsPerThread; }

    /** Calls the work once for every band from 0 to numBands - 1, on the calling thread and the
        helpers at once, and returns when every call has returned. Once shouldStop returns
        true, no further band is begun. */
    void run (int numBands, const std::function<void (int band)>& work, const std::function<bool()>& shouldStop);

private:
    class Helper;

    static constexpr int bandsPerThread = 4;

    juce::ThreadPool helpers;

    JUCE_DECLARE_NON_COPYABLE (BandWorkers)
};
