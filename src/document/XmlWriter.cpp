/*
 * Writes an XML element to a file through a hidden temporary file beside it, and replaces the file
 * only when writing and flushing succeeded.
 */
#include "XmlWriter.h"

bool XmlWriter::write (const juce::XmlElement& element, const juce::File& file)
{
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk())
            return false;

        element.writeTo (out);
        out.flush(); // also makes the text durable before the rename

        if (out.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}
