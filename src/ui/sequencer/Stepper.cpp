#include "Stepper.h"

namespace
{
    constexpr int multiCopyRestMs = 500;

    /** Whether the point, in the component's coordinates, lies within the component and within
        every parent above it, that is, in the part of it a viewport actually shows. */
    bool isInShownArea (const juce::Component& component, juce::Point<int> point)
    {
        for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        {
            if (! c->getLocalBounds().contains (point))
                return false;

            if (auto* parent = c->getParentComponent())
                point = parent->getLocalPoint (c, point);
        }

        return true;
    }
}

Stepper::Stepper (ProjectController& controllerToUse) : controller (controllerToUse) {}

//==============================================================================
void Stepper::refreshCells()
{
    // A hand-edited document may claim any length; a sequence never has more than 1024 steps.
    const auto numCells = juce::jlimit (-1, DataManager::maxLastStep, controller.getLastStepIndex()) + 1;

    if (buttons.size() != numCells)
        rebuildCells (numCells);

    markStepsHoldingSlices();
    const auto current = controller.getCurrentStep();

    // Asynchronous, like a click by the user: the cell lights and buttonClicked follows.
    if (auto* cell = buttons[current]; cell != nullptr && ! cell->getToggleState())
        cell->triggerClick();
}

void Stepper::markStepsHoldingSlices()
{
    const auto holding = controller.getStepsHoldingSlices (controller.getCurrentSequence());

    // Only the cells whose mark flips are drawn again.
    for (auto* cell : buttons)
        cell->setHoldsSlices (holding[cell->getStepIndex()]);
}

void Stepper::rebuildCells (int numCells)
{
    buttons.clear();

    for (int i = 0; i < numCells; ++i)
    {
        auto* cell = buttons.add (std::make_unique<StepperButton> (i));
        cell->addListener (this);
        cell->onDown = [this, i] { dragFrom = i; };
        cell->onDrag = [this] (const juce::MouseEvent& event) { dragged (event); };
        cell->onUp = [this] { finishDrag(); };
        addAndMakeVisible (cell);
    }

    layoutCells();
}

//==============================================================================
void Stepper::setCellSize (int newCellSize)
{
    if (cellSize != newCellSize)
    {
        cellSize = newCellSize;
        layoutCells();
    }
}

void Stepper::resized()
{
    layoutCells();
}

void Stepper::layoutCells()
{
    const auto y = getHeight() / 2 - cellSize / 2;

    for (int i = 0; i < buttons.size(); ++i)
        buttons.getUnchecked (i)->setBounds (i * cellSize, y, cellSize, cellSize);
}

//==============================================================================
void Stepper::buttonClicked (juce::Button* button)
{
    // Cells put out by the radio group report a click too; only the lit one selects.
    const auto index = buttons.indexOf (dynamic_cast<StepperButton*> (button));

    if (index >= 0 && button->getToggleState())
        controller.selectStep (index);
}

void Stepper::dragged (const juce::MouseEvent& event)
{
    const auto position = event.getEventRelativeTo (this).getPosition();

    // Outside the part of the row the viewport shows there is no target.
    if (! isInShownArea (*this, position))
    {
        hideCopyGuide();
        dragTo = -1;
        return;
    }

    juce::Array<int> centres;

    for (auto* cell : buttons)
    {
        centres.add (cell->getX() + cell->getWidth() / 2);

        if (cell->getBounds().contains (position))
        {
            dragTo = cell->getStepIndex();

            if (dragTo == dragFrom)
            {
                hideCopyGuide();
                return;
            }

            cell->setDropTarget (true);

            // Every movement starts the rest again: multi-copy needs the pointer to stay still.
            multiCopy = false;
            startTimer (multiCopyRestMs);
        }
        else
        {
            cell->setDropTarget (false);
        }
    }

    // Between the cells (above or below them) the drag keeps the target it had; before it
    // has one, or while it is back on its source, there is nothing to show.
    if (dragTo >= 0 && dragTo != dragFrom && showGuide != nullptr)
        showGuide (centres, dragFrom, dragTo);

    repaint();
}

void Stepper::timerCallback()
{
    multiCopy = true;
    stopTimer();

    if (setGuideMulti != nullptr)
        setGuideMulti();
}

void Stepper::finishDrag()
{
    if (dragFrom != dragTo && dragFrom >= 0 && dragTo >= 0)
    {
        controller.copyStep (dragFrom, dragTo, multiCopy);

        // Asynchronous, so the target becomes current after the pressed cell's own click.
        if (auto* target = buttons[dragTo])
            target->triggerClick();
    }

    dragFrom = -1;
    dragTo = -1;
    hideCopyGuide();
    stopTimer();
}

void Stepper::hideCopyGuide()
{
    if (hideGuide != nullptr)
        hideGuide();
}
