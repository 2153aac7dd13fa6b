#include "GridSlices.h"
#include "export/PixelMapJob.h"
#include "export/PngEncoder.h"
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

    juce::Image drawLargeInputMap()
    {
        PixelMapPainter painter ({});
        return PixelMap::ofInput (makeLargeSetup(), largeComposition).draw (painter);
    }

    /** Milliseconds the framework's own PNG writer takes to encode the image. */
    double timeFrameworkPng (const juce::Image& image)
    {
        juce::MemoryOutputStream png;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        juce::PNGImageFormat().writeImageToStream (image, png);
        return juce::Time::getMillisecondCounterHiRes() - start;
    }
}

// The input map export after the chooser, as its job does it: drawing the composition's slices
// in bands on all cores, encoding the map as PNG and writing the file. framework_png_ms is the
// framework's own writer encoding the same map, measured in the same run; ratio is the whole
// export over that encoding alone.
static void export_input_map (benchmark::State& state)
{
    TemporaryHome home;
    const auto screens = makeLargeSetup();
    const auto file = home.getFolder().getChildFile ("map.png");
    const auto frameworkMs = timeFrameworkPng (drawLargeInputMap());
    auto exportMs = 0.0;

    for (auto _ : state)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();

        std::vector<PixelMapJob::Task> tasks;
        tasks.push_back ({ PixelMap::ofInput (screens, largeComposition), file, {} });
        PixelMapJob job (std::move (tasks), Disk::getFileSystem(), {}, [] (const PixelMapJob::Outcome&) {});
        job.finishNow();

        exportMs += juce::Time::getMillisecondCounterHiRes() - start;
    }

    state.counters["slices"] = numSlices;
    state.counters["framework_png_ms"] = frameworkMs;
    state.counters["ratio"] = exportMs / (double) state.iterations() / frameworkMs;
}

// Encoding the same map as PNG alone, in bands on all cores: the part of the export that the
// drawing adds to.
static void export_png_encode_only (benchmark::State& state)
{
    const auto image = drawLargeInputMap();
    BandWorkers workers;

    for (auto _ : state)
    {
        PngEncoder encoder (image, workers.getNumBands());
        workers.run (
            encoder.getNumBands(), [&] (int band) { encoder.encodeBand (band); }, [] { return false; });
        benchmark::DoNotOptimize (encoder.createFile());
    }
}

BENCHMARK (export_input_map)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
BENCHMARK (export_png_encode_only)->Unit (benchmark::kMillisecond)->Repetitions (3)->ReportAggregatesOnly (true);
