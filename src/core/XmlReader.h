#pragma once

#include <juce_core/juce_core.h>

/** Parses XML that comes from outside the program: the host's setup files, the stage show,
    documents, preferences and the achievement store.

    Such files may be anything. Besides what the framework's parser refuses, a file that is
    too large or nested too deeply to be a real one is refused before parsing, because the
    parser and the tree built from it recurse once per level of nesting. So is a file cut off
    before its last end tag (as one caught while it is being written), which the parser would
    otherwise take as ending there, one with a processing instruction after the start of
    its document element, on which the parser can loop forever, and one with a broken
    character reference, on which the parser can read past the end of the text.
*/
class XmlReader
{
public:
    /** The document element of the file, or nullptr when it cannot be read or is not usable XML. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::File& file);

    /** The document element of the text, or nullptr when it is not usable XML or not valid UTF-8. */
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

    /** Deepest element nesting accepted; real files stay far below it. */
    static constexpr int maxDepth = 200;

    /** Largest file accepted, in bytes. */
    static constexpr juce::int64 maxFileSize = 256 * 1024 * 1024;
};
