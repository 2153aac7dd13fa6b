#pragma once

#include <juce_core/juce_core.h>

/** Overwrites the file with one input in place, cheaper than the framework's safe replacement
    through a temporary file. */
inline void writeInput (const juce::File& file, const uint8_t* data, size_t size)
{
    juce::FileOutputStream out (file);
    out.setPosition (0);
    out.truncate();
    out.write (data, size);
}
