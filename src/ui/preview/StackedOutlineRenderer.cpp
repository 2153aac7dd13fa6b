#include "StackedOutlineRenderer.h"

namespace
{
    size_t hashOf (juce::Rectangle<float> bounds)
    {
        size_t hash = 0;

        for (auto value : { bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight() })
            hash = hash * 31 + std::hash<float>() (value);

        return hash;
    }
}

StackedOutlineRenderer::StackedOutlineRenderer (const juce::Image& image, juce::Rectangle<int> areaToDraw)
    : juce::LowLevelGraphicsSoftwareRenderer (image), area (areaToDraw)
{
    clipToRectangle (area);
}

void StackedOutlineRenderer::fillPath (const juce::Path& path, const juce::AffineTransform& t)
{
    // As the framework's fill, with the coverage built once: inside any clip, coverage built
    // over a larger area is the same as coverage built over the clip alone.
    auto& state = *stack.operator->();

    if (state.clip == nullptr)
        return;

    const auto transform = state.transform.getTransformWith (t);

    if (! path.getBoundsTransformed (transform).getSmallestIntegerContainer().intersects (state.clip->getClipBounds()))
        return;

    using Region = juce::RenderingHelpers::SoftwareRendererSavedState::EdgeTableRegionType;
    state.fillShape (*new Region (getCoverage (path, transform)), false);
}

const juce::EdgeTable& StackedOutlineRenderer::getCoverage (const juce::Path& path,
                                                            const juce::AffineTransform& transform)
{
    auto& sameBounds = outlines[hashOf (path.getBounds())];

    for (const auto& outline : sameBounds)
        if (outline.transform == transform && outline.path == path)
            return outline.coverage;

    // Over the outline's own bounds, so that clipping a copy to a slice's area takes nothing off.
    const auto bounds = area.getIntersection (path.getBoundsTransformed (transform).getSmallestIntegerContainer());
    sameBounds.push_back ({ path, transform, juce::EdgeTable (bounds, path, transform) });
    return sameBounds.back().coverage;
}
