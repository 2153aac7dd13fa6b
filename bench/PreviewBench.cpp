#include "PreviewCanvas.h"

#include <benchmark/benchmark.h>

using namespace PreviewBenchSetup;

namespace
{
    /** Two steps that light every other slice, the first the even ones and the second the odd
        ones, so that every slice changes at every step. */
    void lightAlternateSlices (ProjectController& controller, int numSlices)
    {
        for (int step = 0; step < 2; ++step)
        {
            SliceIds ids;

            for (int i = step; i < numSlices; i += 2)
                ids.add (1000 + i);

            controller.selectStep (step);
            controller.setCurrentStepSlices (ids);
        }

        controller.getDataManager().stopTimer();
    }
}

// A step change as playback makes it, four times a second: the controller tells the preview,
// which relights its buttons from the document's step; every slice changes its state.
static void preview_step_change (benchmark::State& state)
{
    const auto numSlices = (int) state.range (0);
    PreviewCanvas canvas (numSlices);
    lightAlternateSlices (canvas.controller, numSlices);

    for (auto _ : state)
        canvas.controller.selectStep (1 - canvas.controller.getCurrentStep());

    state.counters["slices"] = numSlices;
}

// Painting the whole canvas as the window shows it after fitting, with half the slices lit.
static void preview_paint (benchmark::State& state)
{
    const auto numSlices = (int) state.range (0);
    PreviewCanvas canvas (numSlices);
    lightAlternateSlices (canvas.controller, numSlices);

    juce::Image image (juce::Image::ARGB, canvas.zoomport.getWidth(), canvas.zoomport.getHeight(), true);

    for (auto _ : state)
    {
        image.clear (image.getBounds());
        juce::Graphics g (image);
        canvas.zoomport.paintEntireComponent (g, true);
    }

    state.counters["slices"] = numSlices;
}

// Hovering one slice: the button lights, and only the area it covers is drawn again.
static void preview_hover (benchmark::State& state)
{
    const auto numSlices = (int) state.range (0);
    PreviewCanvas canvas (numSlices);
    lightAlternateSlices (canvas.controller, numSlices);

    auto* button = canvas.preview->getButtons()[numSlices / 2];
    const auto dirty =
        canvas.zoomport.getLocalArea (button, button->getLocalBounds().toFloat()).getSmallestIntegerContainer();
    juce::Image image (juce::Image::ARGB, canvas.zoomport.getWidth(), canvas.zoomport.getHeight(), true);
    bool hovered = false;

    for (auto _ : state)
    {
        hovered = ! hovered;
        button->setState (hovered ? juce::Button::buttonOver : juce::Button::buttonNormal);

        juce::Graphics g (image);
        g.reduceClipRegion (dirty);
        canvas.zoomport.paintEntireComponent (g, true);
    }

    state.counters["slices"] = numSlices;
}

BENCHMARK (preview_step_change)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
BENCHMARK (preview_hover)->Arg (5000)->Unit (benchmark::kMillisecond)->Repetitions (5)->ReportAggregatesOnly (true);
BENCHMARK (preview_paint)
    ->Arg (500)
    ->Arg (2000)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
