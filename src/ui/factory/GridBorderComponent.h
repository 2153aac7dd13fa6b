#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One line of the factory grid on the canvas: a dashed line in a handle wide enough to grab,
    which the user drags across its axis only.

    A vertical line stands at an x border, a horizontal one at a y border. The grid overlay
    stretches it along its axis and tells the controller where it went.
*/
class GridBorderComponent : public juce::Component
{
public:
    /** A line centred on a position in its parent's coordinates, one pixel long until the
        overlay stretches it. */
    GridBorderComponent (int position, bool isXBorder);

    /** Called after every step of a drag. */
    std::function<void()> onMoved;

    /** Called when the pointer enters the line. */
    std::function<void()> onSelected;

    /** Called once per drag when Alt is held, before the line moves, with the line's axis. */
    std::function<void (bool isX)> onAltDrag;

    bool isXBorder() const noexcept { return isX; }

    /** Where the line is drawn across its axis, in its parent's coordinates. */
    int getCentreOnAxis() const noexcept;

    void setHighlighted (bool shouldBeHighlighted);
    bool isHighlighted() const noexcept { return highlighted; }

    static constexpr int handleThickness = 32;

    //==============================================================================
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    juce::ComponentDragger dragger;
    const bool isX;
    juce::Point<int> positionAtPress;
    bool highlighted = false;
    bool altDragDone = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridBorderComponent)
};
