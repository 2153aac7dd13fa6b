/*
 * Generates the current sequence's steps from a grid laid over the enabled slices and a pattern.
 * The grid and the pattern are stored beside the sequence in the same undoable edit. The grid
 * member is a working copy, filled either from the sequence's stored grid node or by sorting the
 * enabled slices. setFactoryGrid, resetFactoryGrid and refreshFactoryGrid regenerate the steps
 * through applyPattern, which hands everything to the controller's writeSteps.
 */
#include "PatternFactory.h"

#include "ProjectController.h"
#include "factory/StepGenerator.h"

PatternFactory::PatternFactory (ProjectController& controllerToUse) : controller (controllerToUse) {}

juce::ValueTree PatternFactory::getSequenceNode() const
{
    return controller.getDataManager().getSequence (controller.getCurrentSequence());
}

Pattern PatternFactory::getPattern() const
{
    return Pattern::fromValueTree (getSequenceNode().getChildWithName (IDs::Pattern));
}

void PatternFactory::applyPattern (const Pattern& pattern)
{
    // The steps come from the working grid as it stands now, so callers sort or load it before
    // applying.
    const auto steps = generateSteps (grid, pattern);

    // One edit, undone as one: the grid, the pattern, and the steps with the length. Without
    // steps the sequence keeps its length and steps.
    controller.writeSteps ("Apply Pattern", steps,
                           [this, &pattern, sequenceNode = getSequenceNode()] (juce::UndoManager& undo) mutable
                           {
                               // The sequence node is captured before the edit runs; when the
                               // sequence had no node, only the steps are written and neither the
                               // grid nor the pattern is stored.
                               if (! sequenceNode.isValid())
                                   return;

                               storeFactoryNode (sequenceNode, grid.toValueTree(), undo);
                               storeFactoryNode (sequenceNode, pattern.toValueTree(), undo);
                           });
}

void PatternFactory::storeFactoryNode (juce::ValueTree& sequenceNode, const juce::ValueTree& node,
                                       juce::UndoManager& undo)
{
    // Copying into an existing child keeps one node of each type per sequence rather than
    // appending duplicates, and the copy joins the edit's undo transaction.
    auto existing = sequenceNode.getChildWithName (node.getType());

    if (existing.isValid())
        existing.copyPropertiesAndChildrenFrom (node, &undo);
    else
        sequenceNode.appendChild (node, &undo);
}

FactoryGrid::Borders PatternFactory::getFactoryGrid() const
{
    // Works on a copy, so reading the borders never disturbs the working grid.
    auto current = grid;
    const auto stored = getSequenceNode().getChildWithName (IDs::grid);

    if (stored.isValid())
        current.readBorders (stored);
    else
        current.update (controller.getEnabledSlices());

    return current.getBorders();
}

void PatternFactory::followCurrentSequence()
{
    const auto stored = getSequenceNode().getChildWithName (IDs::grid);

    if (stored.isValid())
        grid.readBorders (stored);
    else
        grid.update (controller.getEnabledSlices());
}

void PatternFactory::setFactoryGrid (const juce::Array<int>& xBorders, const juce::Array<int>& yBorders)
{
    // Takes the caller's borders as they are, then sorts the enabled slices into them before
    // regenerating.
    grid.xBorders = xBorders;
    grid.yBorders = yBorders;
    grid.update (controller.getEnabledSlices());
    applyPattern (getPattern());
    controller.notify (ProjectController::Hook::grid);
}

void PatternFactory::resetFactoryGrid()
{
    grid.update (controller.getEnabledSlices());
    applyPattern (getPattern());
}

void PatternFactory::refreshFactoryGrid()
{
    if (shown)
    {
        if (getSequenceNode().getNumChildren() > 0)
        {
            followCurrentSequence();
            // After the stored borders are loaded, the enabled slices are sorted into them again,
            // as the slices may differ from when those borders were stored.
            grid.update (controller.getEnabledSlices());
        }
        else
        {
            resetFactoryGrid(); // a sequence without anything stored gets its steps at once
        }
    }

    // This notification itself runs followCurrentSequence once more before the views are told.
    controller.notify (ProjectController::Hook::grid);
}

void PatternFactory::setFactoryShown (bool shouldBeShown)
{
    // Opening the panel loads or generates the grid at once; closing it still notifies the views.
    shown = shouldBeShown;
    refreshFactoryGrid();
}
