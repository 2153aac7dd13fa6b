#pragma once

#include "core/Disk.h"

#include <atomic>

/** Writes through another disk, and fails every write once the flag is set: a replacement then
    leaves the old file as it was and removes its temporary file, as after any failed write.

    The bytes go in pieces, so that a large file stops soon after the flag is set.
*/
class StoppableDisk : public Disk
{
public:
    /** Both must outlive the disk. */
    StoppableDisk (Disk& disk, const std::atomic<bool>& stopped);

    std::unique_ptr<Writing> create (const juce::File& file, juce::Result& result) override;

private:
    class StoppableWriting;

    Disk& disk;
    const std::atomic<bool>& stopped;
};
