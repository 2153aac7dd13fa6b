#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One square cell of the step row. The cells form a radio group, so clicking one lights it
    and puts out the others. Dragging is reported through the callbacks instead of being
    handled as an ordinary button drag, so the pressed cell stays pressed while the pointer
    travels over the other cells.
*/
class StepperButton : public juce::Button
{
public:
    /** Creates the cell of a step; its name and text are the 1-based step number. */
    explicit StepperButton (int stepIndex);

    /** Called after the ordinary press. */
    std::function<void()> onDown;

    /** Called for every drag event, in place of the ordinary drag handling. */
    std::function<void (const juce::MouseEvent&)> onDrag;

    /** Called after the ordinary release, when the pointer moved since the press. */
    std::function<void()> onUp;

    int getStepIndex() const noexcept { return stepIndex; }

    /** Marks the cell as the one a copy drag would currently copy onto. */
    void setDropTarget (bool isTarget);
    bool isDropTarget() const noexcept { return dropTarget; }

    /** Marks the cell as a step that holds slices, so that the row shows where the chase has
        content. */
    void setHoldsSlices (bool holds);
    bool holdsSlices() const noexcept { return holdingSlices; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    juce::Colour getFillColour (bool isHighlighted) const;
    static void paintSliceMark (juce::Graphics&, juce::Rectangle<float> shape, const juce::AffineTransform& pressed);

    const int stepIndex;
    bool dropTarget = false;
    bool holdingSlices = false;
    bool movedSincePress = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepperButton)
};
