/*
 * Wraps each writing of another disk so that a shared stop flag can end it: create refuses to
 * start once the flag is set, write passes the bytes on in pieces and checks the flag before each,
 * and finish lets the real writing finish before reporting the stop.
 */
#include "StoppableDisk.h"

namespace
{
    // With pieces of 1 MB, a 10 MB write checks the flag ten times, so a stop takes effect within
    // one piece.
    constexpr size_t pieceSize = 1 << 20;

    juce::Result stoppedResult()
    {
        return juce::Result::fail ("The write was stopped");
    }
}

class StoppableDisk::StoppableWriting : public Disk::Writing
{
public:
    StoppableWriting (std::unique_ptr<Writing> realWriting, const std::atomic<bool>& stoppedFlag)
        : real (std::move (realWriting)), stopped (stoppedFlag)
    {
    }

    juce::Result write (const void* data, size_t size) override
    {
        for (size_t done = 0; done < size; done += pieceSize)
        {
            if (stopped)
                return stoppedResult();

            const auto piece = juce::jmin (pieceSize, size - done);

            if (const auto written = real->write (static_cast<const char*> (data) + done, piece); written.failed())
                return written;
        }

        return juce::Result::ok();
    }

    juce::Result finish (bool waitForDisk) override
    {
        const auto finished = real->finish (waitForDisk);
        // The real writing always finishes, so it can clean up; its own failure is returned
        // unchanged, and only a successful finish turns into the stopped result when the flag is
        // set.
        return finished.wasOk() && stopped ? stoppedResult() : finished;
    }

private:
    std::unique_ptr<Writing> real;
    const std::atomic<bool>& stopped;
};

StoppableDisk::StoppableDisk (Disk& diskToUse, const std::atomic<bool>& stoppedFlag)
    : disk (diskToUse), stopped (stoppedFlag)
{
}

std::unique_ptr<Disk::Writing> StoppableDisk::create (const juce::File& file, juce::Result& result)
{
    // A stop before creation asks the real disk for nothing.
    if (stopped)
    {
        result = stoppedResult();
        return nullptr;
    }

    auto real = disk.create (file, result);
    return real != nullptr ? std::make_unique<StoppableWriting> (std::move (real), stopped) : nullptr;
}
