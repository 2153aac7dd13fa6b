#include "controller/ProjectController.h"
#include "setup/HostFolders.h"
#include "support/HostSetupWriter.h"
#include "support/TemporaryHome.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
    double secondsSince (std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }
}

// What the watcher sets off when the host rewrites its setup: the setup of 100 screens of 50
// slices read again into the document, which is then linked again. Beside it the framework's
// parse of the same file alone: "parse_ms", and "ratio" = reload time / parse time.
static void setup_reload (benchmark::State& state)
{
    TemporaryHome home;
    const auto preferences = HostFolders::getPreferencesFile (HostFolders (home.getDocuments()).getHostFolder (7));
    preferences.getParentDirectory().createDirectory();
    preferences.replaceWithText (HostSetupWriter::createSetup (100, 50));

    TestProject project;

    ProjectController& controller = project.controller;
    controller.linkOutputSetup();
    double reloadSeconds = 0, parseSeconds = 0;

    for (auto _ : state)
    {
        const auto reloadStart = std::chrono::steady_clock::now();
        controller.reloadOutputSetup();
        reloadSeconds += secondsSince (reloadStart);

        state.PauseTiming();
        const auto parseStart = std::chrono::steady_clock::now();
        auto xml = juce::parseXML (preferences);
        parseSeconds += secondsSince (parseStart);
        benchmark::DoNotOptimize (xml.get());
        state.ResumeTiming();
    }

    controller.getScreens();
    state.counters["slices"] = controller.getSliceCount();
    state.counters["file_MB"] = (double) preferences.getSize() / (1024.0 * 1024.0);
    state.counters["parse_ms"] = 1000.0 * parseSeconds / (double) state.iterations();
    state.counters["ratio"] = reloadSeconds / parseSeconds;
}

BENCHMARK (setup_reload)->Unit (benchmark::kMillisecond)->Repetitions (5)->ReportAggregatesOnly (true);
