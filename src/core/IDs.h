#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Every node type and property name of the document tree. The texts are part of the file
    format that the playback plugin reads: they must never change. */
namespace IDs
{
#define TORVEK_DECLARE_ID(name) inline const juce::Identifier name { #name };

    // Root, sequences and steps
    TORVEK_DECLARE_ID (Torvek)
    TORVEK_DECLARE_ID (version)
    TORVEK_DECLARE_ID (sequences)
    TORVEK_DECLARE_ID (sequence)
    TORVEK_DECLARE_ID (steps)
    TORVEK_DECLARE_ID (step)
    TORVEK_DECLARE_ID (slice)
    TORVEK_DECLARE_ID (last)
    TORVEK_DECLARE_ID (index)
    TORVEK_DECLARE_ID (name)
    TORVEK_DECLARE_ID (uniqueId)

    // Output setup
    TORVEK_DECLARE_ID (screens)
    TORVEK_DECLARE_ID (screen)
    TORVEK_DECLARE_ID (assFile)
    TORVEK_DECLARE_ID (x)
    TORVEK_DECLARE_ID (y)
    TORVEK_DECLARE_ID (enabled)
    TORVEK_DECLARE_ID (outputRes)
    TORVEK_DECLARE_ID (inputRect)
    TORVEK_DECLARE_ID (mask)
    TORVEK_DECLARE_ID (outputPoints)
    TORVEK_DECLARE_ID (orientation)
    TORVEK_DECLARE_ID (point)

    // Pattern factory
    TORVEK_DECLARE_ID (grid)
    TORVEK_DECLARE_ID (Border)
    TORVEK_DECLARE_ID (axis)
    TORVEK_DECLARE_ID (value)
    TORVEK_DECLARE_ID (Pattern)
    TORVEK_DECLARE_ID (Parameter)
    TORVEK_DECLARE_ID (id)
    TORVEK_DECLARE_ID (type)

#undef TORVEK_DECLARE_ID

    /** A step's slices held as one value (see PackedSlices). Its name holds a space, which no
        attribute name can, so no file can set it and no file shows it. */
    inline const juce::Identifier packedSlices { "packed slices" };
}
