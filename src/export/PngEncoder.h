#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Encodes an ARGB image as a PNG file quickly, in bands of rows that different threads may
    compress at the same time.

    The file holds exactly the pixels that the framework's own writer stores: 8-bit RGBA with
    straight (not premultiplied) alpha. It gives up some size for speed: every row is filtered
    the cheap way that suits maps of flat areas (each byte less the one above it) and compressed
    at zlib's fastest level. The bands are separate runs of one zlib stream, joined the way
    parallel compressors join them, so that every PNG reader reads one ordinary image.
*/
class PngEncoder
{
public:
    /** Prepares to encode the image in this many bands of whole rows, or one per row when it
        has fewer rows. The image must stay alive and unchanged until its bands are encoded. */
    PngEncoder (const juce::Image& image, int numBands);

    int getNumBands() const noexcept { return (int) bands.size(); }

    /** The rows of a band: the bands follow each other from the top, and none is empty. */
    juce::Range<int> getRows (int band) const;

    /** Compresses the rows of one band; false when zlib could not start (it is out of memory).
        Different bands may be encoded at the same time on different threads, each once: a
        band reads no row outside its own. */
    bool encodeBand (int band);

    /** The whole PNG file, once every band has been encoded. */
    juce::MemoryBlock createFile() const;

private:
    struct Band
    {
        juce::Range<int> rows;
        juce::MemoryBlock compressed;
        unsigned long adler = 0; // of the band's filtered rows
    };

    size_t getFilteredSize (const Band& band) const;
    unsigned long getStreamAdler() const;

    const juce::Image image;
    const juce::Image::BitmapData pixels;
    std::vector<Band> bands;
};
