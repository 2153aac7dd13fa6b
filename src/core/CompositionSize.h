#pragma once

/** The size of the host's composition frame in pixels, the space of every slice's input geometry. */
struct CompositionSize
{
    int width = 0, height = 0;

    bool operator== (const CompositionSize& other) const { return width == other.width && height == other.height; }
    bool operator!= (const CompositionSize& other) const { return ! operator== (other); }
};
