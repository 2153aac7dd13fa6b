#include "canvas/CanvasContainer.h"
#include "document/ProjectController.h"
#include "support/TemporaryHome.h"
#include "views/Preview.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr int compositionWidth = 1920, compositionHeight = 1080;

    /** A slice in a cell of a grid over the composition: a rectangle, or every third a hexagon. */
    Slice gridSlice (int index, int columns, int rows)
    {
        const auto cellWidth = (float) compositionWidth / (float) columns;
        const auto cellHeight = (float) compositionHeight / (float) rows;
        const auto cell = juce::Rectangle<float> ((float) (index % columns) * cellWidth,
                                                  (float) (index / columns) * cellHeight, cellWidth, cellHeight)
                              .reduced (cellWidth * 0.1f, cellHeight * 0.1f);
        Slice slice;
        slice.uniqueId = 1000 + index;
        slice.name = "Pixel " + juce::String (index + 1);
        slice.enabled = index % 50 != 49; // a few ghosts

        if (index % 3 == 2)
        {
            for (int corner = 0; corner < 6; ++corner)
            {
                const auto angle = juce::MathConstants<float>::twoPi * (float) corner / 6.0f;
                slice.mask.add (
                    cell.getCentre()
                    + juce::Point<float> (std::cos (angle) * cell.getWidth(), std::sin (angle) * cell.getHeight())
                          * 0.5f);
            }
        }

        for (auto corner : { cell.getTopLeft(), cell.getTopRight(), cell.getBottomRight(), cell.getBottomLeft() })
            slice.inputRect.add (corner);

        return slice;
    }

    /** The main window's canvas at 1920 x 1080 showing a setup of LED pixels: the given number
        of slices in a grid over a full HD composition, on screens of 100 slices. */
    class PreviewCanvas
    {
    public:
        explicit PreviewCanvas (int numSlices)
        {
            auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
            screens.setProperty (IDs::x, compositionWidth, nullptr);
            screens.setProperty (IDs::y, compositionHeight, nullptr);

            const auto columns = (int) std::ceil (std::sqrt ((double) numSlices * 16.0 / 9.0));
            const auto rows = (numSlices + columns - 1) / columns;

            for (int first = 0; first < numSlices; first += 100)
            {
                Screen screen;
                screen.uniqueId = first;

                for (int i = first; i < juce::jmin (numSlices, first + 100); ++i)
                    screen.slices.add (gridSlice (i, columns, rows));

                screens.appendChild (screen.toValueTree(), nullptr);
            }

            preview = new Preview();
            controller.registerComponent (preview);

            auto canvas = std::make_unique<CanvasContainer>();
            canvas->addAndMakeVisible (preview);
            zoomport.setBounds (0, 0, 1920, 1080);
            zoomport.setContent (std::move (canvas));

            controller.linkOutputSetup();

            // No automatic save inside the measurement.
            controller.getDataManager().stopTimer();
        }

        TemporaryHome home;
        ProjectController controller;
        ZoomportComponent zoomport;
        Preview* preview = nullptr; // owned by the canvas
    };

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

BENCHMARK (preview_step_change)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
BENCHMARK (preview_paint)
    ->Arg (500)
    ->Arg (2000)
    ->Arg (5000)
    ->Unit (benchmark::kMillisecond)
    ->Repetitions (5)
    ->ReportAggregatesOnly (true);
