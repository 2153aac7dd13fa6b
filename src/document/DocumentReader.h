#pragma once

#include "core/IDs.h"

/** Reads document files: XML whose root is "Torvek", of a version this program can read. */
class DocumentReader
{
public:
    enum class Problem
    {
        none,
        notXml,      /**< missing, unreadable, or not XML this program can read */
        notDocument, /**< XML, but not a document of this program */
        tooOld       /**< a document of a version before the oldest readable one */
    };

    struct Result
    {
        /** The document's tree; invalid unless there was no problem. */
        juce::ValueTree document;
        Problem problem = Problem::none;
    };

    static Result read (const juce::File& file);

    /** True when each of the first three numbers of the version reaches the oldest readable
        version's. */
    static bool isReadableVersion (const juce::String& version);

    /** Whether the document holds a sequence, that is anything the user made. */
    static bool holdsSequence (const juce::ValueTree& document);

    /** The oldest version of a document this program reads. */
    static constexpr const char* oldestReadableVersion = "3.0.0";
};
