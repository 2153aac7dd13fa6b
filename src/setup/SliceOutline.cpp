/*
 * Builds a slice's outline as a closed path through its points, with the slice's name and
 * orientation kept beside it. Every constructor ends in the private one.
 */
#include "SliceOutline.h"

SliceOutline::SliceOutline (const Slice& slice, bool inputSide)
    : SliceOutline (inputSide ? slice.getInputShape() : slice.getOutputShape(), slice.name,
                    inputSide ? slice.inputOrientation : slice.outputOrientation)
{
}

SliceOutline::SliceOutline (Slice::Points&& pointsToUse) : SliceOutline (std::move (pointsToUse), {}, 0.0f) {}

SliceOutline::SliceOutline (Slice::Points&& pointsToUse, juce::String sliceName, float sliceOrientation)
    : path (createOutline (pointsToUse)), points (std::move (pointsToUse)), name (std::move (sliceName)),
      orientation (sliceOrientation)
{
}

juce::Path SliceOutline::createOutline (const Slice::Points& points)
{
    juce::Path outline;

    // No points give an empty path, not one with a lone start.
    if (points.isEmpty())
        return outline;

    outline.startNewSubPath (points.getFirst());

    for (int i = 1; i < points.size(); ++i)
        outline.lineTo (points.getReference (i));

    outline.closeSubPath();
    return outline;
}
