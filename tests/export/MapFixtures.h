#pragma once

#include "core/CompositionSize.h"
#include "setup/Screen.h"

/** Small setups for the pixel-map tests, built straight as records. */
namespace MapFixtures
{
    inline Slice::Points corners (juce::Rectangle<float> r)
    {
        return { r.getTopLeft(), r.getTopRight(), r.getBottomRight(), r.getBottomLeft() };
    }

    /** A rectangular slice named after its id, with the same rectangle on the output unless
        another is given. */
    inline Slice slice (juce::int64 id, juce::Rectangle<float> input, bool enabled = true,
                        std::optional<juce::Rectangle<float>> output = {})
    {
        Slice s;
        s.uniqueId = id;
        s.name = juce::String (id);
        s.enabled = enabled;
        s.inputRect = corners (input);
        s.outputRect = corners (output.value_or (input));
        return s;
    }

    /** A slice whose own frame is a square of the given side about the centre, turned by the
        angle on the input. */
    inline Slice turnedSquare (juce::Point<float> centre, float side, float angle)
    {
        Slice s;
        s.inputOrientation = angle;

        for (auto corner : corners (juce::Rectangle<float> (side, side).withCentre (centre)))
            s.inputRect.add (corner.transformedBy (juce::AffineTransform::rotation (angle, centre.x, centre.y)));

        return s;
    }

    inline Screen screen (const juce::String& name, std::initializer_list<Slice> slices,
                          Screen::Resolution outputRes = {}, bool enabled = true)
    {
        static juce::int64 nextId = 100;

        Screen s;
        s.uniqueId = nextId++;
        s.name = name;
        s.slices.addArray (slices);
        s.outputRes = outputRes;
        s.enabled = enabled;
        return s;
    }

    /** An image of the given size for drawing into, cleared to transparent. */
    inline juce::Image blankImage (int width, int height)
    {
        return { juce::Image::ARGB, width, height, true };
    }

    /** A small image file of one colour, PNG or JPEG as its extension says. */
    inline void writeImageFile (const juce::File& file, juce::Colour colour)
    {
        auto image = blankImage (10, 10);
        image.clear (image.getBounds(), colour);
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (file.hasFileExtension ("png"))
            juce::PNGImageFormat().writeImageToStream (image, stream);
        else
            juce::JPEGImageFormat().writeImageToStream (image, stream);
    }

    inline bool isTransparent (const juce::Image& image, juce::Rectangle<int> area)
    {
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getAlpha() != 0)
                    return false;

        return true;
    }

    /** True when the pixel is within a few steps of the colour in every channel, as decoded
        JPEG images are. */
    inline bool isNear (juce::Colour pixel, juce::Colour expected, int tolerance = 8)
    {
        return std::abs (pixel.getRed() - expected.getRed()) <= tolerance
               && std::abs (pixel.getGreen() - expected.getGreen()) <= tolerance
               && std::abs (pixel.getBlue() - expected.getBlue()) <= tolerance && pixel.getAlpha() == 255;
    }

    /** A composition of 1000 x 800 with every kind of slice a map shows: slices reaching over
        many rows, overlapping ones, turned ones, a hexagon, one large enough for the logo, one
        reaching out of the composition, long names and short ones. */
    constexpr CompositionSize busyComposition { 1000, 800 };

    inline juce::Array<Screen> makeBusySetup()
    {
        auto tall = slice (1, { 20.5f, 10.25f, 90.0f, 770.0f });
        tall.name = "A tall slice with a name far too long for it";

        auto turned = turnedSquare ({ 300.0f, 200.0f }, 180.0f, 0.5f);
        turned.uniqueId = 2;
        turned.name = "Turned";

        auto steep = turnedSquare ({ 520.0f, 130.0f }, 150.0f, -1.2f);
        steep.uniqueId = 3;
        steep.name = "Steep";

        auto hexagon = slice (4, { 150.0f, 330.0f, 260.0f, 200.0f });

        for (int corner = 0; corner < 6; ++corner)
        {
            const auto angle = juce::MathConstants<float>::twoPi * (float) corner / 6.0f;
            hexagon.mask.add (juce::Point<float> (280.0f, 430.0f)
                              + juce::Point<float> (std::cos (angle) * 130.0f, std::sin (angle) * 100.0f));
        }

        return { screen ("Main", { tall, turned, steep, hexagon, slice (5, { 420.0f, 300.0f, 480.0f, 470.0f }),
                                   slice (6, { 380.0f, 250.0f, 200.0f, 200.0f }) }),
                 screen ("Edge",
                         { slice (7, { 880.0f, -40.0f, 200.0f, 300.0f }), slice (8, { 0.0f, 790.0f, 40.0f, 30.0f }),
                           slice (9, { 600.0f, 700.0f, 3.0f, 3.0f }) }) };
    }
}
