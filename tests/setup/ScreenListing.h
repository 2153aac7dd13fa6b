#pragma once

#include "setup/Screen.h"

#include <cstdio>

/** Every field of a list of screens as text, one line per screen and slice, with numbers that
    read back exactly: two readers agree when their listings are equal, and a difference shows
    where they part. */
inline juce::String listScreens (const juce::Array<Screen>& screens)
{
    auto number = [] (float value)
    {
        char digits[32];
        std::snprintf (digits, sizeof (digits), "%.9g", (double) value);
        return juce::String (digits);
    };

    auto points = [&number] (const Slice::Points& list)
    {
        juce::StringArray items;

        for (const auto& p : list)
            items.add (number (p.x) + " " + number (p.y));

        return "[" + items.joinIntoString (", ") + "]";
    };

    juce::String text;

    for (const auto& screen : screens)
    {
        text << "screen " << screen.uniqueId << " '" << screen.name << "' " << (screen.enabled ? "on" : "off") << " "
             << screen.outputRes.width << "x" << screen.outputRes.height << "\n";

        for (const auto& slice : screen.slices)
            text << "  slice " << slice.uniqueId << " '" << slice.name << "' " << (slice.enabled ? "on" : "off")
                 << " flip " << slice.flip << " fixture '" << slice.fixture << "' in " << points (slice.inputRect)
                 << " at " << number (slice.inputOrientation) << " mask " << points (slice.mask) << " out "
                 << points (slice.outputRect) << " at " << number (slice.outputOrientation) << " contour "
                 << points (slice.outputContour) << "\n";
    }

    return text;
}
