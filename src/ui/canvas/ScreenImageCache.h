#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps what a component draws as the pixels of its window, so that painting it again only
    copies them.

    The image is laid over the window at its pixel scale. When the component has only moved by
    whole pixels since, the image moves along and only what came into view is drawn; any other
    change of scale or position draws everything again. Every repaint the component or one of
    its children asks for draws that area again on the next paint.

    Painting is taken to start at the window's own component, as the window's painting and a
    snapshot of the whole window do; in a snapshot of only a part of the window, the kept pixels
    may land up to half a pixel away from where a fresh drawing would put them.
*/
class ScreenImageCache : public juce::CachedComponentImage
{
public:
    explicit ScreenImageCache (juce::Component& owner);

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

protected:
    /** Draws the owner into the image within an area of the image's pixels, which are clear
        there; the placement takes the owner's coordinates into the image. By default the owner
        is drawn as the framework paints it.
    */
    virtual void drawInto (juce::Image&, const juce::RectangleList<int>& area, const juce::AffineTransform& placement);

private:
    juce::AffineTransform getTransformToWindow() const;
    void follow (const juce::AffineTransform& transform, juce::Rectangle<int> windowArea);
    void drawMissing (juce::Rectangle<int> needed);

    juce::Component& owner;
    juce::Image image;
    juce::AffineTransform placement; // from the owner's coordinates into the image
    juce::RectangleList<int> validArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScreenImageCache)
};
