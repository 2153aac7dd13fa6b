#include "export/PixelMapExport.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr CompositionSize largeComposition { 8192, 4096 };
    constexpr int numSlices = 2000, slicesPerScreen = 100;

    /** A slice in a cell of a grid over the composition: a rectangle, or every third a hexagon. */
    Slice gridSlice (int index, int columns, int rows)
    {
        const auto cellWidth = (float) largeComposition.width / (float) columns;
        const auto cellHeight = (float) largeComposition.height / (float) rows;
        const auto cell = juce::Rectangle<float> ((float) (index % columns) * cellWidth,
                                                  (float) (index / columns) * cellHeight, cellWidth, cellHeight)
                              .reduced (cellWidth * 0.05f, cellHeight * 0.05f);
        Slice slice;
        slice.uniqueId = 1000 + index;
        slice.name = "Pixel " + juce::String (index + 1);

        for (auto corner : { cell.getTopLeft(), cell.getTopRight(), cell.getBottomRight(), cell.getBottomLeft() })
            slice.inputRect.add (corner);

        if (index % 3 == 2)
        {
            for (int corner = 0; corner < 6; ++corner)
            {
                const auto angle = juce::MathConstants<float>::twoPi * (float) corner / 6.0f;
                slice.mask.add (
                    cell.getCentre()
                    + juce::Point<float> (std::cos (angle) * cell.getWidth(), std::sin (angle) * cell.getHeight())
                          * 0.5f);
            }
        }

        return slice;
    }

    /** A setup of LED pixels filling an 8K composition, on screens of 100 slices. */
    juce::Array<Screen> makeLargeSetup()
    {
        const auto columns = (int) std::ceil (std::sqrt ((double) numSlices * 2.0));
        const auto rows = (numSlices + columns - 1) / columns;
        juce::Array<Screen> screens;

        for (int first = 0; first < numSlices; first += slicesPerScreen)
        {
            Screen screen;
            screen.uniqueId = first;
            screen.name = "Screen " + juce::String (first / slicesPerScreen + 1);

            for (int i = first; i < juce::jmin (numSlices, first + slicesPerScreen); ++i)
                screen.slices.add (gridSlice (i, columns, rows));

            screens.add (screen);
        }

        return screens;
    }
}

// The input map export after the chooser: drawing every slice of the composition and writing
// the image as PNG.
static void export_input_map (benchmark::State& state)
{
    TemporaryHome home;
    const auto screens = makeLargeSetup();
    const auto file = home.getFolder().getChildFile ("map.png");

    for (auto _ : state)
    {
        const auto image = PixelMapExport::drawInputMap (screens, largeComposition);
        benchmark::DoNotOptimize (PixelMapExport::writePng (image, file));
    }

    state.counters["slices"] = numSlices;
}

// Writing the same image as PNG alone: the part of the export the drawing adds to.
static void export_png_encode_only (benchmark::State& state)
{
    TemporaryHome home;
    const auto image = PixelMapExport::drawInputMap (makeLargeSetup(), largeComposition);
    const auto file = home.getFolder().getChildFile ("map.png");

    for (auto _ : state)
        benchmark::DoNotOptimize (PixelMapExport::writePng (image, file));
}

BENCHMARK (export_input_map)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
BENCHMARK (export_png_encode_only)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
