#pragma once

#include "ExportRun.h"
#include "LinkedSetup.h"
#include "PatternFactory.h"

/** The one object through which every view reads and changes the open document.

    It keeps the current selection and is the only writer of the document: every edit passes
    through one path that opens its undo transaction, changes the tree, runs the after-edit pass
    (pruning and scheduling the automatic save), reports what the user did to the activity
    listeners, and tells the views what changed. It also links the document to its output setup
    and follows the host when the setup changes, and runs the file and export commands.
*/
class ProjectController
{
public:
    /** A view of the document, told of each change after the document holds it. Every hook
        does nothing unless overridden. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The current step or sequence, the step count or the contents of steps changed. */
        virtual void stepChanged() {}

        /** The factory grid or pattern of the current sequence, or its name, changed. */
        virtual void gridChanged() {}

        /** The output setup was replaced. */
        virtual void setupChanged() {}

        /** The enabled flag of one or more screens or slices changed. */
        virtual void slicesEnabledChanged() {}

        /** A save failed, or saves work again after failing. */
        virtual void saveProblemChanged() {}

        /** A setup file read was refused, or one is read again after a refusal. */
        virtual void setupRefusalChanged() {}

        /** A pixel-map export started or ended. */
        virtual void exportChanged() {}
    };

    /** The buttons of the sequencer panel. */
    enum class SequencerButton
    {
        play,
        next,
        previous,
        plus,
        minus
    };

    /** Told of what the user did, once the document holds the result: the achievements follow
        it. Every hook does nothing unless overridden. */
    class ActivityListener
    {
    public:
        virtual ~ActivityListener() = default;

        /** Any edit, after the after-edit pass, before the edit's own report below. */
        virtual void editDone() {}

        virtual void lengthSet (int lastStep) { juce::ignoreUnused (lastStep); }
        virtual void stepAdded() {}
        virtual void sequenceRenamed (const juce::String& name) { juce::ignoreUnused (name); }
        virtual void stepCopied (int distance, bool multi) { juce::ignoreUnused (distance, multi); }
        virtual void sliceSwitched (bool on, bool fromBrowser) { juce::ignoreUnused (on, fromBrowser); }
        virtual void sequenceSelected (int index) { juce::ignoreUnused (index); }

        /** A click on a slice of the preview, once its step was stored. */
        virtual void sliceToggled (const Slice& slice, int litSlices, int allSlices)
        {
            juce::ignoreUnused (slice, litSlices, allSlices);
        }

        /** A setup was read into the document, by linking or by following the host. */
        virtual void setupRead (const juce::Array<Screen>& screens, CompositionSize size)
        {
            juce::ignoreUnused (screens, size);
        }

        /** The host's changed setup was taken in. */
        virtual void setupFollowed() {}

        virtual void sequencerButtonPressed (SequencerButton button) { juce::ignoreUnused (button); }

        /** Playback went from the last step back to the first. */
        virtual void loopWrapped() {}

        virtual void documentCreated() {}
        virtual void saveAsChosen() {}
    };

    //==============================================================================
    /** Loads the last document, or starts a new one. Everything the controller needs from
        outside comes through the environment. */
    explicit ProjectController (Environment& environment);

    /** Views are told in the order they were added; each removes itself before it goes. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    void addActivityListener (ActivityListener* listener);
    void removeActivityListener (ActivityListener* listener);

    DataManager& getDataManager() noexcept { return dataManager; }
    const juce::ValueTree& getDocument() const noexcept { return dataManager.getDocument(); }
    juce::UndoManager& getUndoManager() noexcept { return undoManager; }
    OutputSetupWatcher& getSetupWatcher() noexcept { return setup.getWatcher(); }
    PatternFactory& getFactory() noexcept { return factory; }

    //==============================================================================
    int getCurrentSequence() const noexcept { return currentSequence; }
    int getCurrentStep() const noexcept { return currentStep; }
    int getLastSequenceIndex() const;
    int getLastStepIndex() const;

    void selectStep (int index);
    void previousStep();
    void nextStep();
    void selectSequence (int index);
    int previousSequence();
    int nextSequence();

    //==============================================================================
    SliceIds getStepSlices (int sequence, int step) const;

    /** Which steps of the sequence hold at least one slice, one bit per step index. */
    juce::BigInteger getStepsHoldingSlices (int sequence) const;
    juce::String getSequenceName() const;

    void setCurrentStepSlices (const SliceIds& ids);
    void setLastStep (int last);
    int addStep();
    int removeStep();
    void renameSequence (const juce::String& name);
    void copyStep (int from, int to, bool multi);

    //==============================================================================
    /** The name of the edit that undo would take back, or that redo would make again; empty
        when there is none. */
    juce::String getUndoDescription() const { return undoManager.getUndoDescription(); }
    juce::String getRedoDescription() const { return undoManager.getRedoDescription(); }

    /** Takes the last edit back, or makes the last one taken back again, and shows and saves
        the document as it is then. Neither counts as an edit of the user's. */
    void undo();
    void redo();

    /** Switches every slice with this id on or off, on all screens. Not recorded for undo. */
    void setSliceEnabled (juce::int64 id, bool enabled, bool fromBrowser);

    /** Switches every screen with this id on or off. Not recorded for undo. */
    void setScreenEnabled (juce::int64 id, bool enabled);

    //==============================================================================
    /** Starts an empty document and shows it. When the open document's newest changes cannot be
        saved, asks first whether to save them elsewhere, drop them or keep the document. */
    void newDocument();

    /** Asks for a document to open and shows it; when nothing was loaded, the open document
        is linked again, which also takes in a setup that changed meanwhile. Asks first, as New
        does, when the newest changes cannot be saved. */
    void loadDocument();

    /** Asks for the file that the document is written to from now on. */
    void saveDocumentAs();

    /** The file that could not be saved last and the system's reason, until saves work again. */
    const std::optional<FileLess::SaveProblem>& getSaveProblem() const noexcept { return dataManager.getSaveProblem(); }

    /** Writes what is unsaved; when that fails, asks whether to save it elsewhere, quit without
        it, or go on working. True when the program may quit. */
    bool confirmQuit();

    /** Ask where to write, then start writing the pixel maps of the linked setup. */
    void exportInputMap();
    void exportOutputMaps();

    /** The running export's progress, its cancelling and the note on the last one. */
    ExportRun& getExports() noexcept { return exports; }

    //==============================================================================
    /** Makes sure the document is linked to an output setup, asking for the host version when
        the source is ambiguous; then watches the linked file, goes to the first step of the
        first sequence and tells every view that the setup changed. Does nothing more when there
        is no setup to link or the user chose none.
    */
    void linkOutputSetup();

    /** Reads the host's current setup on a thread of its own, then takes it into the document
        when it is the linked one, keeping the current sequence and step. Run by the setup
        watcher; a setup read while linking asks the user is dropped. */
    void reloadOutputSetup();

    /** Returns once the host's setup is no longer being read, after taking in the newest read. */
    void waitForSetupReload() { setup.waitForHostSetup(); }

    /** The setup file read last, when it was refused for a reason the user should hear of. */
    const std::optional<SetupLink::Refusal>& getSetupRefusal() const noexcept { return setup.getRefusal(); }

    /** The document's screens with all their slices, in setup order. The list stays valid
        until the screens change. */
    const juce::Array<Screen>& getScreens() const { return setup.getScreens(); }

    /** Every enabled slice of an enabled screen, in setup order. */
    juce::Array<Slice> getEnabledSlices() const;

    /** The number of slices of all screens. */
    int getSliceCount() const { return setup.getSliceCount(); }

    /** The linked file's name without its extension. */
    juce::String getSetupName() const { return setup.getSetupName(); }

    /** The composition size stored with the link; 0 for what it does not hold. */
    CompositionSize getCompositionSize() const { return setup.getCompositionSize(); }

    //==============================================================================
    /** A click on a slice of the preview, after the step it changed was stored. */
    void noteSliceToggled (const Slice& slice);

    void noteSequencerButton (SequencerButton button);

    /** Playback went from the last step back to the first. */
    void noteLoopWrapped();

private:
    friend class PatternFactory;

    enum class Hook
    {
        none,
        step,
        grid,
        setup,
        slicesEnabled,
        saveProblem,
        setupRefusal,
        exports
    };

    /** The one path of every edit: begins the transaction (none for an empty name), applies the
        change, runs the after-edit pass, tells the activity listeners (editDone, then the
        edit's own report), then the views. The change records its writes in the undo manager
        it is given, none for an edit that is not undone. */
    void performEdit (const juce::String& transactionName, Hook hook,
                      const std::function<void (juce::UndoManager*)>& change,
                      const std::function<void (ActivityListener&)>& report = {});

    void notify (Hook hook);
    void afterEdit (bool recorded);
    void afterUndoOrRedo();
    void tellActivity (const std::function<void (ActivityListener&)>& report);

    void writeLastStep (int last, juce::UndoManager* undo);
    void writeCurrentStep (const juce::String& transactionName, const SliceIds& ids);

    /** One edit that writes the current sequence's steps from the first on, and its length
        when it can hold them, after whatever alsoWrite records. Without steps, only what
        alsoWrite records happens. */
    void writeSteps (const juce::String& transactionName, const juce::Array<SliceIds>& steps,
                     const std::function<void (juce::UndoManager&)>& alsoWrite = {});
    void moveToStep (int index);
    int stepCount() const;
    void setEnabled (const juce::ValueTree& parent, juce::int64 id, bool enabled);
    bool linkSetup();
    void followHost (CurrentHostSetup& current);
    void showLinkedSetup (int sequence, int step);
    void showDocument();

    /** Saves what is unsaved before the document goes; when that fails, asks the user. True
        when the document may go. */
    bool letUnsavedChangesGo (const juce::String& action);

    Environment& environment;
    DataManager dataManager;
    int currentSequence = 0;
    int currentStep = 0;
    bool linking = false;
    juce::Array<Listener*> listeners;
    juce::Array<ActivityListener*> activityListeners;
    // Bounded by the size of what it holds, so that a long session cannot outgrow it; the
    // newest transactions are kept whatever their size.
    juce::UndoManager undoManager { 300000, 30 };
    LinkedSetup setup;
    ExportRun exports;
    PatternFactory factory { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProjectController)
};
