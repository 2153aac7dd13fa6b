#include "Stopwatch.h"
#include "setup/CurrentHostSetup.h"
#include "setup/HostFolders.h"
#include "setup/SetupReader.h"
#include "support/HostSetupWriter.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace
{
    template <typename Work>
    double timeSeconds (Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return secondsSince (start);
    }
}

// Everything a reload asks of the host's preferences holding a setup of 100 screens of 50 slices
// (whether they name a preset, the screens, the composition size), read from one parse, with the
// document's nodes made of the screens and decoded, all on the reading thread of a reload. Beside
// it, measured in the same run: pugixml's own parse of the file with its default options,
// "pugi_parse_ms", with "ratio" = read time / parse time; and the framework's parse read once per
// question, "framework_reads_ms". That runs before the others, so that the memory it leaves
// behind weighs on both alike.
static void setup_read (benchmark::State& state)
{
    TemporaryHome home;
    const auto hostFolder = home.getDocuments().getChildFile ("Host");
    const auto preferences = HostFolders::getPreferencesFile (hostFolder);
    preferences.getParentDirectory().createDirectory();
    preferences.replaceWithText (HostSetupWriter::createSetup (100, 50));

    const auto frameworkSeconds = timeSeconds (
        [&]
        {
            const auto screens = SetupReader::readScreenSetup (preferences);
            const auto size = SetupReader::readCompositionSize (preferences);
            benchmark::DoNotOptimize (screens.size() + size.width);
        });

    double readSeconds = 0, parseSeconds = 0;

    for (auto _ : state)
    {
        readSeconds += timeSeconds (
            [&]
            {
                const CurrentHostSetup setup (hostFolder);
                benchmark::DoNotOptimize (setup.getScreens().size() + setup.getCompositionSize().width);
            });

        state.PauseTiming();

        parseSeconds += timeSeconds (
            [&]
            {
                pugi::xml_document document;
                benchmark::DoNotOptimize (document.load_file (preferences.getFullPathName().toRawUTF8()).status);
            });

        state.ResumeTiming();
    }

    state.counters["file_MB"] = (double) preferences.getSize() / (1024.0 * 1024.0);
    state.counters["pugi_parse_ms"] = 1000.0 * parseSeconds / (double) state.iterations();
    state.counters["framework_reads_ms"] = 1000.0 * frameworkSeconds;
    state.counters["ratio"] = readSeconds / parseSeconds;
}

BENCHMARK (setup_read)->Unit (benchmark::kMillisecond)->Repetitions (5)->ReportAggregatesOnly (true);
