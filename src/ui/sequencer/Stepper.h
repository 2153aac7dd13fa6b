#pragma once

#include "StepperButton.h"
#include "controller/ProjectController.h"

/** The row of step cells of the current sequence, the current step lit.

    Clicking a cell makes its step current. Dragging from one cell onto another copies the
    first step onto the second; resting on the target for half a second switches to copying
    onto every k-th step, k being the distance between the two cells. The owner shows the
    copy guide through the three guide callbacks, sets the cell size and sizes the row.
*/
class Stepper : public juce::Component,
                public juce::Button::Listener,
                public juce::Timer
{
public:
    explicit Stepper (ProjectController& controller);

    /** Shows arcs from the source cell; the centres are cell centres in the row's coordinates. */
    std::function<void (const juce::Array<int>& centres, int sourceIndex, int targetIndex)> showGuide;

    /** The drag rested on its target: the guide shows every cell that will receive the copy. */
    std::function<void()> setGuideMulti;

    std::function<void()> hideGuide;

    /** Brings the cells in line with the current sequence's length, marks the steps that hold
        slices and lights the current step. */
    void refreshCells();

    void setCellSize (int newCellSize);
    int getCellSize() const noexcept { return cellSize; }

    int getNumCells() const noexcept { return buttons.size(); }
    StepperButton* getCell (int index) const noexcept { return buttons[index]; }

    void resized() override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    void rebuildCells (int numCells);
    void markStepsHoldingSlices();
    void layoutCells();
    void dragged (const juce::MouseEvent&);
    void finishDrag();
    void hideCopyGuide();

    int dragFrom = -1;
    int dragTo = -1;
    bool multiCopy = false;
    juce::OwnedArray<StepperButton> buttons;
    ProjectController& controller;
    int cellSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stepper)
};
