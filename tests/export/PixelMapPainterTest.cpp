#include "export/PixelMapPainter.h"

#include "MapFixtures.h"
#include "support/ImagePixels.h"
#include "support/JucePrinters.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

using namespace MapFixtures;

namespace
{
    const juce::Colour red { 0xffff0000 }, darkRed { 0xffb60000 };
    const juce::Colour black { 0xff000000 }, white { 0xffffffff };

    juce::File logoFolder()
    {
        return PixelMapPainter::getLogoFolder (TemporaryHome::getCurrent().getDocuments());
    }

    juce::Image drawSlice (const Slice& slice, int width, int height, float hueSelector = 0.0f)
    {
        auto image = blankImage (width, height);
        juce::Graphics g (image);
        PixelMapPainter (logoFolder()).drawSliceShape (SliceOutline (slice, true), g, hueSelector, image.getBounds());
        return image;
    }
}

TEST (PixelMapPainterTest, checkerCellsFitTheSidesAsSquarelyAsTheyCan)
{
    struct Case
    {
        float width, height;
        PixelMapPainter::CheckerCounts expected;
    };

    const Case cases[] = {
        { 1920, 1080, { 16, 9 } },      // 120 divides both
        { 1280, 720, { 16, 9 } },       // { 1024, 768 } and { 800, 600 } pair different sizes
        { 1024, 768, { 16, 12 } },      //
        { 800, 600, { 8, 6 } },         //
        { 960, 960, { 15, 15 } },       // four square pairs: the smallest wins
        { 1001, 501, { 12, 6 } },       // nothing divides either side: cells of 80
        { 999, 333, { 12, 4 } },        //
        { 100, 100, { 1, 1 } },         // 100 divides, one cell
        { 50, 30, { 1, 1 } },           // too small for any cell
        { 240, 150, { 2, 1 } },         // only the width divides: 120 leaves less of 150 than 80
        { 481, 480, { 6, 6 } },         // only the height divides: 120, 96 and 80 all leave 1, the smallest wins
        { 1919.6f, 1080.4f, { 16, 9 } } // sides are rounded first
    };

    for (const auto& c : cases)
        EXPECT_EQ (PixelMapPainter::getCheckerCounts ({ 3.0f, 7.0f, c.width, c.height }), c.expected)
            << c.width << " x " << c.height;
}

TEST (PixelMapPainterTest, checkerboardStartsWithTheHueAndAlternatesWithItsDarkerShade)
{
    // 240 x 120 gives two cells of 120: the first colour left, the second right. The areas
    // leave out the red corner dots.
    const auto image = drawSlice (slice (1, { 0, 0, 240, 120 }), 240, 120);
    const juce::Rectangle<int> left (10, 10, 100, 100), right (130, 10, 100, 100);

    EXPECT_GT (countPixels (image, red, left), 100 * 100 / 2);
    EXPECT_GT (countPixels (image, darkRed, right), 100 * 100 / 2);
    EXPECT_EQ (countPixels (image, darkRed, left), 0);
    EXPECT_EQ (countPixels (image, red, right), 0);
}

TEST (PixelMapPainterTest, outlineCornersAndLabelsMarkTheSlice)
{
    // A 400 x 200 slice centred on (250, 150), in an image with room around it.
    const auto image = drawSlice (slice (7, { 50, 50, 400, 200 }), 500, 300);

    EXPECT_TRUE (isTransparent (image, { 0, 0, 500, 50 }));
    EXPECT_TRUE (isTransparent (image, { 0, 0, 50, 300 }));

    // Red dots on the corners, cut to the slice; the white inner half of the outline between them.
    for (auto corner : { juce::Point<int> (51, 51), { 448, 51 }, { 448, 248 }, { 51, 248 } })
        EXPECT_EQ (image.getPixelAt (corner.x, corner.y), red) << corner.x << ", " << corner.y;

    EXPECT_EQ (image.getPixelAt (150, 50), white);
    EXPECT_EQ (image.getPixelAt (150, 249), white);

    // The name's black box, 32 high, ends at the centre; the position's white box starts there.
    EXPECT_EQ (image.getPixelAt (250, 150 - 31), black);
    EXPECT_NE (image.getPixelAt (250, 150 - 33), black);
    EXPECT_EQ (image.getPixelAt (250, 150 + 23), white);
}

TEST (PixelMapPainterTest, turnedSliceIsPatternedInItsOwnFrame)
{
    // A square of 200 turned by 45 degrees: its four cells of 100 lie above, right of, below
    // and left of the centre; drawn unturned they would be cut along the image's axes.
    const juce::Point<float> centre (150, 150);
    const auto image = drawSlice (turnedSquare (centre, 200, juce::MathConstants<float>::pi / 4), 300, 300);

    const auto at = [&] (int dx, int dy) { return image.getPixelAt ((int) centre.x + dx, (int) centre.y + dy); };
    EXPECT_EQ (at (20, -70), red);
    EXPECT_EQ (at (70, -20), darkRed);
    EXPECT_EQ (at (20, 70), red);
    EXPECT_EQ (at (-70, 20), darkRed);

    // The corner dot sits on the point itself, the top of the diamond.
    const auto top = image.getPixelAt (149, 11);
    EXPECT_GT (top.getRed(), 200);
    EXPECT_LT (top.getGreen(), 60);

    // Outside the diamond, within its bounding box, nothing is drawn.
    EXPECT_TRUE (isTransparent (image, { 0, 0, 60, 60 }));
}

TEST (PixelMapPainterTest, sizeCaptionSitsInABlackBoxTenPixelsInFromTheBottomRight)
{
    auto image = blankImage (400, 300);

    {
        juce::Graphics g (image);
        PixelMapPainter ({}).drawSizeCaption (400, 300, g);
    }

    // The box is 60 high and ends 10 pixels in from the right and the bottom.
    EXPECT_EQ (image.getPixelAt (389, 289), black);
    EXPECT_EQ (image.getPixelAt (389, 230), black);
    EXPECT_TRUE (isTransparent (image, { 390, 0, 10, 300 }));
    EXPECT_TRUE (isTransparent (image, { 0, 290, 400, 10 }));
    EXPECT_TRUE (isTransparent (image, { 0, 0, 400, 230 }));

    // The text is white inside it, and the box is only as wide as the text needs.
    EXPECT_GT (countPixels (image, white, { 0, 230, 390, 60 }), 100);
    EXPECT_TRUE (isTransparent (image, { 0, 230, 100, 60 }));
}

TEST (PixelMapPainterTest, largeSlicesShowTheFirstLogoOfTheFolder)
{
    const auto folder = logoFolder();
    EXPECT_EQ (folder, TemporaryHome::getCurrent().getDocuments().getChildFile ("Torvek/logo"));
    const juce::Colour blue { 0xff0000ff }, green { 0xff00ff00 };

    struct Case
    {
        const char* description;
        std::vector<std::pair<const char*, juce::Colour>> files; // transparent: not an image
        float side;
        std::optional<juce::Colour> logo;
    };

    const Case cases[] = {
        { "a .jpg comes before a .png", { { "b.png", green }, { "a.jpg", blue } }, 500, blue },
        { "a .png comes before a .jpeg", { { "a.jpeg", blue }, { "b.png", green } }, 500, green },
        { "a slice of 400 is not large enough", { { "a.jpg", blue } }, 400, std::nullopt },
        { "the first file does not load", { { "a.jpg", {} }, { "b.png", green } }, 500, std::nullopt },
        { "other files are no logos", { { "a.gif", green } }, 500, std::nullopt },
        { "no logo folder", {}, 500, std::nullopt },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        folder.deleteRecursively();

        for (const auto& [name, colour] : c.files)
        {
            folder.createDirectory();

            if (colour.isTransparent())
                folder.getChildFile (name).replaceWithText ("not an image");
            else
                writeImageFile (folder.getChildFile (name), colour);
        }

        const auto image = drawSlice (slice (1, { 0, 0, c.side, c.side }), (int) c.side, (int) c.side);
        const auto centre = (int) c.side / 2;

        // Off the diagonals and the labels, inside the logo's box of half the slice.
        const auto pixel = image.getPixelAt (centre + 30, centre - 60);

        if (c.logo.has_value())
        {
            EXPECT_TRUE (isNear (pixel, *c.logo)) << pixel.toDisplayString (true);

            // The labels move below the logo.
            EXPECT_NE (image.getPixelAt (centre, centre - 31), black);
            EXPECT_EQ (image.getPixelAt (centre, centre + 126), black);
        }
        else
        {
            EXPECT_EQ (pixel, darkRed);
            EXPECT_EQ (image.getPixelAt (centre, centre - 31), black);
        }
    }
}
