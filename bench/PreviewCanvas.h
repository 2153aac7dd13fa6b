#pragma once

#include "GridSlices.h"
#include "support/TestProject.h"
#include "ui/canvas/CanvasContainer.h"
#include "ui/canvas/ZoomportComponent.h"
#include "ui/preview/Preview.h"

namespace PreviewBenchSetup
{
    constexpr int compositionWidth = 1920, compositionHeight = 1080;

    /** A slice of the full HD grid; every fiftieth is a ghost. */
    inline Slice gridSlice (int index, int columns, int rows)
    {
        auto slice = GridSlices::gridSlice (index, columns, rows, compositionWidth, compositionHeight, 0.1f);
        slice.enabled = index % 50 != 49;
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

            preview = new Preview (controller);

            auto canvas = std::make_unique<CanvasContainer>();
            canvas->addAndMakeVisible (preview);
            zoomport.setBounds (0, 0, 1920, 1080);
            zoomport.setContent (std::move (canvas));

            controller.linkOutputSetup();

            // No automatic save inside the measurement.
            controller.getDataManager().stopTimer();
        }

        TemporaryHome home;
        TestProject project;
        ProjectController& controller = project.controller;
        ZoomportComponent zoomport { project.environment };
        Preview* preview = nullptr; // owned by the canvas
    };
}
