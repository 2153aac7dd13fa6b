#pragma once

#include "setup/Slice.h"

namespace GridSlices
{
    /** A slice in a cell of a grid over a composition of this size: a rectangle, or every third
        a hexagon, kept clear of the cell's edges by the given share of its size. */
    inline Slice gridSlice (int index, int columns, int rows, int compositionWidth, int compositionHeight, float inset)
    {
        const auto cellWidth = (float) compositionWidth / (float) columns;
        const auto cellHeight = (float) compositionHeight / (float) rows;
        const auto cell = juce::Rectangle<float> ((float) (index % columns) * cellWidth,
                                                  (float) (index / columns) * cellHeight, cellWidth, cellHeight)
                              .reduced (cellWidth * inset, cellHeight * inset);
        Slice slice;
        slice.uniqueId = 1000 + index;
        slice.name = "Pixel " + juce::String (index + 1);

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
}
