#include "document/ProjectController.h"
#include "support/TemporaryHome.h"
#include "views/Sequencer.h"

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

    /** One tick of playing a 1024-step sequence: the step moves on, every view is told, and the
        views that show the step are painted. */
    void playback_tick (benchmark::State& state)
    {
        TemporaryHome home;
        ProjectController controller;

        // The panel of a 1440 x 810 window, three quarters of a 1920 x 1080 display.
        Sequencer sequencer;
        controller.registerComponent (&sequencer);
        sequencer.setBounds (50, 660, 1340, 100);
        controller.setLastStep (1023);

        // No automatic save inside the measurement.
        controller.getDataManager().stopTimer();
        deliverPendingMessages();

        PaintedViews painted;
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
