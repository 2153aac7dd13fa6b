#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

/** One region of a screen: a part of the composition placed on the screen's output.

    Input geometry is in composition pixels, output geometry in the output pixels of the
    slice's screen, orientations are in radians about the centre of the shape's bounds.
    Which kind of host layer a slice came from shows only in what is filled: a polygon has
    a mask, a DMX slice a fixture.
*/
struct Slice
{
    using Points = juce::Array<juce::Point<float>>;

    juce::String name;
    juce::int64 uniqueId = 0;
    bool enabled = true;

    /** The host's output flip and a DMX slice's fixture: known only straight after reading
        the host's setup, never stored in the document. */
    int flip = 0;
    juce::String fixture;

    Points inputRect;
    float inputOrientation = 0.0f;
    Points mask;
    Points outputRect;
    float outputOrientation = 0.0f;
    Points outputContour;

    /** The midpoint of the input rectangle's diagonal, from point 0 to point 2. A missing
        point counts as the origin. */
    juce::Point<float> getCentre() const;

    /** The mask or input contour when there is one, else the input rectangle. */
    Points getInputShape() const;

    /** The output contour when there is one, else the output rectangle. */
    Points getOutputShape() const;

    /** A detached `slice` node. The output outline is stored as one list, so a slice read
        back holds it in outputContour. */
    juce::ValueTree toValueTree() const;

    /** Reads a `slice` node; anything missing or unreadable takes its default. */
    static Slice fromValueTree (const juce::ValueTree& tree);
};
