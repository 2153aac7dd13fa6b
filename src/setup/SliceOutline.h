#pragma once

#include "Slice.h"

/** The drawable outline of one slice: a closed polygon through its points, with the slice's
    name and orientation. The preview's slice buttons and the pixel-map export share it.

    A plain class on purpose: it is also a second base of a component.
*/
class SliceOutline
{
public:
    /** The input side (true) uses the slice's input shape and orientation, the output side
        its output shape and orientation. */
    SliceOutline (const Slice& slice, bool inputSide);

    /** An outline through the given points, which it takes over, without name or orientation. */
    explicit SliceOutline (Slice::Points&& points);

    const juce::Path& getPath() const noexcept { return path; }
    const Slice::Points& getPoints() const noexcept { return points; }
    const juce::String& getSliceName() const noexcept { return name; }
    float getOrientation() const noexcept { return orientation; }

private:
    SliceOutline (Slice::Points&& points, juce::String name, float orientation);

    static juce::Path createOutline (const Slice::Points& points);

    juce::Path path;
    Slice::Points points;
    juce::String name;
    float orientation = 0.0f;
};
