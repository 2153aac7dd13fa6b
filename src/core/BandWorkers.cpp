/*
 * Each helper job and the calling thread run the same loop, taking band numbers from one shared
 * atomic counter until none are left or shouldStop returns true. run then waits for every helper,
 * which also keeps alive the loop that each Helper refers to.
 */
#include "BandWorkers.h"

#include <atomic>

class BandWorkers::Helper : public juce::ThreadPoolJob
{
public:
    explicit Helper (const std::function<void()>& workToDo) : ThreadPoolJob ("Band helper"), work (workToDo) {}

    JobStatus runJob() override
    {
        work();
        return jobHasFinished;
    }

private:
    const std::function<void()>& work;
};

BandWorkers::BandWorkers() : helpers (juce::jmax (1, juce::SystemStats::getNumCpus() - 1)) {}

void BandWorkers::run (int numBands, const std::function<void (int)>& work, const std::function<bool()>& shouldStop)
{
    // A single band is not worth waking a helper for.
    if (numBands == 1)
    {
        if (! shouldStop())
            work (0);

        return;
    }

    std::atomic<int> nextBand { 0 };

    const std::function<void()> takeBands = [&]
    {
        // Each increment hands a band to one thread only; with 3 bands, the thread that draws 3
        // stops.
        for (auto band = nextBand++; band < numBands && ! shouldStop(); band = nextBand++)
            work (band);
    };

    std::vector<std::unique_ptr<Helper>> started;

    for (int n = 0; n < helpers.getNumThreads(); ++n)
    {
        started.push_back (std::make_unique<Helper> (takeBands));
        // false: the pool does not delete the job, which started owns.
        helpers.addJob (started.back().get(), false);
    }

    takeBands();

    for (const auto& helper : started)
        helpers.waitForJobToFinish (helper.get(), -1);
}
