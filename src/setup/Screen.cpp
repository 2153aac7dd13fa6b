/*
 * Converts a screen to and from its document node, with the output resolution kept as one "width,
 * height" text property, and gathers the slices that are switched on across screens.
 */
#include "Screen.h"

#include "core/IDs.h"
#include "core/NumberParser.h"

namespace
{
    juce::String writeResolution (const Screen::Resolution& resolution)
    {
        return juce::String (resolution.width) + ", " + juce::String (resolution.height);
    }

    Screen::Resolution readResolution (const juce::String& text)
    {
        const auto comma = text.indexOfChar (',');

        // Text without a comma gives its whole number as the width and 0 as the height; "1920,
        // 1080" parses the part before the comma and the part after it.
        if (comma < 0)
            return { NumberParser::parseInt (text), 0 };

        return { NumberParser::parseInt (text.substring (0, comma)),
                 NumberParser::parseInt (text.substring (comma + 1)) };
    }
}

juce::ValueTree Screen::toValueTree() const
{
    juce::ValueTree tree (IDs::screen);
    tree.setProperty (IDs::uniqueId, uniqueId, nullptr);
    tree.setProperty (IDs::name, name, nullptr);
    tree.setProperty (IDs::enabled, enabled, nullptr);
    tree.setProperty (IDs::outputRes, writeResolution (outputRes), nullptr);

    for (const auto& slice : slices)
        tree.appendChild (slice.toValueTree(), nullptr);

    return tree;
}

Screen Screen::fromValueTree (const juce::ValueTree& tree)
{
    Screen screen;
    screen.uniqueId = NumberParser::toInt64 (tree[IDs::uniqueId]);
    screen.name = tree[IDs::name].toString();
    screen.enabled = NumberParser::toBool (tree[IDs::enabled]);
    screen.outputRes = readResolution (tree[IDs::outputRes].toString());

    // Each child is read as a slice, whatever its type.
    for (const auto& child : tree)
        screen.slices.add (Slice::fromValueTree (child));

    return screen;
}

juce::Array<Slice> Screen::getEnabledSlices (const juce::Array<Screen>& screens)
{
    juce::Array<Slice> slices;

    for (const auto& screen : screens)
        if (screen.enabled)
            for (const auto& slice : screen.slices)
                if (slice.enabled)
                    slices.add (slice);

    return slices;
}
