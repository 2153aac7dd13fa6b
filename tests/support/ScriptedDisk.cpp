/*
 * create waits while the disk is held, refuses folders marked read-only, and wraps the real file
 * system's writing in LimitedWriting. Its writes draw on the shared free-byte budget through take.
 * One mutex guards all state, and heldChanged wakes both creators waiting for release and callers
 * of waitUntilSomeoneWaits.
 */
#include "ScriptedDisk.h"

class ScriptedDisk::LimitedWriting : public Disk::Writing
{
public:
    LimitedWriting (ScriptedDisk& diskToUse, std::unique_ptr<Writing> realWriting)
        : disk (diskToUse), real (std::move (realWriting))
    {
    }

    juce::Result write (const void* data, size_t size) override
    {
        // Only the part that fits goes to the real writer, so a full disk leaves a truncated file:
        // with 10 bytes free, a 25-byte write stores 10 and then fails.
        const auto fits = disk.take (size);
        const auto result = real->write (data, fits);

        if (result.failed())
            return result;

        return fits == size ? juce::Result::ok() : juce::Result::fail ("No space left on device");
    }

    juce::Result finish (bool waitForDisk) override { return real->finish (waitForDisk); }

private:
    ScriptedDisk& disk;
    std::unique_ptr<Writing> real;
};

std::unique_ptr<Disk::Writing> ScriptedDisk::create (const juce::File& file, juce::Result& result)
{
    {
        std::unique_lock<std::mutex> guard (lock);
        ++numWaiting;
        // Notifies before waiting so that waitUntilSomeoneWaits can see numWaiting rise.
        heldChanged.notify_all();
        heldChanged.wait (guard, [this] { return ! held; });
        --numWaiting;

        // Checked only after release, and against the direct parent folder only, so files in its
        // subfolders can still be created.
        if (readOnlyFolders.contains (file.getParentDirectory()))
        {
            result = juce::Result::fail ("Read-only file system");
            return nullptr;
        }

        // Counts refused files never, but counts files whose real creation then fails.
        ++numCreated;
    }

    // The real creation runs outside the lock, so a slow file system does not block other threads
    // using the disk.
    auto real = Disk::getFileSystem().create (file, result);
    return real != nullptr ? std::make_unique<LimitedWriting> (*this, std::move (real)) : nullptr;
}

size_t ScriptedDisk::take (size_t wanted)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (! freeBytes.has_value())
        return wanted;

    // The result is clamped to between 0 and the remaining budget, so a budget of zero or below
    // gives 0.
    const auto fits = (size_t) juce::jlimit<juce::int64> (0, (juce::int64) wanted, *freeBytes);
    *freeBytes -= (juce::int64) fits;
    return fits;
}

void ScriptedDisk::setFreeBytes (std::optional<juce::int64> bytes)
{
    const std::lock_guard<std::mutex> guard (lock);
    freeBytes = bytes;
}

void ScriptedDisk::setReadOnly (const juce::File& folder, bool readOnly)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (readOnly)
        readOnlyFolders.addIfNotAlreadyThere (folder);
    else
        readOnlyFolders.removeFirstMatchingValue (folder);
}

int ScriptedDisk::getNumCreated() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return numCreated;
}

void ScriptedDisk::setHeld (bool shouldBeHeld)
{
    const std::lock_guard<std::mutex> guard (lock);
    held = shouldBeHeld;
    heldChanged.notify_all();
}

void ScriptedDisk::waitUntilSomeoneWaits()
{
    std::unique_lock<std::mutex> guard (lock);
    heldChanged.wait (guard, [this] { return held && numWaiting > 0; });
}
