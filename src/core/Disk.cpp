/*
 * FileSystem makes a FileWriting over a juce::FileOutputStream for each file. Its write and finish
 * turn the stream's status into a juce::Result, and describeFailure names the disk as full when
 * the stream reports no error of its own. getFileSystem hands every caller the same instance.
 */
#include "Disk.h"

namespace
{
    juce::Result describeFailure (const juce::FileOutputStream& stream, const juce::String& whatFailed)
    {
        // A short write leaves no error behind in the stream: the disk most often is full.
        const auto status = stream.getStatus();
        // For example, a short write with a clean status gives "Not every byte could be written:
        // the disk is full".
        return juce::Result::fail (whatFailed + ": "
                                   + (status.failed() ? status.getErrorMessage() : juce::String ("the disk is full")));
    }

    struct FileWriting : public Disk::Writing
    {
        explicit FileWriting (const juce::File& file) : stream (file) {}

        juce::Result write (const void* data, size_t size) override
        {
            // A false return and a failed status each count as a failure.
            if (! stream.write (data, size) || stream.getStatus().failed())
                return describeFailure (stream, "Not every byte could be written");

            return juce::Result::ok();
        }

        juce::Result finish (bool waitForDisk) override
        {
            // Flushing also writes out what the stream still buffers, which closing would do
            // without telling whether it worked.
            if (waitForDisk)
                stream.flush();

            // Without waitForDisk, only errors already in the status are reported here.
            if (stream.getStatus().failed())
                return describeFailure (stream, "The file could not be completed");

            return juce::Result::ok();
        }

        juce::FileOutputStream stream;
    };

    struct FileSystem : public Disk
    {
        std::unique_ptr<Writing> create (const juce::File& file, juce::Result& result) override
        {
            auto writing = std::make_unique<FileWriting> (file);

            if (writing->stream.failedToOpen())
            {
                result = juce::Result::fail ("The file could not be created: "
                                             + writing->stream.getStatus().getErrorMessage());
                return nullptr;
            }

            result = juce::Result::ok();
            return writing;
        }
    };
}

Disk& Disk::getFileSystem()
{
    // Built on first use, with thread-safe initialisation, and shared by all callers.
    static FileSystem fileSystem;
    return fileSystem;
}
