/*
 * Times one edit of the current step's slices in a document of 64 sequences of 64 steps, with five
 * listening views registered on the controller. fillDocument builds the whole document through the
 * controller before the timed loop. The loop then alternates between two id lists, so every call
 * changes the step.
 */
#include "controller/ProjectController.h"
#include "support/DocumentEdits.h"
#include "support/TemporaryHome.h"
#include "support/TestProject.h"

#include <benchmark/benchmark.h>

namespace
{
    // Counts its stepChanged calls. DoNotOptimize keeps the increment from being dropped.
    struct IdleView : public ProjectController::Listener
    {
        void stepChanged() override { benchmark::DoNotOptimize (++changes); }
        int changes = 0;
    };

    // Returns count consecutive ids from offset; makeIds (64, 3000) gives 3000 to 3063.
    SliceIds makeIds (int count, juce::int64 offset)
    {
        SliceIds ids;

        for (int i = 0; i < count; ++i)
            ids.add (offset + i);

        return ids;
    }

    /** Fills 64 sequences of 64 steps with 64 slice ids each. */
    void fillDocument (ProjectController& controller)
    {
        for (int sequence = 0; sequence < 64; ++sequence)
        {
            controller.selectSequence (sequence);
            // The last step 63 gives each sequence 64 steps.
            controller.setLastStep (63);

            for (int step = 0; step < 64; ++step)
                DocumentEdits::putStep (controller, sequence, step, makeIds (64, step * 1000));
        }

        controller.selectSequence (0);
    }

    /** One slice edit as the preview makes it: the step is replaced, the document pruned and
        saved later, and every registered view told. */
    void edit_roundtrip (benchmark::State& state)
    {
        TemporaryHome home;
        TestProject project;
        ProjectController& controller = project.controller;
        fillDocument (controller);

        IdleView views[5];
        for (auto& view : views)
            controller.addListener (&view);

        // Ids 7 to 70 and 9 to 72, taken in turn by next++ & 1, so each call differs from the
        // last.
        const SliceIds edits[] = { makeIds (64, 7), makeIds (64, 9) };
        int next = 0;

        for (auto _ : state)
            controller.setCurrentStepSlices (edits[next++ & 1]);

        state.SetItemsProcessed (state.iterations());
    }
}

BENCHMARK (edit_roundtrip)->Unit (benchmark::kMicrosecond)->Repetitions (5)->ReportAggregatesOnly (true);
