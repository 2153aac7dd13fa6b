/*
 * Draws thick orange arcs from a source cell's centre to one or more target cells, in an overlay
 * that lets every click through. Cells are given as the x coordinates of their centres. showArrows
 * stores the centres and indices, makes the overlay visible and returns it to a single arc.
 * setMulti then reuses that stored state to draw arcs to every cell that steps of the same stride
 * reach, wrapping round the row, fading them by distance.
 */
#include "CopyGuideComponent.h"

#include "style/Palette.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
    constexpr float baselineFromBottom = 25.0f;
    constexpr float controlFromBottom = 130.0f;
    constexpr float controlPosition = 0.85f;
    constexpr float endDiameter = 10.0f;
    constexpr float thickness = 5.0f;

    /** Fading begins with this many arcs; fewer are all drawn at full strength. */
    constexpr int minTargetsToFade = 4;
    constexpr float totalFade = 0.75f;

    // Clamping keeps alphas below 0 or above 1 within a valid byte.
    juce::uint8 toAlphaByte (float alpha)
    {
        return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (alpha * 255.0f));
    }
}

CopyGuideComponent::CopyGuideComponent()
{
    setInterceptsMouseClicks (false, false);
}

void CopyGuideComponent::showArrows (const juce::Array<int>& newCentres, int newSourceIndex, int newTargetIndex)
{
    if (centres != newCentres)
        centres = newCentres;

    sourceIndex = newSourceIndex;
    targetIndex = newTargetIndex;

    if (! isVisible())
        setVisible (true);

    // Any new single arc ends multi mode until setMulti is called again.
    multiMode = false;
    repaint();
}

void CopyGuideComponent::setMulti()
{
    multiMode = true;
    repaint();
}

//==============================================================================
juce::Array<int> CopyGuideComponent::getMultiTargets() const
{
    const auto numCells = centres.size();
    // The cells reached are the source plus whole multiples of the stride, modulo the cell count.
    // Example: 8 cells, source 2, target 5 give stride 3; sums 0, 3 and 6 give cells 2, 5 and 0;
    // the source is dropped, and sorting by plain index distance puts 0 (distance 2) before 5
    // (distance 3).
    const auto stride = std::abs (targetIndex - sourceIndex);

    // With source and target the same there is no stride to repeat.
    if (stride == 0)
        return {};

    std::vector<std::pair<int, int>> byDistance;

    for (int sum = 0; sum < numCells; sum += stride)
    {
        const auto target = (sum + sourceIndex) % numCells;

        if (target != sourceIndex)
            byDistance.emplace_back (std::abs (target - sourceIndex), target);
    }

    std::sort (byDistance.begin(), byDistance.end());

    juce::Array<int> targets;

    for (const auto& entry : byDistance)
        targets.add (entry.second);

    return targets;
}

void CopyGuideComponent::drawArrow (juce::Graphics& g, int fromIndex, int toIndex) const
{
    const auto from = centres[fromIndex];
    const auto to = centres[toIndex];

    // Equal x coordinates would give a zero-length arc.
    if (from == to)
        return;

    const auto height = (float) getHeight();
    const auto xa = (float) from;
    const auto xb = (float) to;
    const auto y = height - baselineFromBottom;
    const auto radius = endDiameter * 0.5f;

    juce::Path path;
    path.addEllipse (xa - radius, y - radius, endDiameter, endDiameter);
    path.startNewSubPath (xa, y);
    // The control point lies 85% of the way toward the target and 130 px above the bottom, so the
    // arc rises steeply and peaks near its target; stroking also turns both end circles into thick
    // rings.
    path.quadraticTo (xa + controlPosition * (xb - xa), height - controlFromBottom, xb, y);
    path.addEllipse (xb - radius, y - radius, endDiameter, endDiameter);

    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void CopyGuideComponent::paint (juce::Graphics& g)
{
    if (! multiMode)
    {
        g.setColour (Palette::orange);
        drawArrow (g, sourceIndex, targetIndex);
        return;
    }

    const auto targets = getMultiTargets();
    // Example with 5 targets: each fades 0.15 more, giving alphas 1, 0.85, 0.7, 0.55 and 0.4.
    const auto fadePerArrow = targets.size() >= minTargetsToFade ? totalFade / (float) targets.size() : 0.0f;

    for (int i = 0; i < targets.size(); ++i)
    {
        g.setColour (Palette::orange.withAlpha (toAlphaByte (1.0f - fadePerArrow * (float) i)));
        drawArrow (g, sourceIndex, targets.getUnchecked (i));
    }
}
