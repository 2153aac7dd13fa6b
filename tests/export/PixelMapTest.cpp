/*
 * Checks that a PixelMap drawn in row bands gives exactly the pixels of the map drawn whole. The
 * bands are tried in several splits, and on parallel workers that share one painter. It also
 * checks that sizes outside the allowed range are not drawn. Each band writes only its own rows,
 * given as a half-open range, into one shared BitmapData.
 */
#include "export/PixelMap.h"
#include "core/BandWorkers.h"

#include "MapFixtures.h"
#include "support/ImagePixels.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

using namespace MapFixtures;

namespace
{
    juce::File makeLogoFolder()
    {
        const auto folder = PixelMapPainter::getLogoFolder (TemporaryHome::getCurrent().getDocuments());
        folder.createDirectory();
        // A blue logo.jpg, so that the large slice draws a logo that the bands must cut through.
        writeImageFile (folder.getChildFile ("logo.jpg"), juce::Colours::blue);
        return folder;
    }

    /** The map drawn band by band in the given order, the rows of each band ending where the
        next begins. */
    juce::Image drawInBands (const PixelMap& map, PixelMapPainter& painter, const std::vector<int>& bandEnds)
    {
        auto image = blankImage (map.getWidth(), map.getHeight());
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

        // Band n runs from the previous end to its own. For example, ends { 1, 333, 334 } give
        // rows 0 to 1, 1 to 333 and 333 to 334.
        for (size_t n = 0; n < bandEnds.size(); ++n)
            map.drawRows (pixels, { n == 0 ? 0 : bandEnds[n - 1], bandEnds[n] }, painter);

        return image;
    }

    /** The map drawn in bands of the given height on all cores at once. */
    juce::Image drawOnAllCores (const PixelMap& map, PixelMapPainter& painter, int bandHeight)
    {
        auto image = blankImage (map.getWidth(), map.getHeight());
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
        // Rounds up: a height of 800 with bands of 37 gives (800 + 36) / 37 = 22 bands, and jmin
        // cuts the last one to rows 777 to 800.
        const auto numBands = (map.getHeight() + bandHeight - 1) / bandHeight;

        BandWorkers().run (
            numBands,
            [&] (int band) {
                map.drawRows (pixels, { band * bandHeight, juce::jmin (map.getHeight(), (band + 1) * bandHeight) },
                              painter);
            },
            [] { return false; });

        return image;
    }
}

TEST (PixelMapTest, mapsDrawnInBandsHaveTheSamePixelsAsMapsDrawnWhole)
{
    const auto screens = makeBusySetup();
    auto output = screens[0];
    output.outputRes = { 640, 480 };

    for (auto& s : output.slices)
        s.outputOrientation = 0.3f;

    PixelMapPainter painter (makeLogoFolder());
    const auto input = PixelMap::ofInput (screens, busyComposition);
    const auto whole = input.draw (painter);

    // The large slice shows the logo, which the bands must cut too.
    ASSERT_TRUE (isNear (whole.getPixelAt (670, 460), juce::Colours::blue));

    struct Case
    {
        const char* description;
        std::vector<int> bandEnds;
    };

    const Case cases[] = {
        { "one band", { 800 } },
        { "bands of 64 rows", { 64, 128, 192, 256, 320, 384, 448, 512, 576, 640, 704, 768, 800 } },
        { "bands of a row between uneven ones", { 1, 333, 334, 335, 799, 800 } },
        { "bands from the bottom up", { 400, 800 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (getLargestDifference (drawInBands (input, painter, c.bandEnds), whole), 0) << c.description;

    // 37 does not divide 800, so the last band is shorter than the others.
    EXPECT_EQ (getLargestDifference (drawOnAllCores (input, painter, 37), whole), 0);

    const auto outputMap = PixelMap::ofOutput (output, Screen::getEnabledSlices (screens));
    EXPECT_EQ (getLargestDifference (drawOnAllCores (outputMap, painter, 50), outputMap.draw (painter)), 0);
}

TEST (PixelMapTest, sizesAMapCannotHaveAreNotDrawn)
{
    // Zero, negative and too-long sides.
    for (auto size :
         { CompositionSize { 0, 0 }, CompositionSize { -1, 100 }, CompositionSize { 100, 0 },
           CompositionSize { PixelMap::largestSide + 1, 100 }, CompositionSize { 100, PixelMap::largestSide + 1 } })
    {
        const auto map = PixelMap::ofInput (makeBusySetup(), size);
        EXPECT_FALSE (map.isDrawable()) << size.width << " x " << size.height;

        PixelMapPainter painter ({});
        // A map that cannot be drawn gives an invalid image rather than an empty one.
        EXPECT_FALSE (map.draw (painter).isValid());
    }

    // largestSide itself is allowed, even with no screens, so the limit is inclusive.
    EXPECT_TRUE (PixelMap::ofInput ({}, { PixelMap::largestSide, 1 }).isDrawable());
}
