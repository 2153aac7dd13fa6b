#pragma once

#include "setup/PointLists.h"

/** Slices laid out for the factory's tests. */
namespace SliceLayouts
{
    /** A rectangular slice around the given centre. */
    inline Slice rectangle (juce::int64 id, float centreX, float centreY, float width = 80.0f, float height = 80.0f)
    {
        const auto left = centreX - width / 2, top = centreY - height / 2;

        Slice slice;
        slice.uniqueId = id;
        slice.inputRect =
            toPoints ({ { left, top }, { left + width, top }, { left + width, top + height }, { left, top + height } });
        return slice;
    }

    /** A row of slices 100 px apart, ids 1 upwards, centres from x = 100 on. */
    inline juce::Array<Slice> row (int count)
    {
        juce::Array<Slice> slices;

        for (int i = 0; i < count; ++i)
            slices.add (rectangle (i + 1, 100.0f * (float) (i + 1), 100.0f));

        return slices;
    }

    /** Six slices in three columns and two rows, ids 1 2 3 over 4 5 6, centres 100 px apart. */
    inline juce::Array<Slice> threeByTwo()
    {
        juce::Array<Slice> slices;

        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                slices.add (rectangle (1 + c + r * 3, 100.0f * (float) (c + 1), 100.0f * (float) (r + 1)));

        return slices;
    }
}
