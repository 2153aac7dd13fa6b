/*
 * Keeps the owner's painting in an image and copies from it instead of repainting. paint works out
 * the owner's transform to the window and lets follow resize or shift the image to it. It then
 * draws only the needed pixels missing from validArea, through drawMissing and drawInto, and
 * copies them out. invalidate and invalidateAll remove areas from validArea so the next paint
 * redraws them. releaseResources drops the image.
 */
#include "ScreenImageCache.h"

namespace
{
    float scaleOf (const juce::AffineTransform& transform)
    {
        // The square root of the determinant's magnitude is the transform's uniform scale; scaling
        // by 2 on both axes gives a determinant of 4 and a scale of 2.
        return std::sqrt (std::abs (transform.getDeterminant()));
    }

    bool haveSameScale (const juce::AffineTransform& a, const juce::AffineTransform& b)
    {
        return juce::approximatelyEqual (a.mat00, b.mat00) && juce::approximatelyEqual (a.mat01, b.mat01)
               && juce::approximatelyEqual (a.mat10, b.mat10) && juce::approximatelyEqual (a.mat11, b.mat11);
    }

    // Far below what an antialiased edge can show.
    constexpr float pixelTolerance = 1.0e-3f;
}

ScreenImageCache::ScreenImageCache (juce::Component& ownerToPaint) : owner (ownerToPaint) {}

juce::AffineTransform ScreenImageCache::getTransformToWindow() const
{
    // As the framework paints: each component's position and then its transform, up to the
    // window's own component.
    juce::AffineTransform transform;

    // The loop stops at the top-level component, whose own position places the window on the
    // desktop and is not part of the drawing.
    for (auto* c = &owner; c->getParentComponent() != nullptr; c = c->getParentComponent())
        transform = transform.translated (c->getPosition().toFloat()).followedBy (c->getTransform());

    return transform;
}

void ScreenImageCache::paint (juce::Graphics& g)
{
    // The window's pixels may be finer than its coordinates.
    const auto toWindow = getTransformToWindow();
    const auto pixelsPerUnit = g.getInternalContext().getPhysicalPixelScaleFactor() / scaleOf (toWindow);
    const auto windowArea =
        (owner.getTopLevelComponent()->getLocalBounds().toFloat() * pixelsPerUnit).getSmallestIntegerContainer();

    // A zero, infinite or NaN scale, or an empty window, paints straight through without the
    // cache.
    if (! std::isnormal (pixelsPerUnit) || windowArea.isEmpty())
    {
        owner.paintEntireComponent (g, false);
        return;
    }

    follow (toWindow.scaled (pixelsPerUnit), windowArea);
    const auto needed = owner.getLocalBounds()
                            .getIntersection (g.getClipBounds())
                            .toFloat()
                            .transformedBy (placement)
                            .getSmallestIntegerContainer()
                            .getIntersection (image.getBounds());

    // No pixel of the owner lies in both the clip and the image.
    if (needed.isEmpty())
        return;

    drawMissing (needed);

    // The image lies on the window's pixels, so it is copied, not resampled; only the part
    // needed, since the copy first lays out every line of what it is given.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (
        image.getClippedImage (needed),
        juce::AffineTransform::translation (needed.getPosition().toFloat()).followedBy (placement.inverted()));
}

void ScreenImageCache::follow (const juce::AffineTransform& transform, juce::Rectangle<int> windowArea)
{
    if (image.getBounds() != windowArea)
    {
        image = juce::Image (juce::Image::ARGB, windowArea.getWidth(), windowArea.getHeight(), true);
        validArea.clear();
    }
    else if (transform != placement)
    {
        const juce::Point<float> shift (transform.getTranslationX() - placement.getTranslationX(),
                                        transform.getTranslationY() - placement.getTranslationY());
        const auto wholePixels = shift.roundToInt();

        if (haveSameScale (transform, placement) && shift.getDistanceFrom (wholePixels.toFloat()) < pixelTolerance)
        {
            // A move by whole pixels at an unchanged scale keeps the drawn pixels: they move by
            // the shift, and validArea follows, clipped to the image. Any other change drops
            // everything.
            image.moveImageSection (wholePixels.x, wholePixels.y, 0, 0, image.getWidth(), image.getHeight());
            validArea.offsetAll (wholePixels);
            validArea.clipTo (image.getBounds());
        }
        else
        {
            validArea.clear();
        }
    }

    placement = transform;
}

void ScreenImageCache::drawMissing (juce::Rectangle<int> needed)
{
    juce::RectangleList<int> missing (needed);
    missing.subtract (validArea);

    if (missing.isEmpty())
        return;

    for (const auto& area : missing)
        image.clear (area);

    drawInto (image, missing, placement);

    validArea.add (missing);
    validArea.consolidate();
}

void ScreenImageCache::drawInto (juce::Image& target, const juce::RectangleList<int>& area,
                                 const juce::AffineTransform& transform)
{
    juce::Graphics g (target);
    g.reduceClipRegion (area);
    g.addTransform (transform);
    owner.paintEntireComponent (g, false);
}

bool ScreenImageCache::invalidateAll()
{
    validArea.clear();
    return true;
}

bool ScreenImageCache::invalidate (const juce::Rectangle<int>& area)
{
    // Antialiased edges may reach a pixel past the area.
    validArea.subtract (area.toFloat().transformedBy (placement).getSmallestIntegerContainer().expanded (1));
    return true;
}

void ScreenImageCache::releaseResources()
{
    image = {};
    validArea.clear();
}
