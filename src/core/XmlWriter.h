#pragma once

#include "AtomicFile.h"

/** Writes the program's small XML files: the preferences and the achievement store.

    The text is the framework's default format (XML declaration, two-space indentation,
    attribute lists wrapped at 60 characters, CR LF line ends), which the playback plugin reads.
    A file is replaced whole or not at all (see AtomicFile).
*/
class XmlWriter
{
public:
    /** The reason when the file could not be replaced; it then keeps its previous contents. */
    static juce::Result write (Disk& disk, const juce::XmlElement& element, const juce::File& file,
                               AtomicFile::Durability durability = AtomicFile::Durability::waitForDisk);
};
