#pragma once

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <mutex>
#include <optional>

/** Reads on a thread of its own, so that the message thread never waits for a file, and hands
    each result to the message thread.

    Only the newest read matters: one handed over while another waits for its turn takes that
    one's place, and the result of a read that a newer one followed is dropped, even when it
    was already under way.
*/
class BackgroundReader : private juce::Thread,
                         private juce::AsyncUpdater
{
public:
    /** What runs on the message thread with the result of a read. */
    using Delivery = std::function<void()>;

    /** Runs on the reader's thread and returns the delivery of its result. */
    using Read = std::function<Delivery()>;

    BackgroundReader();

    /** Waits for the read under way; no result is delivered any more. */
    ~BackgroundReader() override;

    /** Hands a read over. Message thread only. */
    void read (Read read);

    /** Returns once no read waits or runs, after delivering the newest result. Message thread
        only. */
    void waitUntilIdle();

    /** Destroys what it is given on the reader's thread, where freeing a large structure costs
        the message thread nothing. Nothing else may use it any more. */
    template <typename Leftover>
    void release (Leftover leftover)
    {
        releaseLater (std::make_shared<Leftover> (std::move (leftover)));
    }

private:
    void releaseLater (std::shared_ptr<void> leftover);
    void run() override;
    void handleAsyncUpdate() override;

    std::mutex lock;
    std::condition_variable changed;
    std::optional<Read> waiting;
    bool busy = false, stopping = false;

    // Reads are numbered as they are handed over; a result is delivered only when its read is
    // still the newest.
    int newestRead = 0, waitingRead = 0;
    std::optional<std::pair<int, Delivery>> finished;
    std::vector<std::shared_ptr<void>> leftovers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackgroundReader)
};
