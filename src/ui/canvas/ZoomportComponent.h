#pragma once

#include "core/Environment.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An endless canvas view: it shows one content component and zooms and pans it by changing
    only the content's transform, never its layout.

    The wheel, a magnify gesture and Ctrl+= / Ctrl+- zoom about the mouse pointer. A drag on
    the empty canvas draws a lasso that is handed to every follower when it
    ends. In pan mode (while the space bar is held, or switched on by the owner) the content
    takes no clicks and a drag anywhere moves the canvas instead.

    Only the content's innermost components may draw: a zoom or a pan repaints just the area
    they cover, before and after the move.
*/
class ZoomportComponent : public juce::Component,
                          public juce::KeyListener
{
public:
    /** Told of every finished lasso. */
    class MouseActionFollower
    {
    public:
        virtual ~MouseActionFollower() = default;

        /** The area is in the source's coordinates. */
        virtual void lassoFinished (juce::Component* source, juce::Rectangle<int> area, juce::ModifierKeys modifiers)
        {
            juce::ignoreUnused (source, area, modifiers);
        }
    };

    /** Reads the mouse position and the space bar through the environment, outside of events. */
    explicit ZoomportComponent (Environment& environment);

    /** Replaces the content, which this zoomport then owns, and fits it into the view. */
    void setContent (std::unique_ptr<juce::Component> newContent);
    juce::Component* getContent() const noexcept { return content.get(); }

    /** Followers are not owned and are told in the order they were added. */
    void addFollower (MouseActionFollower* follower);

    /** The content's current uniform scale. */
    float getScale() const;

    /** Scales the content by a factor about a point of the space its transform acts on. A
        step that would pass the maximum scale is dropped.
    */
    void zoomBy (float factor, juce::Point<float> centre);

    /** Zooms so that the point under the mouse pointer stays where it is. */
    void zoomAtMouse (float factor);

    /** Zooms about the centre of the view to an absolute scale. */
    void zoomTo (float scale);

    /** Centres the content and scales it to three quarters of the view's width, times a factor. */
    void fitToView (float factor);

    /** Moves the content by a distance in its own units. */
    void panBy (juce::Point<float> delta);

    void setPanMode (bool shouldPan);
    bool isInPanMode() const noexcept { return panMode; }

    /** The rubber band, visible only while a lasso is being drawn. */
    const juce::Component& getLasso() const noexcept { return lasso; }

    std::function<void (float)> onZoomChanged;
    std::function<void (bool)> onPanModeChanged;

    static constexpr float maximumScale = 1000.0f;

    //==============================================================================
    void paint (juce::Graphics&) override {}
    void resized() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void mouseMagnify (const juce::MouseEvent&, float scaleFactor) override;

    // The keys of the component it listens to; its own stay the framework's.
    using juce::Component::keyPressed;
    using juce::Component::keyStateChanged;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* originatingComponent) override;

private:
    class RepaintFilter;

    void setContentTransform (const juce::AffineTransform&);
    juce::Rectangle<float> getPaintedArea() const;
    juce::Point<float> toContentParentSpace (juce::Point<float> point, const juce::Component* from) const;
    void applyClickInterception();
    juce::Point<int> getDragDistance (const juce::MouseEvent&);
    void panByDrag (const juce::MouseEvent&);
    void updateLasso (const juce::MouseEvent&);
    void finishLasso (const juce::MouseEvent&);

    Environment& environment;
    std::unique_ptr<juce::Component> content;
    juce::Array<MouseActionFollower*> followers;
    RepaintFilter* repaintFilter = nullptr; // owned by the component
    juce::Point<int> dragOffset;
    juce::LookAndFeel_V4 lassoLookAndFeel;
    juce::TextButton lasso;
    bool panMode = false;
    bool contentInterceptsClicks = true, contentChildrenInterceptClicks = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomportComponent)
};
