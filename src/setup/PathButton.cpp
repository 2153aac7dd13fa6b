/*
 * Builds a button's closed outline from a slice's input or output shape, keeping the points, the
 * slice's name and that side's orientation with it.
 */
#include "PathButton.h"

PathButton::PathButton (const Slice& slice, bool inputSide)
    : PathButton (inputSide ? slice.getInputShape() : slice.getOutputShape(), slice.name,
                  inputSide ? slice.inputOrientation : slice.outputOrientation)
{
}

PathButton::PathButton (Slice::Points&& pointsToUse) : PathButton (std::move (pointsToUse), {}, 0.0f) {}

PathButton::PathButton (Slice::Points&& pointsToUse, juce::String sliceName, float sliceOrientation)
    : path (createOutline (pointsToUse)), points (std::move (pointsToUse)), name (std::move (sliceName)),
      orientation (sliceOrientation)
{
}

juce::Path PathButton::createOutline (const Slice::Points& points)
{
    juce::Path outline;

    // No points give an empty path; otherwise the points are joined in order and closed back to
    // the first, so four rectangle corners make four edges.
    if (points.isEmpty())
        return outline;

    outline.startNewSubPath (points.getFirst());

    for (int i = 1; i < points.size(); ++i)
        outline.lineTo (points.getReference (i));

    outline.closeSubPath();
    return outline;
}
