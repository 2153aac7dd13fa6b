/*
 * An alias keeps only the pointer and strides of another image's bitmap data, so it neither owns
 * nor frees the pixels. create wraps it in a reference-counted juce::Image. Drawing goes through a
 * software renderer on the alias itself, and clone copies the rows into a new software image that
 * has pixels of its own.
 */
#include "ImageAlias.h"

ImageAlias::ImageAlias (const juce::Image::BitmapData& pixels)
    : ImagePixelData (pixels.pixelFormat, pixels.width, pixels.height), data (pixels.data),
      lineStride (pixels.lineStride), pixelStride (pixels.pixelStride)
{
}

juce::Image ImageAlias::create (const juce::Image::BitmapData& pixels)
{
    return juce::Image (*new ImageAlias (pixels));
}

std::unique_ptr<juce::LowLevelGraphicsContext> ImageAlias::createLowLevelContext()
{
    return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (this));
}

juce::ImagePixelData::Ptr ImageAlias::clone()
{
    juce::Image copy (pixelFormat, width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData target (copy, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        memcpy (target.getLinePointer (y), data + y * lineStride, (size_t) (width * pixelStride));

    return copy.getPixelData();
}

std::unique_ptr<juce::ImageType> ImageAlias::createType() const
{
    return std::make_unique<juce::SoftwareImageType>();
}

void ImageAlias::initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                                       juce::Image::BitmapData::ReadWriteMode)
{
    // With pixelStride 4 and lineStride 400, pixel (10, 2) lies 840 bytes in, and size counts the
    // bytes left up to the end of the last row.
    const auto offset = (size_t) x * (size_t) pixelStride + (size_t) y * (size_t) lineStride;
    bitmap.data = data + offset;
    bitmap.size = (size_t) height * (size_t) lineStride - offset;
    bitmap.pixelFormat = pixelFormat;
    bitmap.lineStride = lineStride;
    bitmap.pixelStride = pixelStride;
}
