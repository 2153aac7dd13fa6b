/*
 * Writes new bytes to a hidden temporary file beside the target, checks that all of them arrived,
 * and only then moves that file into the target's place; the helpers below recognise, by name
 * alone, temporary files that such writes left behind.
 */
#include "AtomicFile.h"

namespace
{
    // The framework's temporary files are named "." + the target's name + "_temp" + a
    // hexadecimal number + the target's extension.
    const juce::String temporaryMark ("_temp");

    juce::Result writeWhole (Disk& disk, const juce::File& file, const void* data, size_t size, bool waitForDisk)
    {
        auto result = juce::Result::ok();
        auto writing = disk.create (file, result);

        // When no writer could be made, the result that create filled in carries the reason.
        if (writing == nullptr)
            return result;

        result = writing->write (data, size);

        if (result.wasOk())
            result = writing->finish (waitForDisk);

        // The writer is destroyed before the size is read, so the check sees the file as writing
        // left it.
        writing.reset();

        // A write reported as ok can still fall short: 60 bytes on disk for 100 given fails with
        // "Only 60 of 100 bytes reached the disk".
        if (result.wasOk() && file.getSize() != (juce::int64) size)
            return juce::Result::fail ("Only " + juce::String (file.getSize()) + " of "
                                       + juce::String ((juce::int64) size) + " bytes reached the disk");

        return result;
    }
}

juce::Result AtomicFile::replace (Disk& disk, const juce::File& target, const void* data, size_t size,
                                  Durability durability)
{
    // Removes itself when it does not take the target's place.
    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    const auto written = writeWhole (disk, temporary.getFile(), data, size, durability == Durability::waitForDisk);

    if (written.failed())
        return written;

    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail ("The new version could not take the place of " + target.getFileName());

    return juce::Result::ok();
}

bool AtomicFile::isLeftoverOf (const juce::File& file, const juce::File& target)
{
    const auto prefix = "." + target.getFileNameWithoutExtension() + temporaryMark;
    const auto name = file.getFileNameWithoutExtension();

    if (file.getParentDirectory() != target.getParentDirectory() || file.getFileExtension() != target.getFileExtension()
        || ! name.startsWith (prefix))
        return false;

    const auto number = name.substring (prefix.length());
    // For target doc.xml the prefix is .doc_temp, so .doc_temp3f2a.xml passes, while .doc_temp.xml
    // and .doc_tempX1.xml do not, since the rest must be lowercase hexadecimal digits.
    return number.isNotEmpty() && number.containsOnly ("0123456789abcdef");
}

int AtomicFile::removeLeftovers (const juce::File& target)
{
    int removed = 0;
    const auto pattern = "." + target.getFileNameWithoutExtension() + temporaryMark + "*";

    // The wildcard also matches names that isLeftoverOf refuses, so each file is checked again;
    // only files actually deleted are counted.
    for (const auto& file : target.getParentDirectory().findChildFiles (juce::File::findFiles, false, pattern))
        if (isLeftoverOf (file, target) && file.deleteFile())
            ++removed;

    return removed;
}
