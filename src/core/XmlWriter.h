#pragma once

#include <juce_core/juce_core.h>

/** Writes the program's XML files: documents, preferences and the achievement store.

    The text is the framework's default format (XML declaration, two-space indentation,
    attribute lists wrapped at 60 characters, CR LF line ends), which the playback plugin reads.
    A file is never rewritten in place: the new text goes to a temporary file beside it, which
    then replaces it, so that a crash mid-write leaves the previous version whole.
*/
class XmlWriter
{
public:
    enum class Durability
    {
        /** The text reaches the disk before it replaces the file, so that even a power cut
            leaves one whole version. For the user's work. */
        waitForDisk,

        /** The replacement still happens whole, but the system may write the text later.
            For small files that are rewritten often and can be lost without harm. */
        leaveToSystem
    };

    /** False when the file could not be replaced; it then keeps its previous contents. */
    static bool write (const juce::XmlElement& element, const juce::File& file,
                       Durability durability = Durability::waitForDisk);
};
