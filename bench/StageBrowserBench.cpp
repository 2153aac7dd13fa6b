#include "MessageLoop.h"
#include "PreviewCanvas.h"
#include "controller/ProjectController.h"
#include "support/TemporaryHome.h"
#include "support/TestProject.h"
#include "ui/browser/StageBrowserComponent.h"
#include "ui/widgets/OutlineComponent.h"

#include <benchmark/benchmark.h>

namespace
{
    /** The stage browser in its outline as the main window holds it, showing the LED pixels of
        the preview's benchmarks on screens of 100 slices. */
    class StageBrowserScene
    {
    public:
        explicit StageBrowserScene (int numSlices)
        {
            auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);

            for (int first = 0; first < numSlices; first += 100)
            {
                Screen screen;
                screen.uniqueId = first;
                screen.name = "Screen " + juce::String (first / 100 + 1);

                for (int i = first; i < juce::jmin (numSlices, first + 100); ++i)
                    screen.slices.add (PreviewBenchSetup::gridSlice (i, 100, (numSlices + 99) / 100));

                screens.appendChild (screen.toValueTree(), nullptr);
            }

            auto stage = std::make_unique<StageBrowserComponent> (controller);
            browser = stage.get();
            outline.setContent (std::move (stage));
            browser->setContentSize (160, 800);

            controller.linkOutputSetup();

            // No automatic save inside the measurement.
            controller.getDataManager().stopTimer();
        }

        // What the measured changes left waiting is handled here, not in a later benchmark.
        ~StageBrowserScene() { drainMessages(); }

        TemporaryHome home;
        TestProject project;
        ProjectController& controller = project.controller;
        OutlineComponent outline;
        StageBrowserComponent* browser = nullptr; // owned by the outline
    };
}

// A setup change as the watcher brings it: every row of the browser is thrown away and built
// again from the document, 50 screens of 100 slices for 5000.
static void stage_browser_rebuild (benchmark::State& state)
{
    const auto numSlices = (int) state.range (0);
    StageBrowserScene scene (numSlices);

    for (auto _ : state)
        scene.browser->setupChanged();

    state.counters["slices"] = numSlices;
    state.counters["rows"] = scene.browser->getSliceRows().size();
}

// Switching one slice from the browser: the controller tells every view and the browser gives
// every slice row its slice's state.
static void stage_browser_toggle (benchmark::State& state)
{
    const auto numSlices = (int) state.range (0);
    StageBrowserScene scene (numSlices);
    auto* row = scene.browser->getSliceRows().getLast();

    for (auto _ : state)
        scene.controller.setSliceEnabled (row->getUniqueId(), ! row->isSliceEnabled(), true);

    scene.controller.getDataManager().stopTimer();
    state.counters["slices"] = numSlices;
}

BENCHMARK (stage_browser_rebuild)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
BENCHMARK (stage_browser_toggle)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
