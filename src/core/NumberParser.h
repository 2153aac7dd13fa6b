#pragma once

#include <juce_core/juce_core.h>

/** Numbers and flags read from text that comes from outside the program: the host's setup,
    the stage show and document files.

    The conversions follow the framework's decimal conventions, but a number that cannot be
    held by its type counts as text without a number and gives 0, so that an absurd value in
    a file never reaches the geometry or overflows on the way.
*/
class NumberParser
{
public:
    /** Leading blanks are skipped, then an optional sign and the digits are read; anything
        after them is ignored. Text without digits, or a number out of range, gives 0. */
    static juce::int64 parseInt64 (juce::StringRef text);

    /** As parseInt64, for the range of an int. */
    static int parseInt (juce::StringRef text);

    /** The framework's decimal parser, stored as float; text that gives no finite float gives 0. */
    static float parseFloat (juce::StringRef text);

    /** The value as a float, or 0 when it is not finite or lies beyond the float range. */
    static float toFloat (double value);

    /** Conversions of a tree property, which holds typed values when built in memory and
        text when loaded from a file. A boolean text is true when it is a non-zero integer,
        "true" or "yes". */
    static juce::int64 toInt64 (const juce::var& value);
    static bool toBool (const juce::var& value);
    static float toFloat (const juce::var& value);
};
