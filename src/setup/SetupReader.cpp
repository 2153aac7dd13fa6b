/*
 * Parses the host's setup XML into screens, their slices and the composition size. Each public
 * reader parses the file itself and finds the ScreenSetup element, as the root or a child of it;
 * readScreen and readSlice then fill one value each from attributes, Params groups, rectangles and
 * point chains, and a part that is missing leaves the struct's default.
 */
#include "SetupReader.h"

#include "core/NumberParser.h"
#include "core/XmlReader.h"

namespace
{
    juce::String getAttribute (const juce::XmlElement& element, juce::StringRef name, const juce::String& fallback)
    {
        // The fallback is used only when the attribute is absent; one present but empty is
        // returned as empty.
        return element.hasAttribute (name) ? element.getStringAttribute (name) : fallback;
    }

    float readDecimal (const juce::XmlElement& element, juce::StringRef name)
    {
        return NumberParser::parseFloat (getAttribute (element, name, "0.0"));
    }

    int readInteger (const juce::XmlElement& element, juce::StringRef name, int fallback)
    {
        return element.hasAttribute (name) ? NumberParser::parseInt (element.getStringAttribute (name)) : fallback;
    }

    bool isParameter (const juce::XmlElement& element, juce::StringRef name)
    {
        // The name must match exactly; a Param with another name, or an element with another tag,
        // is passed over.
        return element.hasTagName ("Param") && element.getStringAttribute ("name") == name;
    }

    // Text inside an element is not one of its child elements.
    const juce::XmlElement* findFirstElement (const juce::XmlElement& parent)
    {
        for (const auto* child : parent.getChildIterator())
            if (! child->isTextElement())
                return child;

        // nullptr when the element holds only text or nothing.
        return nullptr;
    }

    const juce::XmlElement* findSetupElement (const juce::XmlElement& root)
    {
        return root.hasTagName ("ScreenSetup") ? &root : root.getChildByName ("ScreenSetup");
    }
}

juce::Array<Screen> SetupReader::readScreenSetup (const juce::File& file)
{
    juce::Array<Screen> screens;
    const auto root = XmlReader::parse (file);

    if (root == nullptr)
        return screens;

    const auto* setup = findSetupElement (*root);
    const auto* screenList = setup != nullptr ? setup->getChildByName ("screens") : nullptr;

    if (screenList == nullptr)
        return screens;

    // Only Screen and DmxScreen children are read; any other element in the list is skipped.
    for (const auto* element : screenList->getChildIterator())
        if (element->hasTagName ("Screen") || element->hasTagName ("DmxScreen"))
            screens.add (readScreen (*element));

    return screens;
}

CompositionSize SetupReader::readCompositionSize (const juce::File& file)
{
    const auto root = XmlReader::parse (file);

    if (root == nullptr)
        return defaultCompositionSize;

    // This lookup prefers a child over the root, unlike the one for the screens.
    const auto* setup = root->getChildByName ("ScreenSetup");

    if (setup == nullptr && root->hasTagName ("ScreenSetup"))
        setup = root.get();

    const auto* size = setup != nullptr ? setup->getChildByName ("CurrentCompositionTextureSize") : nullptr;

    if (size == nullptr)
        return defaultCompositionSize;

    // Each side falls back on its own: an element giving width "1280" and no height reads as 1280
    // x 1080.
    return { readInteger (*size, "width", defaultCompositionSize.width),
             readInteger (*size, "height", defaultCompositionSize.height) };
}

void SetupReader::readSetupPoint (const juce::XmlElement& v, Slice::Points& points)
{
    points.add ({ readDecimal (v, "x"), readDecimal (v, "y") });
}

Screen SetupReader::readScreen (const juce::XmlElement& element)
{
    Screen screen;
    screen.name = element.getStringAttribute ("name");
    screen.uniqueId = NumberParser::parseInt64 (element.getStringAttribute ("uniqueId"));

    if (const auto* params = element.getChildByName ("Params"))
        for (const auto* param : params->getChildIterator())
            if (isParameter (*param, "Hidden"))
                screen.enabled = NumberParser::parseInt (param->getStringAttribute ("value")) == 0;

    if (const auto* layers = element.getChildByName ("layers"))
        for (const auto* layer : layers->getChildIterator())
            if (layer->hasTagName ("Slice") || layer->hasTagName ("Polygon") || layer->hasTagName ("DmxSlice"))
                screen.slices.add (readSlice (*layer));

    if (const auto* device = element.getChildByName ("OutputDevice"))
        if (const auto* first = findFirstElement (*device))
            screen.outputRes = { readInteger (*first, "width", 0), readInteger (*first, "height", 0) };

    return screen;
}

Slice SetupReader::readSlice (const juce::XmlElement& element)
{
    Slice slice;
    slice.uniqueId = NumberParser::parseInt64 (element.getStringAttribute ("uniqueId"));

    const bool isDmxSlice = element.hasTagName ("DmxSlice");

    // Every Params group is read in order, so a parameter repeated in a later group overrides the
    // earlier one.
    for (const auto* group : element.getChildWithTagNameIterator ("Params"))
        readParameterGroup (*group, isDmxSlice, slice);

    // A missing rectangle leaves its points empty and its orientation at 0.
    readRect (element.getChildByName ("InputRect"), slice.inputRect, slice.inputOrientation);
    readRect (element.getChildByName ("OutputRect"), slice.outputRect, slice.outputOrientation);

    // A polygon's outline joins the mask points, after them.
    readPointChain (element, { "SliceMask", "ShapeObject", "Shape", "Contour", "points" }, slice.mask);
    readPointChain (element, { "InputContour", "points" }, slice.mask);
    readPointChain (element, { "OutputContour", "points" }, slice.outputContour);

    return slice;
}

void SetupReader::readParameterGroup (const juce::XmlElement& group, bool isDmxSlice, Slice& slice)
{
    // Groups other than Common, Output and, for a DMX slice, Input are ignored.
    const auto groupName = group.getStringAttribute ("name");

    if (groupName == "Common")
    {
        for (const auto* param : group.getChildIterator())
        {
            if (isParameter (*param, "Name"))
                slice.name = getAttribute (*param, "value", "Slice");
            else if (isParameter (*param, "Enabled"))
                slice.enabled = NumberParser::parseInt (getAttribute (*param, "value", "1")) != 0;
        }
    }
    else if (groupName == "Output")
    {
        for (const auto* param : group.getChildIterator())
            if (isParameter (*param, "Flip"))
                slice.flip = NumberParser::parseInt (param->getStringAttribute ("value"));
    }
    else if (groupName == "Input" && isDmxSlice)
    {
        // The fixture is a choice parameter, so any element with that name counts.
        for (const auto* param : group.getChildIterator())
            if (param->getStringAttribute ("name") == "Fixture")
                slice.fixture = param->getStringAttribute ("value");
    }
}

void SetupReader::readRect (const juce::XmlElement* rect, Slice::Points& points, float& orientation)
{
    if (rect == nullptr)
        return;

    orientation = NumberParser::parseFloat (rect->getStringAttribute ("orientation"));

    // Points are appended to what the list already holds, in element order.
    for (const auto* v : rect->getChildWithTagNameIterator ("v"))
        readSetupPoint (*v, points);
}

void SetupReader::readPointChain (const juce::XmlElement& start, std::initializer_list<const char*> chain,
                                  Slice::Points& points)
{
    const auto* element = &start;

    for (const auto* name : chain)
    {
        // Each step takes the first child of that name; a missing link anywhere ends the chain
        // without adding points.
        element = element->getChildByName (name);

        if (element == nullptr)
            return;
    }

    // Appending lets two chains fill one list in call order, as readSlice does for the mask.
    for (const auto* v : element->getChildWithTagNameIterator ("v"))
        readSetupPoint (*v, points);
}
