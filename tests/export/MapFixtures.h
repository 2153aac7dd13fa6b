#pragma once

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
}
