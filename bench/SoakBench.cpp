#include "HostSetupHome.h"
#include "app/MainContentComponent.h"
#include "support/HostSetupWriter.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>

#if JUCE_LINUX
    #include <unistd.h>
#endif

namespace
{
    /** The memory the process holds now, in megabytes; 0 where the system does not tell. */
    double residentMegabytes()
    {
#if JUCE_LINUX
        long pages = 0, resident = 0;

        if (auto* statm = std::fopen ("/proc/self/statm", "r"))
        {
            if (std::fscanf (statm, "%ld %ld", &pages, &resident) != 2)
                resident = 0;

            std::fclose (statm);
        }

        return (double) resident * (double) ::sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
#else
        return 0.0;
#endif
    }
}

// A long session: the host rewrites its setup 1000 times, alternating between two versions of
// 4 and 5 screens of 50 slices, and after every reload the user toggles a slice of the current
// step, with the main window's panels built and following. Reports the memory held after a
// warm-up, halfway and at the end, and fails when the final document is not what the session
// made.
static void setup_reload_soak (benchmark::State& state)
{
    constexpr int reloads = 1000, warmUp = 100, halfway = reloads / 2;

    TemporaryHome home;
    const juce::String versions[] = { HostSetupWriter::createSetup (4, 50), HostSetupWriter::createSetup (5, 50) };
    const auto preferences = writeHostSetup (home, versions[0]);

    TestProject project;
    auto& controller = project.controller;
    MainContentComponent content (controller, project.environment);
    content.setSize (1440, 810);

    double before = 0, middle = 0;
    SliceIds expected;

    for (auto _ : state)
    {
        for (int i = 1; i <= reloads; ++i)
        {
            preferences.replaceWithText (versions[i % 2]);
            controller.reloadOutputSetup();
            controller.waitForSetupReload();

            const auto id = controller.getScreens()[0].slices[i % 50].uniqueId;
            expected = controller.getStepSlices (0, 0);
            if (expected.contains (id))
                expected.removeAllInstancesOf (id);
            else
                expected.add (id);

            controller.setCurrentStepSlices (expected);

            if (i == warmUp)
                before = residentMegabytes();
            else if (i == halfway)
                middle = residentMegabytes();
        }
    }

    controller.getDataManager().saveNow();
    const auto saved = DocumentReader::read (controller.getDataManager().getDocumentFile());
    const auto screens = saved.document.getChildWithName (IDs::screens).getNumChildren();

    if (screens != 4 || controller.getStepSlices (0, 0) != expected)
        state.SkipWithError ("the final document is not what the session made");

    const auto after = residentMegabytes();
    state.counters["reloads"] = reloads;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["growth_mb"] = after - before;
    state.counters["second_half_growth_mb"] = after - middle;
}

BENCHMARK (setup_reload_soak)->Unit (benchmark::kSecond)->Iterations (1);
