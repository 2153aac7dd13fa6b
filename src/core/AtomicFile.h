#pragma once

#include "Disk.h"

/** Puts new contents in the place of a file whole, or not at all.

    The bytes go to a hidden temporary file beside the target first. Only when every one of them
    got there (a short write, a failed flush and a file of the wrong size all count as failure)
    does that file take the target's place; otherwise the target keeps what it had and the
    temporary file is removed. One that a run ending mid-write left behind is known by its name.
*/
class AtomicFile
{
public:
    enum class Durability
    {
        /** The bytes reach the disk before they replace the file, so that even a power cut
            leaves one whole version. For the user's work. */
        waitForDisk,

        /** The replacement still happens whole, but the system may write the bytes later. For
            small files that are rewritten often and can be lost without harm. */
        leaveToSystem
    };

    /** Replaces the target's contents with the bytes; the reason when it could not. */
    static juce::Result replace (Disk& disk, const juce::File& target, const void* data, size_t size,
                                 Durability durability);

    /** Deletes the temporary files that writes of the target left beside it; the number of
        files deleted. */
    static int removeLeftovers (const juce::File& target);

    /** Whether the file is a temporary file of a write of the target. */
    static bool isLeftoverOf (const juce::File& file, const juce::File& target);
};
