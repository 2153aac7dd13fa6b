#pragma once

#include "setup/PointLists.h"
#include "support/TestProject.h"
#include "ui/canvas/CanvasContainer.h"
#include "ui/preview/Preview.h"

#include <vector>

/** A preview on the canvas of a zoomport in a window of its own, linked to a setup written
    straight into the document, as the main window holds it.

    Gestures go through the window's peer, so the framework routes them as it routes the
    user's: hit testing through the canvas' transforms and every sibling, drags to the pressed
    slice, presses between slices to the zoomport's lasso. Points are given in composition
    pixels. The view fits at scale 1.
*/
class PreviewScene
{
public:
    using Point = juce::Point<float>;

    static constexpr int compositionWidth = 1000, compositionHeight = 600;

    explicit PreviewScene (const juce::Array<Screen>& screens)
    {
        auto node = controller.getDataManager().getOrCreateChild (IDs::screens);
        node.setProperty (IDs::x, compositionWidth, nullptr);
        node.setProperty (IDs::y, compositionHeight, nullptr);

        for (const auto& screen : screens)
            node.appendChild (screen.toValueTree(), nullptr);

        preview = new Preview (controller);

        auto canvas = std::make_unique<CanvasContainer>();
        canvas->addAndMakeVisible (preview);

        // Three quarters of this width are the canvas' width with its margins: scale 1.
        zoomport.setBounds (0, 0, (compositionWidth + 2 * CanvasContainer::margin) * 4 / 3, 1000);
        zoomport.setContent (std::move (canvas));
        zoomport.addFollower (preview);
        zoomport.addToDesktop (0);
        zoomport.setVisible (true);

        controller.linkOutputSetup();
    }

    ~PreviewScene()
    {
        juce::ModifierKeys::currentModifiers = {};
        zoomport.removeFromDesktop();
    }

    /** A press and a release at one point. */
    void click (Point at, juce::ModifierKeys keys = {}) { gesture ({ at }, keys); }

    /** A press at the first point, a drag through the others and a release at the last, with
        the keyboard modifiers held throughout. */
    void gesture (const std::vector<Point>& path, juce::ModifierKeys keys = {})
    {
        juce::ModifierKeys::currentModifiers = keys;

        send (path.front(), false);

        for (const auto& point : path)
            send (point, true);

        send (path.back(), false);
        juce::ModifierKeys::currentModifiers = {};
    }

    /** A press that is not let go yet, and its release. */
    void press (Point at) { send (at, false), send (at, true); }
    void release (Point at) { send (at, false); }

    /** Moves the pointer without pressing. */
    void hover (Point at) { send (at, false); }

    SliceIds currentStep()
    {
        return controller.getStepSlices (controller.getCurrentSequence(), controller.getCurrentStep());
    }

    /** The ids of the buttons that pass the test, in setup order. */
    SliceIds buttonsWhere (std::function<bool (const SliceButton&)> test) const
    {
        SliceIds ids;

        for (auto* button : preview->getButtons())
            if (test (*button))
                ids.add (button->getUniqueId());

        return ids;
    }

    SliceIds litButtons() const
    {
        return buttonsWhere ([] (auto& b) { return b.getToggleState(); });
    }
    SliceIds ghostButtons() const
    {
        return buttonsWhere ([] (auto& b) { return b.isGhost(); });
    }
    SliceIds visibleButtons() const
    {
        return buttonsWhere ([] (auto& b) { return b.isVisible(); });
    }

    TestProject project;
    ProjectController& controller = project.controller; // outlives the views
    ZoomportComponent zoomport { project.environment };
    Preview* preview = nullptr; // owned by the canvas

private:
    void send (Point compositionPoint, bool buttonDown)
    {
        const auto mods = buttonDown ? juce::ModifierKeys::leftButtonModifier : 0;
        zoomport.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                              zoomport.getLocalPoint (preview, compositionPoint),
                                              juce::ModifierKeys (mods), juce::MouseInputSource::defaultPressure,
                                              juce::MouseInputSource::defaultOrientation, time += 50);
    }

    juce::int64 time = juce::Time::currentTimeMillis();
};

/** Slices for the scene's tests. */
namespace SceneSlices
{
    inline Slice polygon (juce::int64 id, const juce::String& name, const PointList& points, bool enabled = true)
    {
        Slice slice;
        slice.uniqueId = id;
        slice.name = name;
        slice.enabled = enabled;
        slice.inputRect = toPoints (points);
        return slice;
    }

    inline Slice rectangle (juce::int64 id, const juce::String& name, juce::Rectangle<float> r, bool enabled = true)
    {
        return polygon (id, name, { r.getTopLeft(), r.getTopRight(), r.getBottomRight(), r.getBottomLeft() }, enabled);
    }

    inline Screen screen (juce::int64 id, std::initializer_list<Slice> slices, bool enabled = true)
    {
        Screen screen;
        screen.uniqueId = id;
        screen.name = "Screen " + juce::String (id);
        screen.enabled = enabled;
        screen.slices.addArray (slices);
        return screen;
    }
}
