#pragma once

#include "factory/FactoryGrid.h"
#include "factory/Pattern.h"

class ProjectController;

/** The factory's side of the controller: the grid laid over the enabled slices, whether the
    factory panel is open, and the operations that generate the current sequence's steps from
    the grid and a pattern. Its writes go through the controller's edit path.
*/
class PatternFactory
{
public:
    explicit PatternFactory (ProjectController& controller);

    /** The pattern stored with the current sequence, or the defaults. */
    Pattern getPattern() const;

    /** Stores the grid and the pattern with the current sequence, when it has a node, and
        writes the steps that the pattern generates from the grid as last sorted. When no
        step results, the sequence keeps its steps. */
    void applyPattern (const Pattern& pattern);

    /** The borders stored with the current sequence; without stored ones, those of the grid
        over the enabled slices. */
    FactoryGrid::Borders getFactoryGrid() const;

    /** Takes these borders, sorts the enabled slices into them, regenerates the steps and
        tells the views. Empty borders are found again from the slices. */
    void setFactoryGrid (const juce::Array<int>& xBorders, const juce::Array<int>& yBorders);

    /** Sorts the enabled slices into the grid again and regenerates the steps. */
    void resetFactoryGrid();

    /** While the factory is shown, loads the current sequence's grid, or generates steps for
        a sequence that has nothing stored yet. Tells the views in any case. */
    void refreshFactoryGrid();

    /** Called as the factory panel opens or closes. */
    void setFactoryShown (bool shown);
    bool isShown() const noexcept { return shown; }

private:
    friend class ProjectController;

    /** The grid follows the current sequence before the views hear that the grid changed:
        its stored borders, or the enabled slices sorted into the borders it has. */
    void followCurrentSequence();

    /** A new setup or document starts without borders. */
    void clearBorders() { grid.clearBorders(); }

    void loadStoredBorders();
    juce::ValueTree getSequenceNode() const;
    static void storeFactoryNode (juce::ValueTree& sequenceNode, const juce::ValueTree& node, juce::UndoManager& undo);

    ProjectController& controller;
    FactoryGrid grid;
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE (PatternFactory)
};
