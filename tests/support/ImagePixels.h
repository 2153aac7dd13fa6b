#pragma once

#include <juce_graphics/juce_graphics.h>

/** How many pixels of the area (the whole image when none is given) show exactly this colour. */
inline int countPixels (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area = {})
{
    if (area.isEmpty())
        area = image.getBounds();

    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y) == colour ? 1 : 0;

    return count;
}

/** The largest difference of any channel of any pixel between two ARGB images of the same size,
    as stored (premultiplied); -1 when their sizes differ. */
inline int getLargestDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return -1;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto* p = reinterpret_cast<const juce::PixelARGB*> (first.getPixelPointer (x, y));
            const auto* q = reinterpret_cast<const juce::PixelARGB*> (second.getPixelPointer (x, y));

            for (auto [u, v] : { std::pair (p->getAlpha(), q->getAlpha()), std::pair (p->getRed(), q->getRed()),
                                 std::pair (p->getGreen(), q->getGreen()), std::pair (p->getBlue(), q->getBlue()) })
                largest = juce::jmax (largest, std::abs ((int) u - (int) v));
        }
    }

    return largest;
}
