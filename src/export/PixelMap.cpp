#include "PixelMap.h"

#include "core/ImageAlias.h"

#include <unordered_map>

PixelMap::PixelMap (int widthToUse, int heightToUse) : width (widthToUse), height (heightToUse) {}

bool PixelMap::isDrawable() const noexcept
{
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

void PixelMap::add (SliceOutline outline, int index, int numSlices)
{
    const auto area = PixelMapPainter::getDrawnArea (outline);
    shapes.push_back ({ std::move (outline), (float) index / (float) numSlices, area });
}

PixelMap PixelMap::ofInput (const juce::Array<Screen>& screens, CompositionSize compositionSize)
{
    PixelMap map (compositionSize.width, compositionSize.height);

    if (! map.isDrawable())
        return map;

    const auto slices = Screen::getEnabledSlices (screens);

    // Backwards, so that the first slice ends up on top.
    for (int n = slices.size(); --n >= 0;)
        map.add (SliceOutline (slices.getReference (n), true), n, slices.size());

    return map;
}

PixelMap PixelMap::ofOutput (const Screen& screen, const juce::Array<Slice>& exportedSlices)
{
    PixelMap map (screen.outputRes.width, screen.outputRes.height);

    if (! map.isDrawable())
        return map;

    // An exported slice is drawn once for every slice of the screen with its id.
    std::unordered_map<juce::int64, int> ownIds;

    for (const auto& ownSlice : screen.slices)
        ++ownIds[ownSlice.uniqueId];

    for (int n = exportedSlices.size(); --n >= 0;)
    {
        const auto& slice = exportedSlices.getReference (n);
        const auto own = ownIds.find (slice.uniqueId);

        for (auto times = own != ownIds.end() ? own->second : 0; --times >= 0;)
            map.add (SliceOutline (slice, false), n, exportedSlices.size());
    }

    return map;
}

//==============================================================================
juce::Image PixelMap::draw (PixelMapPainter& painter) const
{
    if (! isDrawable())
        return {};

    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    drawShapes (g, image.getBounds(), painter);
    return image;
}

void PixelMap::drawRows (const juce::Image::BitmapData& pixels, juce::Range<int> rows, PixelMapPainter& painter) const
{
    jassert (pixels.width == width && pixels.height == height);

    const juce::Rectangle<int> area (0, rows.getStart(), width, rows.getLength());
    const auto alias = ImageAlias::create (pixels);
    juce::Graphics g (alias);
    g.reduceClipRegion (area);
    drawShapes (g, area, painter);
}

/** The shapes that reach the area, which the graphics are clipped to, and the caption. A shape
    reaching across the area's edge is cut there, exactly as the clip of its own outline would
    cut it in a larger area. */
void PixelMap::drawShapes (juce::Graphics& g, juce::Rectangle<int> area, PixelMapPainter& painter) const
{
    for (const auto& shape : shapes)
        if (shape.drawnArea.intersects (area))
            painter.drawSliceShape (shape.outline, g, shape.hueSelector, { width, height });

    painter.drawSizeCaption (width, height, g);
}
