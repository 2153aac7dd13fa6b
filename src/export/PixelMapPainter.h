#pragma once

#include "setup/SliceOutline.h"

#include <mutex>

/** Draws the parts of a pixel map: every slice as a labelled test pattern, and the map's size.

    A painter serves one export: it looks for the user's logo the first time a slice is large
    enough to show it, and keeps what it found for the other slices.

    It is made on the message thread, which finds its typefaces; after that several threads may
    draw with it at once, each into its own graphics context. Text is drawn by one of them at a
    time: the framework's typefaces load their glyphs on first use and its glyph cache is made
    on first use, neither with a lock.
*/
class PixelMapPainter
{
public:
    /** A painter that shows the first image of this folder on large slices, if it has one. */
    explicit PixelMapPainter (const juce::File& logoFolder);

    /** How many checker cells go across and down a slice. */
    struct CheckerCounts
    {
        int across = 1, down = 1;

        bool operator== (const CheckerCounts& other) const { return across == other.across && down == other.down; }
    };

    /** Draws a slice clipped to its outline: a checkerboard in the colour that the hue selector
        (0 to 1) picks, with a circle, the diagonals, the logo and labels of its name and
        position, all in the slice's own rotated frame; then its outline and a dot on each of
        its points. The slice belongs to a map of the given bounds, of which the graphics may
        show only a part: the pixels of that part are the same as when it shows the whole. */
    void drawSliceShape (const SliceOutline& shape, juce::Graphics& g, float hueSelector,
                         juce::Rectangle<int> mapBounds);

    /** Writes the map's size in a black box near the bottom-right corner of a map of that size. */
    void drawSizeCaption (int width, int height, juce::Graphics& g);

    /** The pixels that drawing the slice may touch. */
    static juce::Rectangle<int> getDrawnArea (const SliceOutline& shape);

    /** Cells of 64 to 124 pixels, as square as they can be, that divide the rectangle's sides
        exactly where such cells exist; cells of about 80 pixels otherwise. */
    static CheckerCounts getCheckerCounts (juce::Rectangle<float> area);

    /** The folder whose first image the large slices show: Torvek/logo in the documents folder. */
    static juce::File getLogoFolder (const juce::File& documentsFolder);

private:
    const juce::Image& getLogo();
    juce::Image loadLogo() const;

    int drawLogo (juce::Rectangle<float> frame, juce::Graphics& g);
    void drawLabels (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> frame,
                     juce::Point<float> centre, int logoOffset) const;

    const juce::File logoFolder;
    const juce::Font labelFont, captionFont;

    std::once_flag logoLoaded;
    juce::Image logo;
};
