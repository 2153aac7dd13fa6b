#pragma once

#include "XmlRefusal.h"

#include <juce_core/juce_core.h>

#include <optional>

/** Checks on the bytes of a file from outside the program before they are parsed, in one pass
    that costs little beside the parse, so that an absurd file is refused before a tree of it
    takes any memory. The pass may follow the reading of the file, while its bytes are at hand.
*/
class XmlPrescan
{
public:
    /** Reads on through the bytes up to those available so far: call it again as more arrive,
        and once with complete true when all have, then followed by a zero byte. Judges the
        bytes as the framework judges UTF-8, and takes note of the markup. */
    void scan (const char* bytes, size_t available, bool complete);

    /** False when the bytes are not UTF-8 as the framework judges it. */
    bool isUtf8() const noexcept { return utf8; }

    bool hasNonAscii() const noexcept { return nonAscii; }

    /** True when any "&" may start a reference to decode. */
    bool hasAmpersand() const noexcept { return ampersand; }

    /** Up to the first zero byte, where the framework's text ends. */
    size_t getTextLength() const noexcept { return position; }

    /** Finds the document element as the framework's parser finds it in the text, which is
        followed by a zero byte, and points documentElement at its "<". Refuses text where that
        parser finds no element or where a processing instruction follows its start, and more
        elements or attributes than XmlLimits allows, counting every "<" that opens no end tag
        and every "=". */
    XmlRefusal checkMarkup (const char* text, const char*& documentElement) const;

    /** Whether the framework's parser takes the character into a name. */
    static bool isNameCharacter (juce::juce_wchar c);

private:
    struct Block;

    void addBlock (const Block& block, const char* bytes);
    void addByte (const char* bytes);

    size_t position = 0, elements = 0, attributes = 0;
    bool finished = false, utf8 = true, nonAscii = false, ampersand = false, declaration = false;

    // Where the last "<?" starts; none before the text's start.
    std::optional<size_t> lastInstruction;
};
