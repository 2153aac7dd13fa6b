#pragma once

#include "XmlReader.h"

/** How large and busy a file from outside the program may be before ParsedXmlFile refuses it:
    far beyond any real file, and low enough that no file makes the program slow or large. */
struct XmlLimits
{
    /** Largest file accepted, in bytes: a real setup takes 5 to 7 KB per slice, so one of
        20000 slices stays below it. */
    static constexpr juce::int64 maxFileSize = 128 * 1024 * 1024;

    /** Most elements and attributes accepted, which bound the memory of the parsed tree (64 and
        40 bytes each). Real files take 55 bytes or more per element and have about 2.5 attributes
        to each, so none below maxFileSize reaches them; a file of tiny elements would need ten
        times the memory of its bytes. Counted on the bytes, where every "<" that opens no end
        tag counts as an element and every "=" as an attribute. */
    static constexpr size_t maxElements = 3'000'000;
    static constexpr size_t maxAttributes = 8'000'000;

    /** Deepest element nesting accepted, as for the framework's parser. */
    static constexpr int maxDepth = XmlReader::maxDepth;
};
