/*
 * Times generateSteps over a wall of 5000 square slices, once for each grain from 1 to 4.
 * createWallGrid lays out the slices and hands them to FactoryGrid::update once, outside the timed
 * loop, and every iteration reuses that grid.
 */
#include "factory/StepGenerator.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr int numColumns = 100, numRows = 50;
    // Boxes of 16 on a pitch of 20 leave a gap of 4 between neighbours.
    constexpr float pitch = 20.0f, size = 16.0f;

    /** 5000 slices in the rows and columns of an LED wall, sorted into a grid automatically. */
    FactoryGrid createWallGrid()
    {
        juce::Array<Slice> slices;

        for (int r = 0; r < numRows; ++r)
        {
            for (int c = 0; c < numColumns; ++c)
            {
                const juce::Rectangle<float> box ((float) c * pitch, (float) r * pitch, size, size);

                Slice slice;
                // Ids run from 1000 to 5999; column 3 of row 2 gets 1203.
                slice.uniqueId = 1000 + c + r * numColumns;
                slice.inputRect.add (box.getTopLeft(), box.getTopRight(), box.getBottomRight(), box.getBottomLeft());
                slices.add (slice);
            }
        }

        FactoryGrid grid;
        grid.update (slices);
        return grid;
    }

    /** The steps of one walk order over the whole wall. */
    void pattern_generate (benchmark::State& state)
    {
        const auto grid = createWallGrid();
        Pattern pattern;
        pattern.grain = (int) state.range (0);

        for (auto _ : state)
            benchmark::DoNotOptimize (generateSteps (grid, pattern));

        // Grain runs from 1 to 4 and indexes the names at grain - 1, so grain 3 is labelled "row".
        state.SetLabel (
            juce::StringArray { "horizontal", "vertical", "row", "column" }[pattern.grain - 1].toStdString());
    }
}

BENCHMARK (pattern_generate)->ArgName ("grain")->DenseRange (1, 4)->Unit (benchmark::kMicrosecond);
