#pragma once

#include "PixelMapPainter.h"
#include "core/CompositionSize.h"
#include "setup/Screen.h"

#include <vector>

/** What one pixel map shows: its size, and its slices in the order they are drawn, each in the
    colour of its place among all the exported slices, so that a slice looks the same in every
    map. Its size caption is drawn last.

    A map can be drawn whole on one thread, or in bands of rows on several threads at once:
    both give the same pixels.
*/
class PixelMap
{
public:
    /** The composition with every exported slice at its input position. */
    static PixelMap ofInput (const juce::Array<Screen>& screens, CompositionSize compositionSize);

    /** The screen's output with each of its exported slices at its output position. */
    static PixelMap ofOutput (const Screen& screen, const juce::Array<Slice>& exportedSlices);

    int getWidth() const noexcept { return width; }
    int getHeight() const noexcept { return height; }

    /** Whether the map has a size a map can have: 1 to the largest side both ways. */
    bool isDrawable() const noexcept;

    /** The whole map on one graphics context; an invalid image when it is not drawable. */
    juce::Image draw (PixelMapPainter& painter) const;

    /** Draws the rows of the map into the pixels, which belong to an image of the map's size.
        Threads may draw different rows of the same image at once. */
    void drawRows (const juce::Image::BitmapData& pixels, juce::Range<int> rows, PixelMapPainter& painter) const;

    /** The largest side of a map, in pixels: as large as the graphics cards' textures go. */
    static constexpr int largestSide = 16384;

private:
    struct Shape
    {
        SliceOutline outline;
        float hueSelector;
        juce::Rectangle<int> drawnArea;
    };

    PixelMap (int width, int height);

    void add (SliceOutline outline, int index, int numSlices);
    void drawShapes (juce::Graphics& g, juce::Rectangle<int> area, PixelMapPainter& painter) const;

    int width, height;
    std::vector<Shape> shapes; // bottom first
};
