#pragma once

#include "core/Disk.h"

#include <condition_variable>
#include <mutex>
#include <optional>

/** The file system, or one that fills up or refuses to create files, as the test sets it. It
    writes the real files, so that what a full disk leaves behind can be seen. Safe to use from
    any thread.
*/
class ScriptedDisk : public Disk
{
public:
    std::unique_ptr<Writing> create (const juce::File& file, juce::Result& result) override;

    /** From now on it takes this many more bytes in all and then reports a full disk; without
        a number it takes any amount again. */
    void setFreeBytes (std::optional<juce::int64> bytes);

    /** Files cannot be created in this folder, as on a read-only one. */
    void setReadOnly (const juce::File& folder, bool readOnly);

    /** The number of files created so far. */
    int getNumCreated() const;

    /** While held, creating a file waits until it is released, as on a slow disk. */
    void setHeld (bool held);

    /** Returns once a file is being created while the disk is held. */
    void waitUntilSomeoneWaits();

private:
    class LimitedWriting;

    /** Takes up to `wanted` bytes of the free space; the number it may write. */
    size_t take (size_t wanted);

    mutable std::mutex lock;
    std::optional<juce::int64> freeBytes;
    juce::Array<juce::File> readOnlyFolders;
    int numCreated = 0;
    bool held = false;
    int numWaiting = 0;
    std::condition_variable heldChanged;
};
