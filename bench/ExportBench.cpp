#include "GridSlices.h"
#include "export/PixelMapExport.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr CompositionSize largeComposition { 8192, 4096 };
    constexpr int numSlices = 2000, slicesPerScreen = 100;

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
                screen.slices.add (
                    GridSlices::gridSlice (i, columns, rows, largeComposition.width, largeComposition.height, 0.05f));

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
        const auto image = PixelMapExport::drawInputMap (screens, largeComposition, {});
        benchmark::DoNotOptimize (PixelMapExport::writePng (Disk::getFileSystem(), image, file));
    }

    state.counters["slices"] = numSlices;
}

// Writing the same image as PNG alone: the part of the export the drawing adds to.
static void export_png_encode_only (benchmark::State& state)
{
    TemporaryHome home;
    const auto image = PixelMapExport::drawInputMap (makeLargeSetup(), largeComposition, {});
    const auto file = home.getFolder().getChildFile ("map.png");

    for (auto _ : state)
        benchmark::DoNotOptimize (PixelMapExport::writePng (Disk::getFileSystem(), image, file));
}

BENCHMARK (export_input_map)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
BENCHMARK (export_png_encode_only)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
