#include "StageShowFile.h"

#include "StageShowReader.h"
#include "core/NumberParser.h"
#include "core/ParsedXmlFile.h"
#include "core/XmlNodeView.h"

// StageShowReader's rules, read from a tree parsed once; the tests hold both to the same results.
namespace
{
    // All text inside the named child, nested elements included; empty when there is none.
    juce::String getChildText (const XmlNodeView& parent, const char* name)
    {
        const auto child = parent ? parent.getChildByName (name) : XmlNodeView();
        return child ? child.getAllSubText() : juce::String();
    }

    // Absurd coordinates overflow the float range on the way: they count as 0.
    float readCoordinate (const XmlNodeView& position, const char* name, float scale)
    {
        return NumberParser::toFloat ((double) (NumberParser::parseFloat (getChildText (position, name)) * scale));
    }

    Slice readAsset (const XmlNodeView& asset)
    {
        const auto position = asset.getChildByName ("position");

        // Stage x grows to the left of the image, stage z downwards.
        const auto x = readCoordinate (position, "x", -StageShowReader::pixelsPerStageUnit);
        const auto z = readCoordinate (position, "z", StageShowReader::pixelsPerStageUnit);
        const auto half = StageShowReader::squareSide / 2.0f;

        Slice slice;
        slice.name = getChildText (asset, "displayName");
        slice.uniqueId = NumberParser::parseInt64 (getChildText (asset, "uid"));
        slice.inputRect.addArray ({ juce::Point<float> { x - half, z - half },
                                    { x + half, z - half },
                                    { x + half, z + half },
                                    { x - half, z + half } });
        return slice;
    }
}

StageShowFile::StageShowFile (const juce::File& file)
{
    const ParsedXmlFile parsed (file, ParsedXmlFile::Text::kept);
    refusal = parsed.getRefusal();

    if (refusal != XmlRefusal::none)
        return;

    Screen screen;
    screen.uniqueId = StageShowReader::screenId;
    screen.name = "Unity";

    if (const auto assets = XmlNodeView (parsed.getRoot()).getChildByName ("assets"))
        for (const auto asset : assets.getChildrenNamed ("ControllableAsset"))
            screen.slices.add (readAsset (asset));

    screens.add (screen);
}
