/*
 * Jobs go from the message thread into the single waiting slot; the thread's run loop takes each
 * one, writes its targets through AtomicFile::replace and queues the outcome in finished, which
 * handleAsyncUpdate later passes to onWritten on the message thread. The mutex guards every shared
 * field, and changed is notified after each change, waking both the writer and waitUntilIdle.
 */
#include "BackgroundWriter.h"

BackgroundWriter::BackgroundWriter (Disk& diskToUse) : juce::Thread ("Background writer"), disk (diskToUse)
{
    startThread();
}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::scoped_lock locked (lock);
        // Set under the lock so that the writer cannot miss it between testing its condition and
        // waiting; run still writes a waiting job before it returns.
        stopping = true;
    }

    changed.notify_all();
    stopThread (-1);
    cancelPendingUpdate();
}

void BackgroundWriter::write (Job job)
{
    {
        const std::scoped_lock locked (lock);
        // A job not yet taken is replaced here and never gets an outcome.
        waiting = std::move (job);
    }

    changed.notify_all();
}

void BackgroundWriter::waitUntilIdle()
{
    {
        std::unique_lock locked (lock);
        changed.wait (locked, [this] { return ! waiting.has_value() && ! busy; });
    }

    handleUpdateNowIfNeeded();
}

void BackgroundWriter::run()
{
    for (;;)
    {
        Job job;

        {
            std::unique_lock locked (lock);
            changed.wait (locked, [this] { return waiting.has_value() || stopping; });

            // Only once nothing is left to write.
            if (! waiting.has_value())
                return;

            job = std::move (*waiting);
            waiting.reset();
            // Set in the same locked step that empties the slot, so waitUntilIdle never sees both
            // clear while a job is being written.
            busy = true;
        }

        // Written outside the lock, so write can hand over the next job meanwhile.
        auto outcome = writeJob (job);

        {
            const std::scoped_lock locked (lock);
            finished.push_back (std::move (outcome));
            busy = false;

            // Triggered before the job counts as done, so that a wait for it can deliver it.
            triggerAsyncUpdate();
        }

        changed.notify_all();
    }
}

BackgroundWriter::Outcome BackgroundWriter::writeJob (const Job& job)
{
    Outcome outcome { job.number, {} };

    for (const auto& target : job.targets)
    {
        joined.clear();

        for (const auto& piece : target.text)
            joined += *piece;

        outcome.files.push_back (
            { target.file, AtomicFile::replace (disk, target.file, joined.data(), joined.size(), target.durability) });
    }

    return outcome;
}

void BackgroundWriter::handleAsyncUpdate()
{
    std::vector<Outcome> delivered;

    {
        const std::scoped_lock locked (lock);
        // The callbacks run after the lock is released, so onWritten may call write without a
        // deadlock.
        std::swap (delivered, finished);
    }

    for (const auto& outcome : delivered)
        if (onWritten != nullptr)
            onWritten (outcome);
}
