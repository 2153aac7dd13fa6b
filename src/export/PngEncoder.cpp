#include "PngEncoder.h"

#include <zlib.h>

namespace
{
    const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

    // Straight 8-bit RGBA, compressed by deflate, filtered row by row, not interlaced.
    constexpr juce::uint8 bitDepth = 8, rgbaColourType = 6, deflateMethod = 0, rowFilters = 0, notInterlaced = 0;
    constexpr int bytesPerPixel = 4;

    // A band's first row is stored as it is, so that it needs no row of another band.
    constexpr juce::uint8 filterNone = 0, filterUp = 2;

    // The zlib header of a deflate stream with a 32 KB window, made at the fastest level.
    const juce::uint8 zlibHeader[] = { 0x78, 0x01 };
    constexpr int rawDeflateWindowBits = -15, defaultMemoryLevel = 8;
    constexpr size_t outputChunk = 1 << 16;

    /** Bytes handed on without a copy. */
    struct Bytes
    {
        const void* data;
        size_t size;
    };

    void writeChunk (juce::OutputStream& out, const char* type, std::initializer_list<Bytes> parts)
    {
        size_t length = 0;
        auto crc = crc32 (0, reinterpret_cast<const Bytef*> (type), 4);

        for (const auto& part : parts)
        {
            length += part.size;
            crc = crc32 (crc, static_cast<const Bytef*> (part.data), (uInt) part.size);
        }

        out.writeIntBigEndian ((int) length);
        out.write (type, 4);

        for (const auto& part : parts)
            out.write (part.data, part.size);

        out.writeIntBigEndian ((int) crc);
    }

    juce::MemoryBlock toBigEndian (juce::uint32 value)
    {
        juce::MemoryOutputStream out;
        out.writeIntBigEndian ((int) value);
        return out.getMemoryBlock();
    }

    /** A row of the image as straight RGBA bytes. */
    void unpremultiplyRow (const juce::Image::BitmapData& pixels, int y, juce::uint8* rgba)
    {
        const auto* source = pixels.getLinePointer (y);

        for (int x = 0; x < pixels.width; ++x)
        {
            auto pixel = *reinterpret_cast<const juce::PixelARGB*> (source + x * pixels.pixelStride);
            pixel.unpremultiply();
            *rgba++ = pixel.getRed();
            *rgba++ = pixel.getGreen();
            *rgba++ = pixel.getBlue();
            *rgba++ = pixel.getAlpha();
        }
    }

    /** Feeds the bytes to the compressor and appends what it gives back to the stream. */
    void compress (z_stream& stream, const void* data, size_t size, int flush, juce::MemoryOutputStream& out)
    {
        juce::uint8 buffer[outputChunk];
        stream.next_in = static_cast<Bytef*> (const_cast<void*> (data));
        stream.avail_in = (uInt) size;

        do
        {
            stream.next_out = buffer;
            stream.avail_out = (uInt) outputChunk;
            deflate (&stream, flush);
            out.write (buffer, outputChunk - stream.avail_out);
        } while (stream.avail_out == 0);
    }
}

//==============================================================================
PngEncoder::PngEncoder (const juce::Image& imageToEncode, int numBands)
    : image (imageToEncode), pixels (image, juce::Image::BitmapData::readOnly)
{
    jassert (image.getFormat() == juce::Image::ARGB);

    const auto height = image.getHeight();
    numBands = juce::jlimit (1, height, numBands);

    for (int n = 0; n < numBands; ++n)
        bands.push_back ({ { height * n / numBands, height * (n + 1) / numBands }, {}, 0 });
}

juce::Range<int> PngEncoder::getRows (int band) const
{
    return bands[(size_t) band].rows;
}

bool PngEncoder::encodeBand (int bandIndex)
{
    auto& band = bands[(size_t) bandIndex];
    z_stream stream {};

    if (deflateInit2 (&stream, Z_BEST_SPEED, Z_DEFLATED, rawDeflateWindowBits, defaultMemoryLevel, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return false;

    const auto rowSize = (size_t) image.getWidth() * bytesPerPixel;
    std::vector<juce::uint8> above (rowSize), current (rowSize), filtered (rowSize + 1);
    juce::MemoryOutputStream out (band.compressed, false);
    band.adler = adler32 (0, nullptr, 0);

    for (auto y = band.rows.getStart(); y < band.rows.getEnd(); ++y)
    {
        unpremultiplyRow (pixels, y, current.data());
        const auto first = y == band.rows.getStart();
        filtered[0] = first ? filterNone : filterUp;

        for (size_t i = 0; i < rowSize; ++i)
            filtered[i + 1] = (juce::uint8) (current[i] - (first ? 0 : above[i]));

        band.adler = adler32 (band.adler, filtered.data(), (uInt) filtered.size());
        compress (stream, filtered.data(), filtered.size(), Z_NO_FLUSH, out);
        std::swap (above, current);
    }

    // Every band but the last ends on a byte boundary without closing the stream, so that the
    // next band's run can follow it.
    const auto isLast = bandIndex == getNumBands() - 1;
    compress (stream, nullptr, 0, isLast ? Z_FINISH : Z_SYNC_FLUSH, out);
    deflateEnd (&stream);
    return true;
}

size_t PngEncoder::getFilteredSize (const Band& band) const
{
    return (size_t) band.rows.getLength() * ((size_t) image.getWidth() * bytesPerPixel + 1);
}

unsigned long PngEncoder::getStreamAdler() const
{
    auto adler = adler32 (0, nullptr, 0);

    for (const auto& band : bands)
        adler = adler32_combine (adler, band.adler, (z_off_t) getFilteredSize (band));

    return adler;
}

juce::MemoryBlock PngEncoder::createFile() const
{
    juce::MemoryOutputStream out;
    out.write (signature, sizeof (signature));

    juce::MemoryOutputStream header;
    header.writeIntBigEndian (image.getWidth());
    header.writeIntBigEndian (image.getHeight());

    for (auto byte : { bitDepth, rgbaColourType, deflateMethod, rowFilters, notInterlaced })
        header.writeByte ((char) byte);

    writeChunk (out, "IHDR", { { header.getData(), header.getDataSize() } });

    // One chunk of image data per band; the zlib header opens the first, the checksum of the
    // whole stream closes the last.
    const auto adler = toBigEndian ((juce::uint32) getStreamAdler());

    for (size_t n = 0; n < bands.size(); ++n)
    {
        const auto& compressed = bands[n].compressed;
        const Bytes opening { zlibHeader, n == 0 ? sizeof (zlibHeader) : 0 };
        const Bytes closing { adler.getData(), n == bands.size() - 1 ? adler.getSize() : 0 };

        writeChunk (out, "IDAT", { opening, { compressed.getData(), compressed.getSize() }, closing });
    }

    writeChunk (out, "IEND", {});
    return out.getMemoryBlock();
}
