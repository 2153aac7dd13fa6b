#include "setup/SetupReader.h"

#include "support/HostSetupWriter.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
    // A large setup: 100 screens of 50 slices, half of them polygons, some with masks.
    const juce::File& getLargeSetup()
    {
        static const juce::TemporaryFile file (".xml");
        static const bool written = file.getFile().replaceWithText (HostSetupWriter::createSetup (100, 50));
        juce::ignoreUnused (written);
        return file.getFile();
    }

    double secondsSince (std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }
}

// Reading the screens and the composition size, as linking does, beside the framework's parse
// of the same file alone: "parse_ms", and "ratio" = read time / parse time.
static void setup_read (benchmark::State& state)
{
    const auto& file = getLargeSetup();
    double readSeconds = 0, parseSeconds = 0;

    for (auto _ : state)
    {
        const auto readStart = std::chrono::steady_clock::now();
        auto screens = SetupReader::readScreenSetup (file);
        auto size = SetupReader::readCompositionSize (file);
        readSeconds += secondsSince (readStart);
        benchmark::DoNotOptimize (screens.size() + size.width);

        state.PauseTiming();
        const auto parseStart = std::chrono::steady_clock::now();
        auto xml = juce::parseXML (file);
        parseSeconds += secondsSince (parseStart);
        benchmark::DoNotOptimize (xml.get());
        state.ResumeTiming();
    }

    state.counters["file_MB"] = (double) file.getSize() / (1024.0 * 1024.0);
    state.counters["parse_ms"] = 1000.0 * parseSeconds / (double) state.iterations();
    state.counters["ratio"] = readSeconds / parseSeconds;
}

BENCHMARK (setup_read)->Unit (benchmark::kMillisecond)->Repetitions (5)->ReportAggregatesOnly (true);
