#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstdio>

// The entry point that libFuzzer calls with each input.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

/** Overwrites the file with one input. Plain stdio, because the framework's file streams
    sync to disk on closing, which would make fuzzing crawl. */
inline void writeInput (const juce::File& file, const uint8_t* data, size_t size)
{
    if (auto* out = std::fopen (file.getFullPathName().toRawUTF8(), "wb"))
    {
        std::fwrite (data, 1, size, out);
        std::fclose (out);
    }
}
