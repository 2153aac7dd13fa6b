#pragma once

#include <juce_core/juce_core.h>

/** Where the program's files are written: the file system, or in tests a disk that fills up or
    refuses to write.
*/
class Disk
{
public:
    virtual ~Disk() = default;

    /** One new file being written. */
    class Writing
    {
    public:
        virtual ~Writing() = default;

        /** Appends the bytes; fails, with the system's reason, unless every byte was taken. */
        virtual juce::Result write (const void* data, size_t size) = 0;

        /** Closes the file, waiting until the bytes are on the disk when asked to; fails when
            the system reports an error on the way. */
        virtual juce::Result finish (bool waitForDisk) = 0;
    };

    /** Creates the file, empty, for writing; nothing, with the reason in the result, when it
        cannot be made. */
    virtual std::unique_ptr<Writing> create (const juce::File& file, juce::Result& result) = 0;

    /** The file system of the machine. */
    static Disk& getFileSystem();
};
