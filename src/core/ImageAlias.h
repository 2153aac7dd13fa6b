#pragma once

#include <juce_graphics/juce_graphics.h>

/** Another image over the pixels of an image, so that several threads can draw into different
    rows of the same image at once, each through an alias of its own.

    The framework tells an image's listeners of every drawing context made on it and of every
    write to its pixels, through a list that two threads must not use at the same time. An
    alias has a list of its own, and no listeners.
*/
class ImageAlias : public juce::ImagePixelData
{
public:
    /** An image of the pixels that the bitmap data gives access to for writing. The pixels, and
        the image they belong to, must outlive the alias. */
    static juce::Image create (const juce::Image::BitmapData& pixels);

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override;
    juce::ImagePixelData::Ptr clone() override;
    std::unique_ptr<juce::ImageType> createType() const override;
    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override;

private:
    explicit ImageAlias (const juce::Image::BitmapData& pixels);

    juce::uint8* const data;
    const int lineStride, pixelStride;
};
