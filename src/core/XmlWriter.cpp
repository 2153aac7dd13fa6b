#include "XmlWriter.h"

bool XmlWriter::write (const juce::XmlElement& element, const juce::File& file, Durability durability)
{
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk())
            return false;

        element.writeTo (out);

        if (durability == Durability::waitForDisk)
            out.flush(); // writes the text through to the disk

        if (out.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}
