#pragma once

#include "Slice.h"

/** One output of the host, with the slices placed on it in the host's order. */
struct Screen
{
    /** An output device's size in pixels; 0 x 0 when the setup gives none. */
    struct Resolution
    {
        int width = 0, height = 0;

        bool operator== (const Resolution& other) const { return width == other.width && height == other.height; }
        bool operator!= (const Resolution& other) const { return ! operator== (other); }
    };

    juce::int64 uniqueId = 0;
    juce::String name;
    juce::Array<Slice> slices;

    /** False when the host hides the screen or the user has switched it off. */
    bool enabled = true;
    Resolution outputRes;

    /** A detached `screen` node with one `slice` child per slice. */
    juce::ValueTree toValueTree() const;

    /** Reads a `screen` node and every child of it as a slice; anything missing or
        unreadable takes its default. */
    static Screen fromValueTree (const juce::ValueTree& tree);

    /** Every enabled slice of the enabled screens, in screen order and then slice order: the
        slices the factory arranges and the pixel maps show. */
    static juce::Array<Slice> getEnabledSlices (const juce::Array<Screen>& screens);
};
