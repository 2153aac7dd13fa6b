#pragma once

#include <juce_core/juce_core.h>

/** A double written as the framework writes a var holding one, byte for byte, without the
    stream the framework formats it through: saving a setup of thousands of slices writes
    hundreds of thousands of them.
*/
class DoubleText
{
public:
    /** Room enough for any text written. */
    static constexpr size_t maximumLength = 32;

    /** Writes the text at the start of the buffer, which holds maximumLength characters, and
        returns the end of it. */
    static char* write (double value, char* buffer);

private:
    static char* shorten (char* start, char* end);
};
