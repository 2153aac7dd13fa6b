/*
 * Serializes an element to text in memory, then hands the bytes to AtomicFile to replace the file.
 */
#include "XmlWriter.h"

juce::Result XmlWriter::write (Disk& disk, const juce::XmlElement& element, const juce::File& file,
                               AtomicFile::Durability durability)
{
    juce::MemoryOutputStream text;
    element.writeTo (text);
    return AtomicFile::replace (disk, file, text.getData(), text.getDataSize(), durability);
}
