#pragma once

#include "MultiDragButton.h"
#include "setup/SliceOutline.h"

/** One slice of the output setup on the preview, drawn from its input outline.

    The button takes the area of its outline on the preview, the dot at its centre included;
    only the outline decides where it is hit and what it draws. Its drawing is in the preview's
    coordinates. A ghost (a disabled slice) is drawn as a dashed outline and takes no mouse input.
    Hovering shows the slice's name when the slice is large enough for it, otherwise, while
    centres are shown, a dot at its centre.
*/
class SliceButton : public MultiDragButton,
                    public SliceOutline
{
public:
    explicit SliceButton (const Slice& slice);

    const Slice& getSlice() const noexcept { return slice; }
    juce::int64 getUniqueId() const noexcept { return slice.uniqueId; }

    /** The outline's bounds, in the preview's coordinates. */
    juce::Rectangle<float> getPathBounds() const noexcept { return pathBounds; }

    /** Where the button goes on the preview: everything it may draw. */
    juce::Rectangle<int> getArea() const noexcept { return area; }

    void setGhost (bool isGhost);
    bool isGhost() const noexcept { return ghost; }

    void setShowCentre (bool shouldShow);
    bool isShowingCentre() const noexcept { return showCentre; }

    bool hitTest (int x, int y) override;

    /** How the slice is to be drawn at a moment. */
    struct Look
    {
        bool lit = false, highlighted = false, down = false, ghost = false, showCentre = false;
    };

    /** The look the slice is to be drawn with now, taken as the framework's painting of a
        button takes it, so that the button's own record of what was drawn stays true (a click
        whose press was never drawn is flashed). The graphics are not drawn on.
    */
    Look takeLook (juce::Graphics& unused);

    /** Draws the slice with a look, in the preview's coordinates. It reads only what stays
        fixed for the button's life, so several threads may draw buttons at once.
    */
    void drawSlice (juce::Graphics&, Look) const;

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    bool isAxisAlignedRectangle() const;
    static juce::Rectangle<float> getCentreDot (juce::Rectangle<float> area);
    void paintGhost (juce::Graphics&) const;
    void paintMarker (juce::Graphics&, Look) const;

    Slice slice;
    bool ghost = false;
    bool showCentre = false;

    // Derived from the outline once: it never changes during the button's life.
    juce::Rectangle<float> pathBounds, inner;
    juce::Rectangle<int> area;
    juce::Path fill;
    juce::Path dashes; // made when the slice first becomes a ghost
    bool rectangle = false;

    bool takingLook = false;
    Look takenLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliceButton)
};
