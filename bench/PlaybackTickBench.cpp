#include "PreviewCanvas.h"
#include "support/DocumentEdits.h"
#include "ui/sequencer/Sequencer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    /** The views a playback tick redraws, each painted whole into an image of its own size. */
    class PaintedViews
    {
    public:
        void add (juce::Component& view)
        {
            views.push_back ({ &view, juce::Image (juce::Image::ARGB, view.getWidth(), view.getHeight(), true) });
        }

        void paint()
        {
            for (auto& [view, image] : views)
            {
                image.clear (image.getBounds());
                juce::Graphics g (image);
                view->paintEntireComponent (g, true);
            }
        }

    private:
        std::vector<std::pair<juce::Component*, juce::Image>> views;
    };

    /** The lit cell moves by an asynchronous click, which arrives before the next tick. */
    void deliverPendingMessages()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
    }

    /** Every step of a 1024-step sequence lights its own band of 50 slices, moving on by 50. */
    void fillChase (ProjectController& controller, int numSlices)
    {
        controller.setLastStep (1023);

        for (int step = 0; step < 1024; ++step)
        {
            SliceIds ids;

            for (int i = 0; i < 50; ++i)
                ids.add (1000 + (step * 50 + i) % numSlices);

            DocumentEdits::putStep (controller, 0, step, ids);
        }
    }

    /** One tick of playing a 1024-step sequence over 5000 slices: the step moves on, every view
        is told, and the views that show the step, the preview and the step row, are painted. */
    void playback_tick (benchmark::State& state)
    {
        constexpr int numSlices = 5000;
        PreviewBenchSetup::PreviewCanvas canvas (numSlices);
        auto& controller = canvas.controller;

        // The panel of a 1440 x 810 window, three quarters of a 1920 x 1080 display.
        Sequencer sequencer { controller };
        sequencer.setBounds (50, 660, 1340, 100);
        fillChase (controller, numSlices);

        // No automatic save inside the measurement.
        controller.getDataManager().stopTimer();
        deliverPendingMessages();

        PaintedViews painted;
        painted.add (canvas.zoomport);
        painted.add (sequencer);

        for (auto _ : state)
        {
            // Playback stops at step 1000 of so long a sequence: start it again from the first.
            if (controller.getCurrentStep() == 999)
                controller.selectStep (0);

            sequencer.timerCallback();
            deliverPendingMessages();
            painted.paint();
        }

        state.SetItemsProcessed (state.iterations());
    }
}

BENCHMARK (playback_tick)->Unit (benchmark::kMicrosecond)->Repetitions (5)->ReportAggregatesOnly (true);
