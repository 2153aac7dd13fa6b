#pragma once

#include "XmlLimits.h"
#include "XmlPrescan.h"
#include "XmlRefusal.h"

#include <juce_core/juce_core.h>
#include <pugixml.hpp>

/** A file from outside the program parsed once into a tree, or refused with the reason.

    The file's bytes are read as the framework reads a file's text: UTF-16 with a byte order mark
    is converted, a UTF-8 byte order mark skipped, and the text ends at its first zero byte. The
    guards of XmlReader apply, within XmlLimits; those that bound the memory a file may take are
    checked on the bytes as they are read, before any tree is built. The tree is parsed in place
    inside the file's buffer, without pugixml's own decoding: attribute values are decoded the
    framework's way once parsed, and text when XmlNodeView reads it.
*/
class ParsedXmlFile
{
public:
    /** Whether the text between elements is kept, for readers of element text, or dropped. */
    enum class Text
    {
        dropped,
        kept
    };

    ParsedXmlFile (const juce::File& file, Text text);

    XmlRefusal getRefusal() const noexcept { return refusal; }

    /** The document element; an empty node when the file was refused. */
    pugi::xml_node getRoot() const;

private:
    // Where the text starts: past a UTF-8 byte order mark, or after a conversion from UTF-16.
    struct Encoding
    {
        bool isUtf16;
        size_t textStart;
    };

    XmlRefusal parse (const juce::File& file, Text text);
    XmlRefusal readText (const juce::File& file, XmlPrescan& prescan, char*& text, size_t& size);
    static Encoding getEncoding (const char* bytes, size_t numBytes);

    // Small enough that a part read is still at hand when it is prescanned.
    static constexpr size_t readSize = 256 * 1024;

    juce::HeapBlock<char> buffer;
    pugi::xml_document document;
    XmlRefusal refusal = XmlRefusal::none;

    JUCE_DECLARE_NON_COPYABLE (ParsedXmlFile)
};
