#pragma once

#include "UpdateableComponent.h"
#include "achievements/AchievementTracker.h"
#include "core/CompositionSize.h"
#include "core/SliceIds.h"
#include "document/DataManager.h"
#include "factory/FactoryGrid.h"
#include "factory/Pattern.h"
#include "setup/OutputSetupWatcher.h"
#include "setup/Screen.h"

#include <optional>

/** The one object through which every view reads and changes the open document.

    It keeps the current selection, writes every edit into the tree inside a named undo
    transaction, runs the after-edit pass and tells the registered views what changed.
*/
class ProjectController
{
public:
    ProjectController();

    //==============================================================================
    /** Hands the component this controller and adds it to the views that get told of changes. */
    void registerComponent (UpdateableComponent* component);

    DataManager& getDataManager() noexcept { return dataManager; }
    AchievementTracker& getAchievementTracker() noexcept { return achievements; }
    juce::UndoManager& getUndoManager() noexcept { return undoManager; }
    OutputSetupWatcher& getSetupWatcher() noexcept { return setupWatcher; }

    //==============================================================================
    int getCurrentSequence() const noexcept { return currentSequence; }
    int getCurrentStep() const noexcept { return currentStep; }
    int getLastSequenceIndex();
    int getLastStepIndex();

    void selectStep (int index);
    void previousStep();
    void nextStep();
    void selectSequence (int index);
    int previousSequence();
    int nextSequence();

    //==============================================================================
    SliceIds getStepSlices (int sequence, int step);
    juce::String getSequenceName();

    /** Replaces a step's slices. Callers run documentChanged and notify. */
    void setStepSlices (int sequence, int step, const SliceIds& ids);
    void setCurrentStepSlices (const SliceIds& ids);
    juce::ValueTree createSequence (int sequence, int step);
    void setLastStep (int last);
    int addStep();
    int removeStep();
    void renameSequence (const juce::String& name);
    void copyStep (int from, int to, bool multi);

    /** Switches every slice with this id on or off, on all screens. Not recorded for undo. */
    void setSliceEnabled (juce::int64 id, bool enabled, bool fromBrowser);

    /** Switches every screen with this id on or off. Not recorded for undo. */
    void setScreenEnabled (juce::int64 id, bool enabled);

    /** The pass run after every edit: pruning, achievement checks and scheduling the save. */
    void documentChanged();

    //==============================================================================
    /** The pattern stored with the current sequence, or the defaults. */
    Pattern getPattern();

    /** Stores the grid and the pattern with the current sequence, when it has a node, and
        writes the steps that the pattern generates from the grid as last sorted. When no
        step results, the sequence keeps its steps. */
    void applyPattern (const Pattern& pattern);

    /** The borders stored with the current sequence; without stored ones, the grid's own
        after sorting the enabled slices into it. */
    FactoryGrid::Borders getFactoryGrid();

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

    /** Makes sure the document is linked to an output setup, asking for the host version when
        the source is ambiguous; then watches the linked file, goes to the first step of the
        first sequence and tells every view that the setup changed. Does nothing more when there
        is no setup to link or the user chose none.
    */
    void linkOutputSetup();

    /** Goes to the first step of the first sequence of a document that replaced the open one
        and tells every view, whether or not a setup gets linked to it. */
    void showDocument();

    /** Takes the host's current setup into the document when it is the linked one, then links
        again. Run by the setup watcher. */
    void reloadOutputSetup();

    /** The document's screens with all their slices, in setup order; also counts the slices. */
    juce::Array<Screen> getScreens();

    /** Every enabled slice of an enabled screen, in setup order. */
    juce::Array<Slice> getEnabledSlices();

    /** The number of slices found by the last getScreens. */
    int getSliceCount() const noexcept { return sliceCount; }

    /** The linked file's name without its extension. */
    juce::String getSetupName();

    /** The composition size stored with the link; 0 for what it does not hold. */
    CompositionSize getCompositionSize();

    //==============================================================================
    /** Counts a document started with the New command. */
    void noteDocumentCreated();

    /** Counts a choice of the Save as command, made before its file chooser opens. */
    void noteSaveAsChosen();

    /** Counts a click on a slice of the preview, after the step it changed was stored. */
    void noteSliceToggled (const Slice& slice);

private:
    void notify (void (UpdateableComponent::*hook)());
    void moveToStep (int index);
    int stepCount();
    juce::ValueTree getOrCreateCurrentSequence();
    static juce::String defaultSequenceName (int index);
    void countTowards (const Achievement& achievementTemplate);
    static void setEnabled (const juce::ValueTree& parent, juce::int64 id, bool enabled);
    static void storeFactoryNode (juce::ValueTree& sequenceNode, const juce::ValueTree& node);
    void showLinkedSetup();

    AchievementTracker achievements;
    DataManager dataManager;
    int currentSequence = 0;
    int currentStep = 0;
    juce::Array<UpdateableComponent*> registry;
    juce::UndoManager undoManager;
    OutputSetupWatcher setupWatcher;
    std::optional<juce::int64> lastToggledSlice;
    int sliceCount = 0;
    juce::int64 startUpTime = 0;
    FactoryGrid factoryGrid;
    bool factoryShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectController)
};
