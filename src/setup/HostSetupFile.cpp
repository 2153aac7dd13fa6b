/*
 * Reads a host setup file into its screens, a preset name and a composition size. The file is
 * parsed once into a tree, and the helpers walk it through XmlNodeView: readScreens finds the
 * screen list, readScreen reads each screen's parameters, slices and output size, and readSlice
 * reads each slice's parameter groups, rectangles and outlines. A refused parse leaves the preset
 * name empty, no screens and the default composition size.
 */
#include "HostSetupFile.h"

#include "SetupReader.h"
#include "core/NumberParser.h"
#include "core/ParsedXmlFile.h"
#include "core/XmlNodeView.h"

// SetupReader's rules, read from a tree parsed once; the tests hold both to the same results.
namespace
{
    // A missing attribute gives the fallback, and the value is decoded as UTF-8.
    juce::String readText (const XmlNodeView& element, const char* name, const char* fallback = "")
    {
        return juce::String (juce::CharPointer_UTF8 (element.getAttribute (name, fallback)));
    }

    float readDecimal (const XmlNodeView& element, const char* name)
    {
        // A missing coordinate is parsed from "0.0".
        return NumberParser::parseFloat (element.getAttribute (name, "0.0"));
    }

    int readInteger (const XmlNodeView& element, const char* name, int fallback)
    {
        // The fallback applies only to a missing attribute; a present one is always parsed,
        // whatever it holds.
        return element.hasAttribute (name) ? NumberParser::parseInt (element.getAttribute (name)) : fallback;
    }

    bool isParameter (const XmlNodeView& element, const char* name)
    {
        // Parameters are Param elements, told apart by their name attribute.
        return element.hasTagName ("Param") && element.attributeEquals ("name", name);
    }

    void readPoints (const XmlNodeView& parent, Slice::Points& points)
    {
        // Points are appended, so a second call adds to those already read.
        for (const auto v : parent.getChildrenNamed ("v"))
            points.add ({ readDecimal (v, "x"), readDecimal (v, "y") });
    }

    void readRect (const XmlNodeView& rect, Slice::Points& points, float& orientation)
    {
        // A missing rectangle leaves both the points and the orientation as they were.
        if (! rect)
            return;

        orientation = NumberParser::parseFloat (rect.getAttribute ("orientation"));
        readPoints (rect, points);
    }

    // Follows the first child of each name in turn, e.g. ShapeObject, Shape, Contour and then
    // points under a mask. A missing link at any depth leaves the points unchanged.
    void readPointChain (XmlNodeView element, std::initializer_list<const char*> chain, Slice::Points& points)
    {
        if (! element)
            return;

        for (const auto* name : chain)
        {
            element = element.getChildByName (name);

            if (! element)
                return;
        }

        readPoints (element, points);
    }

    // Groups are matched by name. A group of any other name, or an Input group of a slice that is
    // not a DmxSlice, is ignored.
    void readParameterGroup (const XmlNodeView& group, bool isDmxSlice, Slice& slice)
    {
        if (group.attributeEquals ("name", "Common"))
        {
            for (const auto param : group.getChildren())
            {
                // A parameter given twice takes its later value. A Name without a value becomes
                // "Slice", and an Enabled without a value parses "1", so the slice stays enabled.
                if (isParameter (param, "Name"))
                    slice.name = readText (param, "value", "Slice");
                else if (isParameter (param, "Enabled"))
                    slice.enabled = NumberParser::parseInt (param.getAttribute ("value", "1")) != 0;
            }
        }
        else if (group.attributeEquals ("name", "Output"))
        {
            for (const auto param : group.getChildren())
                if (isParameter (param, "Flip"))
                    slice.flip = NumberParser::parseInt (param.getAttribute ("value"));
        }
        else if (group.attributeEquals ("name", "Input") && isDmxSlice)
        {
            // The fixture is a choice parameter, so any element with that name counts.
            for (const auto param : group.getChildren())
                if (param.attributeEquals ("name", "Fixture"))
                    slice.fixture = readText (param, "value");
        }
    }

    Slice readSlice (const XmlNodeView& element)
    {
        Slice slice;
        slice.uniqueId = NumberParser::parseInt64 (element.getAttribute ("uniqueId"));

        // Only a DmxSlice reads a fixture from its Input group.
        const bool isDmxSlice = element.hasTagName ("DmxSlice");

        // One pass over the children reads the parameter groups in order and finds the first
        // child of each other name that is read.
        XmlNodeView inputRect, outputRect, sliceMask, inputContour, outputContour;
        const std::pair<const char*, XmlNodeView*> parts[] = { { "InputRect", &inputRect },
                                                               { "OutputRect", &outputRect },
                                                               { "SliceMask", &sliceMask },
                                                               { "InputContour", &inputContour },
                                                               { "OutputContour", &outputContour } };

        // Every Params child is read, so a later group can overwrite what an earlier one set.
        for (const auto child : element.getChildren())
        {
            if (child.hasTagName ("Params"))
            {
                readParameterGroup (child, isDmxSlice, slice);
                continue;
            }

            for (const auto& [name, part] : parts)
            {
                // Only the first child of each name is kept; later ones with that name are
                // skipped.
                if (! *part && child.hasTagName (name))
                {
                    *part = child;
                    // A child matches at most one name, so the search over the parts stops here.
                    break;
                }
            }
        }

        readRect (inputRect, slice.inputRect, slice.inputOrientation);
        readRect (outputRect, slice.outputRect, slice.outputOrientation);

        // A polygon's outline joins the mask points, after them.
        readPointChain (sliceMask, { "ShapeObject", "Shape", "Contour", "points" }, slice.mask);
        readPointChain (inputContour, { "points" }, slice.mask);
        // The output contour goes to its own list, not into the mask.
        readPointChain (outputContour, { "points" }, slice.outputContour);

        return slice;
    }

    Screen readScreen (const XmlNodeView& element)
    {
        Screen screen;
        screen.name = readText (element, "name");
        screen.uniqueId = NumberParser::parseInt64 (element.getAttribute ("uniqueId"));

        // Only the first Params child of a screen is read, unlike a slice's groups.
        if (const auto params = element.getChildByName ("Params"))
            for (const auto param : params.getChildren())
                if (isParameter (param, "Hidden"))
                    screen.enabled = NumberParser::parseInt (param.getAttribute ("value")) == 0;

        // Layers with other tag names are skipped, and the slices keep the file's order.
        if (const auto layers = element.getChildByName ("layers"))
            for (const auto layer : layers.getChildren())
                if (layer.hasTagName ("Slice") || layer.hasTagName ("Polygon") || layer.hasTagName ("DmxSlice"))
                    screen.slices.add (readSlice (layer));

        if (const auto device = element.getChildByName ("OutputDevice"))
            if (const auto first = device.getFirstChildElement())
                screen.outputRes = { readInteger (first, "width", 0), readInteger (first, "height", 0) };

        return screen;
    }

    juce::Array<Screen> readScreens (const XmlNodeView& root)
    {
        juce::Array<Screen> screens;
        // The root itself is taken when it is the setup, otherwise its first ScreenSetup child.
        const auto setup = root.hasTagName ("ScreenSetup") ? root : root.getChildByName ("ScreenSetup");
        const auto screenList = setup ? setup.getChildByName ("screens") : XmlNodeView();

        // Without a setup or a screen list the result is empty; otherwise only Screen and
        // DmxScreen elements become screens.
        if (screenList)
            for (const auto element : screenList.getChildren())
                if (element.hasTagName ("Screen") || element.hasTagName ("DmxScreen"))
                    screens.add (readScreen (element));

        return screens;
    }

    CompositionSize readCompositionSize (const XmlNodeView& root)
    {
        const auto defaultSize = SetupReader::defaultCompositionSize;

        // This lookup prefers a child over the root, unlike the one for the screens.
        auto setup = root.getChildByName ("ScreenSetup");

        if (! setup && root.hasTagName ("ScreenSetup"))
            setup = root;

        const auto size = setup ? setup.getChildByName ("CurrentCompositionTextureSize") : XmlNodeView();

        // A setup without a size element reports the default size.
        if (! size)
            return defaultSize;

        // Each attribute falls back on its own, so a size with only a width keeps the default
        // height.
        return { readInteger (size, "width", defaultSize.width), readInteger (size, "height", defaultSize.height) };
    }
}

// The size starts at the default, so a refused file still reports it.
HostSetupFile::HostSetupFile (const juce::File& file) : compositionSize (SetupReader::defaultCompositionSize)
{
    const ParsedXmlFile parsed (file, ParsedXmlFile::Text::dropped);
    refusal = parsed.getRefusal();

    if (refusal != XmlRefusal::none)
        return;

    const XmlNodeView root (parsed.getRoot());
    // A missing presetFile attribute gives an empty name, which CurrentHostSetup takes to mean the
    // preferences hold the screens.
    presetName = readText (root, "presetFile");
    screens = readScreens (root);
    compositionSize = readCompositionSize (root);
}
