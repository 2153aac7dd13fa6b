#include "HostSetupHome.h"
#include "Stopwatch.h"
#include "controller/ProjectController.h"
#include "core/ParsedXmlFile.h"
#include "support/HostSetupWriter.h"
#include "support/TemporaryHome.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

// What the watcher sets off when the host rewrites its setup: the setup of 100 screens of 50
// slices read again on the reader's thread and taken into the document on the message thread,
// which is then linked again, timed until the document holds it. Beside it, measured in the
// same run, pugixml's parse of the same file with its default options: "pugi_parse_ms", and
// "ratio" = reload time / parse time. "message_thread_ms" is the time the message thread works
// on a reload (its processor time: it is free while the reader's thread reads).
// "guarded_parse_ratio" is the reader's parse alone, with the checks every file from outside
// goes through, against pugixml's.
static void setup_reload (benchmark::State& state)
{
    TemporaryHome home;
    const auto preferences = writeHostSetup (home, HostSetupWriter::createSetup (100, 50));

    TestProject project;

    ProjectController& controller = project.controller;
    controller.linkOutputSetup();
    double reloadSeconds = 0, parseSeconds = 0, messageSeconds = 0, guardedSeconds = 0;

    for (auto _ : state)
    {
        const auto reloadStart = std::chrono::steady_clock::now();
        const auto messageStart = threadSeconds();
        controller.reloadOutputSetup();
        controller.waitForSetupReload();
        messageSeconds += threadSeconds() - messageStart;
        reloadSeconds += secondsSince (reloadStart);

        state.PauseTiming();
        const auto parseStart = std::chrono::steady_clock::now();
        pugi::xml_document document;
        benchmark::DoNotOptimize (document.load_file (preferences.getFullPathName().toRawUTF8()).status);
        parseSeconds += secondsSince (parseStart);

        const auto guardedStart = std::chrono::steady_clock::now();
        {
            const ParsedXmlFile parsed (preferences, ParsedXmlFile::Text::dropped);
            benchmark::DoNotOptimize (parsed.getRoot());
        }
        guardedSeconds += secondsSince (guardedStart);
        state.ResumeTiming();
    }

    const auto iterations = (double) state.iterations();
    state.counters["slices"] = controller.getSliceCount();
    state.counters["file_MB"] = (double) preferences.getSize() / (1024.0 * 1024.0);
    state.counters["pugi_parse_ms"] = 1000.0 * parseSeconds / iterations;
    state.counters["message_thread_ms"] = 1000.0 * messageSeconds / iterations;
    state.counters["ratio"] = reloadSeconds / parseSeconds;
    state.counters["guarded_parse_ratio"] = guardedSeconds / parseSeconds;
}

BENCHMARK (setup_reload)->Unit (benchmark::kMillisecond)->Repetitions (5)->ReportAggregatesOnly (true);
