/*
 * One worker thread sleeps until a read waits, leftovers are queued or the reader stops. It runs
 * the read outside the lock, stores the result under that read's number and triggers an async
 * update, and the message thread delivers the result only when no newer read was handed over
 * since.
 */
#include "BackgroundReader.h"

BackgroundReader::BackgroundReader() : juce::Thread ("Background reader")
{
    startThread();
}

BackgroundReader::~BackgroundReader()
{
    {
        const std::scoped_lock locked (lock);
        stopping = true;
        // A read still waiting is dropped, so it never starts.
        waiting.reset();
    }

    changed.notify_all();
    // Waits with no time limit for a read under way, then cancels the pending update so that its
    // result is never delivered.
    stopThread (-1);
    cancelPendingUpdate();
}

void BackgroundReader::read (Read readToRun)
{
    {
        const std::scoped_lock locked (lock);
        waiting = std::move (readToRun);
        // If read 1 is running when read 2 arrives, newestRead becomes 2 and read 1's result is
        // dropped on delivery.
        waitingRead = ++newestRead;
    }

    changed.notify_all();
}

void BackgroundReader::releaseLater (std::shared_ptr<void> leftover)
{
    {
        const std::scoped_lock locked (lock);
        leftovers.push_back (std::move (leftover));
    }

    changed.notify_all();
}

void BackgroundReader::waitUntilIdle()
{
    {
        std::unique_lock locked (lock);
        changed.wait (locked, [this] { return ! waiting.has_value() && ! busy; });
    }

    // A result whose async update is still pending is delivered here at once.
    handleUpdateNowIfNeeded();
}

void BackgroundReader::run()
{
    for (;;)
    {
        Read next;
        int number = 0;
        std::vector<std::shared_ptr<void>> released;

        {
            std::unique_lock locked (lock);
            changed.wait (locked, [this] { return waiting.has_value() || ! leftovers.empty() || stopping; });

            if (stopping)
                return;

            // Leftovers move to a local list and are destroyed at the end of this pass, outside
            // the lock.
            std::swap (released, leftovers);

            if (! waiting.has_value())
                continue;

            next = std::move (*waiting);
            number = waitingRead;
            waiting.reset();
            busy = true;
        }

        auto delivery = next();

        {
            const std::scoped_lock locked (lock);
            finished = std::make_pair (number, std::move (delivery));
            busy = false;

            // Triggered before the read counts as done, so that a wait for it can deliver it.
            triggerAsyncUpdate();
        }

        changed.notify_all();
    }
}

void BackgroundReader::handleAsyncUpdate()
{
    std::optional<std::pair<int, Delivery>> delivered;

    {
        const std::scoped_lock locked (lock);
        std::swap (delivered, finished);

        if (delivered.has_value() && delivered->first != newestRead)
            delivered.reset();
    }

    if (delivered.has_value() && delivered->second != nullptr)
        delivered->second();
}
