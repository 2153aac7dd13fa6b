/*
 * Checks that StackedOutlineRenderer, used as the target of a juce::Graphics, gives the same
 * pixels as an ordinary image Graphics for the same drawing. The local draw helper applies a clip
 * and a transform and then fills a list of paths in order. Each case draws once into a plain image
 * and once through the renderer, then compares the two pixel for pixel. The stack repeats one
 * outline in several colours and alphas with another outline between, under translation, scaling,
 * rotation and a two-piece clip.
 */
#include "ui/preview/StackedOutlineRenderer.h"

#include "support/ImagePixels.h"

#include <gtest/gtest.h>

namespace
{
    juce::Path polygon (std::initializer_list<juce::Point<float>> points)
    {
        juce::Path path;
        // The list is dereferenced at begin(), so it must not be empty; every call here passes at
        // least three points.
        path.startNewSubPath (*points.begin());

        for (auto point = points.begin() + 1; point != points.end(); ++point)
            path.lineTo (*point);

        path.closeSubPath();
        return path;
    }

    struct Fill
    {
        // Fill holds the path by reference, so the paths must outlive any vector of fills; here
        // they live in the test's own scope.
        const juce::Path& path;
        juce::Colour colour;
    };

    /** The fills drawn in order, lowest first, within the clip, through the given graphics. */
    void draw (juce::Graphics& g, const std::vector<Fill>& fills, const juce::RectangleList<int>& clip,
               const juce::AffineTransform& transform)
    {
        // The clip is applied before the transform, so it stays in image pixels while the paths
        // are transformed.
        g.reduceClipRegion (clip);
        g.addTransform (transform);

        for (const auto& fill : fills)
        {
            g.setColour (fill.colour);
            g.fillPath (fill.path);
        }
    }
}

TEST (StackedOutlineRendererTest, fillsEachOutlineOfAStackAsTheFrameworkFillsItAlone)
{
    const auto twelveSided = polygon ({ { 10, 20 },
                                        { 30, 5 },
                                        { 52, 12 },
                                        { 70, 4 },
                                        { 88, 18 },
                                        { 81, 40 },
                                        { 92, 63 },
                                        { 70, 80 },
                                        { 48, 71 },
                                        { 25, 84 },
                                        { 8, 62 },
                                        { 17, 41 } });
    const auto triangle = polygon ({ { 20, 10 }, { 95, 50 }, { 5, 75 } });
    const auto orange = juce::Colour (0xffff8000), blue = juce::Colour (0xff203060);
    const auto halfBlue = blue.withAlpha (0.5f);

    // Slices of several screens lying on each other, other outlines in between.
    const std::vector<Fill> stack { { twelveSided, blue },   { twelveSided, blue },     { triangle, orange },
                                    { twelveSided, orange }, { twelveSided, halfBlue }, { triangle, blue },
                                    { twelveSided, orange } };

    // The clip is made of two disjoint rectangles, so the renderer's bounds cover a gap that is
    // never drawn.
    juce::RectangleList<int> twoPieces (juce::Rectangle<int> (0, 10, 60, 40));
    twoPieces.add ({ 70, 55, 60, 30 });

    const struct
    {
        const char* name;
        juce::AffineTransform transform;
        juce::RectangleList<int> clip;
    } cases[] = {
        { "unscaled, whole", juce::AffineTransform::translation (0.3f, 0.7f), { { 0, 0, 140, 120 } } },
        { "zoomed, cut through",
          juce::AffineTransform::scale (1.37f).translated (4.6f, -3.2f),
          { { 12, 17, 61, 48 } } },
        { "zoomed out, two pieces", juce::AffineTransform::scale (0.83f).translated (11.5f, 9.25f), twoPieces },
        { "rotated", juce::AffineTransform::rotation (0.3f).translated (25.0f, 0.0f), { { 0, 0, 140, 120 } } },
    };

    for (const auto& c : cases)
    {
        juce::Image expected (juce::Image::ARGB, 140, 120, true);
        juce::Image drawn (juce::Image::ARGB, 140, 120, true);

        {
            juce::Graphics g (expected);
            draw (g, stack, c.clip, c.transform);
        }

        {
            // The renderer wraps the target image and is given the bounds of the clip.
            StackedOutlineRenderer renderer (drawn, c.clip.getBounds());
            juce::Graphics g (renderer);
            draw (g, stack, c.clip, c.transform);
        }

        // The largest difference must be 0: an exact match, with no tolerance for rounding.
        EXPECT_EQ (getLargestDifference (drawn, expected), 0) << c.name;
        // This stops the case from passing on two empty images: the orange fills must actually
        // land inside the clip.
        EXPECT_GT (countPixels (drawn, orange), 100) << c.name;
    }
}
