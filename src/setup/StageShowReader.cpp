/*
 * Reads the stage show XML into one screen with a square slice per ControllableAsset.
 * readStageShow parses the file and calls readAsset for each asset. normaliseStageShow then shifts
 * every slice so that the common bounds start at the origin, and returns the size of those bounds.
 * Coordinates beyond the float range and sizes beyond the int range count as 0.
 */
#include "StageShowReader.h"

#include "core/NumberParser.h"
#include "core/XmlReader.h"

namespace
{
    // All text inside the named child, nested elements included; empty when there is none.
    juce::String getChildText (const juce::XmlElement* parent, juce::StringRef name)
    {
        const auto* child = parent != nullptr ? parent->getChildByName (name) : nullptr;
        return child != nullptr ? child->getAllSubText() : juce::String();
    }

    // Absurd coordinates overflow the float range on the way: they count as 0.
    float finite (float value)
    {
        return NumberParser::toFloat ((double) value);
    }

    int truncateToInt (float value)
    {
        const auto limit = (float) std::numeric_limits<int>::max();
        // A value that is not finite, or whose magnitude reaches the int maximum as a float,
        // becomes 0 rather than an undefined conversion; 3.0e9 gives 0, and 1234.7 gives 1234.
        return std::isfinite (value) && std::abs (value) < limit ? (int) value : 0;
    }
}

juce::File StageShowReader::getStageShowFile (const juce::File& documentsFolder)
{
    return documentsFolder.getChildFile ("Kestova/show.xml");
}

juce::Array<Screen> StageShowReader::readStageShow (const juce::File& showFile)
{
    const auto root = XmlReader::parse (showFile);

    // A file that did not parse yields no screen at all, not an empty one.
    if (root == nullptr)
        return {};

    Screen screen;
    screen.uniqueId = screenId;
    screen.name = "Unity";

    if (const auto* assets = root->getChildByName ("assets"))
        for (const auto* asset : assets->getChildWithTagNameIterator ("ControllableAsset"))
            screen.slices.add (readAsset (*asset));

    return { screen };
}

Slice StageShowReader::readAsset (const juce::XmlElement& asset)
{
    const auto* position = asset.getChildByName ("position");

    // Stage x grows to the left of the image, stage z downwards.
    const auto x = finite (NumberParser::parseFloat (getChildText (position, "x")) * -pixelsPerStageUnit);
    // For an x of 1.5 and a z of 2, the centre is (-150, 200); with half at 25, the square runs
    // from (-175, 175) to (-125, 225).
    const auto z = finite (NumberParser::parseFloat (getChildText (position, "z")) * pixelsPerStageUnit);
    const auto half = squareSide / 2.0f;

    Slice slice;
    slice.name = getChildText (&asset, "displayName");
    slice.uniqueId = NumberParser::parseInt64 (getChildText (&asset, "uid"));
    slice.inputRect.addArray ({ juce::Point<float> { x - half, z - half },
                                { x + half, z - half },
                                { x + half, z + half },
                                { x - half, z + half } });
    return slice;
}

CompositionSize StageShowReader::normaliseStageShow (juce::Array<Screen>& screens)
{
    // The bounds start inverted, so the first point sets all four.
    auto left = std::numeric_limits<float>::max(), top = left;
    auto right = std::numeric_limits<float>::lowest(), bottom = right;
    bool anyPoint = false;

    for (const auto& screen : screens)
        for (const auto& slice : screen.slices)
            for (const auto& p : slice.inputRect)
            {
                left = juce::jmin (left, p.x);
                top = juce::jmin (top, p.y);
                right = juce::jmax (right, p.x);
                bottom = juce::jmax (bottom, p.y);
                anyPoint = true;
            }

    // With no points the bounds stay inverted, so an empty size is returned and nothing moves.
    if (! anyPoint)
        return {};

    for (auto& screen : screens)
        for (auto& slice : screen.slices)
            for (auto& p : slice.inputRect)
                p = { finite (p.x - left), finite (p.y - top) };

    return { truncateToInt (right - left), truncateToInt (bottom - top) };
}
