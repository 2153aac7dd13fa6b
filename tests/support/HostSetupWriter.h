/*
 * Builds the XML text of a host setup from nested juce::XmlElement nodes. createSetup makes the
 * root with version info, a fixed 1920 by 1080 composition size and a screens element, and
 * addScreen and addSlice fill each screen. They use small helpers for parameter groups, points,
 * rectangles and outlines. Every value is derived from the screen and slice indices, so the same
 * arguments always give the same text.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** Writes host setup files of any size, shaped like the host's own presets: screens of
    rectangle slices (every third with a bezier mask) and polygon slices, each with its
    parameter groups, rectangles, contours and warper, and a virtual output device.
*/
class HostSetupWriter
{
public:
    // Counts of zero or less make the loops do nothing, giving a setup with an empty screens
    // element.
    static juce::String createSetup (int numScreens, int slicesPerScreen)
    {
        juce::XmlElement root ("XmlState");
        root.setAttribute ("name", "Generated");
        addVersion (root);

        auto* setup = root.createNewChildElement ("ScreenSetup");
        setup->setAttribute ("name", "ScreenSetup");
        setup->createNewChildElement ("Params")->setAttribute ("name", "ScreenSetupParams");

        auto* size = setup->createNewChildElement ("CurrentCompositionTextureSize");
        size->setAttribute ("width", 1920);
        size->setAttribute ("height", 1080);

        auto* screens = setup->createNewChildElement ("screens");

        for (int s = 0; s < numScreens; ++s)
            addScreen (*screens, s, slicesPerScreen);

        return root.toString();
    }

private:
    static void addVersion (juce::XmlElement& parent)
    {
        auto* version = parent.createNewChildElement ("versionInfo");
        version->setAttribute ("name", "Host");
        version->setAttribute ("majorVersion", 7);
        version->setAttribute ("minorVersion", 22);
    }

    // Every parameter is a STRING-typed Param with an empty default, so even flags such as "0" and
    // "1" are passed as text.
    static void addParam (juce::XmlElement& group, const juce::String& name, const juce::String& value)
    {
        auto* param = group.createNewChildElement ("Param");
        param->setAttribute ("name", name);
        param->setAttribute ("T", "STRING");
        param->setAttribute ("default", "");
        param->setAttribute ("value", value);
    }

    // Returns the new group so a caller can add a parameter to it in one expression, as addSlice
    // does for Input and Output.
    static juce::XmlElement& addGroup (juce::XmlElement& parent, const juce::String& name)
    {
        auto* group = parent.createNewChildElement ("Params");
        group->setAttribute ("name", name);
        return *group;
    }

    static void addPoint (juce::XmlElement& parent, double x, double y)
    {
        auto* v = parent.createNewChildElement ("v");
        v->setAttribute ("x", x);
        v->setAttribute ("y", y);
    }

    // Corners go clockwise from the top left, and the angle is stored as the orientation
    // attribute.
    static void addRect (juce::XmlElement& parent, const juce::String& name, juce::Rectangle<double> r, double angle)
    {
        auto* rect = parent.createNewChildElement (name);
        rect->setAttribute ("orientation", angle);

        for (const auto& corner : { r.getTopLeft(), r.getTopRight(), r.getBottomRight(), r.getBottomLeft() })
            addPoint (*rect, corner.x, corner.y);
    }

    // A closed outline of n points around the rectangle's centre.
    static void addOutline (juce::XmlElement& parent, juce::Rectangle<double> r, int n)
    {
        auto* points = parent.createNewChildElement ("points");

        for (int i = 0; i < n; ++i)
        {
            // Points lie on the ellipse inscribed in the rectangle, starting at its right middle
            // and stepping by 2π/n; with n 12 each step is 30 degrees.
            const auto angle = juce::MathConstants<double>::twoPi * i / n;
            addPoint (*points, r.getCentreX() + std::cos (angle) * r.getWidth() / 2,
                      r.getCentreY() + std::sin (angle) * r.getHeight() / 2);
        }

        // The segments text has one L per point, twelve for a twelve-point contour.
        parent.createNewChildElement ("segments")->addTextElement (juce::String::repeatedString ("L", n));
    }

    static void addScreen (juce::XmlElement& screens, int index, int numSlices)
    {
        auto* screen = screens.createNewChildElement ("Screen");
        screen->setAttribute ("name", "Screen " + juce::String (index + 1));
        // Screen ids are 1670000000000 plus 1000 per screen. Slices add index + 1 to this, so ids
        // stay distinct while each screen has fewer than 1000 slices.
        screen->setAttribute ("uniqueId", juce::String (1670000000000 + index * 1000));

        auto& params = addGroup (*screen, "Params");
        addParam (params, "Name", screen->getStringAttribute ("name"));
        // Screens with index 3, 7, 11 and so on are hidden.
        addParam (params, "Hidden", index % 4 == 3 ? "1" : "0");

        auto* layers = screen->createNewChildElement ("layers");

        for (int i = 0; i < numSlices; ++i)
            addSlice (*layers, index, i);

        auto* device = screen->createNewChildElement ("OutputDevice")->createNewChildElement ("OutputDeviceVirtual");
        device->setAttribute ("name", "Virtual");
        device->setAttribute ("width", 1920);
        device->setAttribute ("height", 1080);
    }

    static void addSlice (juce::XmlElement& layers, int screen, int index)
    {
        // Odd indices become polygons and even ones rectangle slices.
        const bool polygon = index % 2 == 1;
        auto* slice = layers.createNewChildElement (polygon ? "Polygon" : "Slice");
        slice->setAttribute ("uniqueId", juce::String (1670000000000 + screen * 1000 + index + 1));

        auto& common = addGroup (*slice, "Common");
        addParam (common, "Name", (polygon ? "Polygon " : "Slice ") + juce::String (index + 1));
        // Slices with index 6, 13, 20 and so on are disabled.
        addParam (common, "Enabled", index % 7 == 6 ? "0" : "1");
        addParam (addGroup (*slice, "Input"), "Input Source", "0:1");
        addParam (addGroup (*slice, "Output"), "Flip", "0");

        // Slices sit on a ten-column grid of 192 by 108 cells, each 180.5 by 100.25. Index 23 is
        // at column 3, row 2, that is (576, 216), and positions repeat after 100 slices because
        // the row wraps.
        const juce::Rectangle<double> area ((index % 10) * 192.0, (index / 10 % 10) * 108.0, 180.5, 100.25);
        // Slices with index 4, 9, 14 and so on get a non-zero input orientation; output rectangles
        // never do.
        addRect (*slice, "InputRect", area, index % 5 == 4 ? -1.5707700000000001 : 0.0);
        addRect (*slice, "OutputRect", area, 0.0);

        if (polygon)
        {
            addOutline (*slice->createNewChildElement ("InputContour"), area, 12);
            addOutline (*slice->createNewChildElement ("OutputContour"), area, 12);
        }
        else if (index % 3 == 0)
        {
            // Reached only for even indices that are multiples of three, so 0, 6, 12 and so on get
            // a mask group and an eight-point mask contour.
            addGroup (*slice, "Input Mask");
            auto* shape = slice->createNewChildElement ("SliceMask")->createNewChildElement ("ShapeObject");
            shape->createNewChildElement ("Rect");
            addOutline (*shape->createNewChildElement ("Shape")->createNewChildElement ("Contour"), area, 8);
        }

        auto* warper = slice->createNewChildElement ("Warper")->createNewChildElement ("BezierWarper");
        auto* vertices = warper->createNewChildElement ("vertices");

        // Sixteen warper points form a four-by-four grid over the slice area in thirds, row by
        // row.
        for (int i = 0; i < 16; ++i)
            addPoint (*vertices, area.getX() + (i % 4) * area.getWidth() / 3,
                      area.getY() + (i / 4) * area.getHeight() / 3);
    }
};
