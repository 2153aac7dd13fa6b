/*
 * Tests PngEncoder, which encodes an image's rows band by band and then joins the bands into one
 * PNG file. Whatever the number of bands, the decoded file must match what the framework's own
 * writer and reader keep of the same image. Opaque and clear pixels must come back exact. The
 * requested band count is kept between 1 and the number of rows, and the bands cover the rows in
 * order without gaps.
 */
#include "export/PngEncoder.h"

#include "MapFixtures.h"
#include "support/ImagePixels.h"

#include <gtest/gtest.h>

using namespace MapFixtures;

namespace
{
    juce::MemoryBlock encode (const juce::Image& image, int numBands)
    {
        PngEncoder encoder (image, numBands);

        // Every band must be encoded, each one succeeding, before createFile joins them.
        for (int band = 0; band < encoder.getNumBands(); ++band)
            EXPECT_TRUE (encoder.encodeBand (band));

        return encoder.createFile();
    }

    juce::Image decode (const juce::MemoryBlock& file)
    {
        return juce::ImageFileFormat::loadFrom (file.getData(), file.getSize());
    }

    /** What the framework's own writer keeps of the image, as its reader gives it back. */
    juce::Image roundTripThroughFramework (const juce::Image& image)
    {
        juce::MemoryOutputStream file;
        juce::PNGImageFormat().writeImageToStream (image, file);
        return decode (file.getMemoryBlock());
    }

    /** Every colour of the hue circle at every level of opacity, clear pixels and opaque noise. */
    juce::Image makeTestCard (int width, int height)
    {
        auto image = blankImage (width, height);
        // A fixed seed, so the noise is the same on every run.
        juce::Random random (42);

        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const auto hue = (float) x / (float) width;
                // Alpha rises from 0 on the first row to 1 on the last, so height must be above 1.
                const auto alpha = (float) y / (float) (height - 1);

                // Every fifth row is opaque noise with its alpha forced to full. On the other
                // rows, every seventh column is left clear.
                if (y % 5 == 4)
                    image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt() | 0xff000000u));
                else if (x % 7 != 6)
                    image.setPixelAt (x, y, juce::Colour::fromHSV (hue, 0.8f, 0.9f, alpha));
            }
        }

        return image;
    }
}

TEST (PngEncoderTest, filesHoldTheSamePixelsAsTheFrameworksWriterInAnyNumberOfBands)
{
    const auto card = makeTestCard (301, 97);
    // Translucent pixels are compared with what the framework's writer keeps of them, not with the
    // card itself.
    const auto expected = roundTripThroughFramework (card);

    // 97 gives one band per row, and 500 asks for more bands than there are rows.
    for (auto numBands : { 1, 2, 7, 97, 500 })
    {
        const auto decoded = decode (encode (card, numBands));
        ASSERT_TRUE (decoded.isValid()) << numBands << " bands";
        EXPECT_EQ (getLargestDifference (decoded, expected), 0) << numBands << " bands";
    }

    // Opaque and clear pixels come back exactly as they were drawn.
    auto opaque = blankImage (64, 48);
    // Only opaque red and clear pixels, so the file is compared directly with the image.
    juce::Graphics (opaque).fillCheckerBoard (opaque.getBounds().toFloat(), 5.0f, 3.0f, juce::Colours::red,
                                              juce::Colours::transparentBlack);

    EXPECT_EQ (getLargestDifference (decode (encode (opaque, 3)), opaque), 0);
}

TEST (PngEncoderTest, bandsCoverTheRowsInOrder)
{
    const auto image = blankImage (4, 10);

    struct Case
    {
        int requested, expected;
    };

    // 0 is raised to 1 band, and 11 is cut to the 10 rows.
    for (const auto& c : { Case { 0, 1 }, Case { 3, 3 }, Case { 10, 10 }, Case { 11, 10 } })
    {
        const PngEncoder encoder (image, c.requested);
        ASSERT_EQ (encoder.getNumBands(), c.expected) << c.requested;

        // row holds the previous band's end, so each band must start exactly there and hold at
        // least one row.
        for (int band = 0, row = 0; band < encoder.getNumBands(); row = encoder.getRows (band++).getEnd())
        {
            EXPECT_EQ (encoder.getRows (band).getStart(), row);
            EXPECT_FALSE (encoder.getRows (band).isEmpty());
        }

        EXPECT_EQ (encoder.getRows (c.expected - 1).getEnd(), 10);
    }
}
