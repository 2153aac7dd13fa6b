/*
 * Keeps the current sequence and step, and routes each document change through performEdit.
 * performEdit records the change unless it is unnamed, prunes, schedules a save, tells activity
 * listeners, then notifies views through a hook. The controller also drives the document's
 * lifecycle, the linking and following of the output setup, exports and the pattern factory. The
 * constructor turns callbacks from the setup, data manager and exports into these hook
 * notifications.
 */
#include "ProjectController.h"

namespace
{
    /** Calls every listener in the order they were added. One that a call adds waits for the
        next round; one that a call removes is not called any more. */
    template <typename ListenerType, typename Call>
    void callInOrder (const juce::Array<ListenerType*>& listeners, Call&& call)
    {
        // Iterating a copy keeps the loop's indices stable when a listener adds or removes
        // listeners during its call.
        const auto round = listeners;

        for (auto* listener : round)
            if (listeners.contains (listener))
                call (*listener);
    }
}

ProjectController::ProjectController (Environment& environmentToUse)
    : environment (environmentToUse), dataManager (environment), setup (environment, dataManager), exports (environment)
{
    // Each watcher change starts a read of the host's setup; the other three callbacks only become
    // view notifications.
    setup.onChange = [this] { reloadOutputSetup(); };
    dataManager.onSaveProblemChanged = [this] { notify (Hook::saveProblem); };
    setup.onRefusal = [this] { notify (Hook::setupRefusal); };
    exports.onChange = [this] { notify (Hook::exports); };
}

void ProjectController::addListener (Listener* listener)
{
    listeners.addIfNotAlreadyThere (listener);
}

void ProjectController::removeListener (Listener* listener)
{
    listeners.removeFirstMatchingValue (listener);
}

void ProjectController::addActivityListener (ActivityListener* listener)
{
    activityListeners.addIfNotAlreadyThere (listener);
}

void ProjectController::removeActivityListener (ActivityListener* listener)
{
    activityListeners.removeFirstMatchingValue (listener);
}

//==============================================================================
void ProjectController::performEdit (const juce::String& transactionName, Hook hook,
                                     const std::function<void (juce::UndoManager*)>& change,
                                     const std::function<void (ActivityListener&)>& report)
{
    // An empty transaction name marks an unrecorded edit. The change then receives a null undo
    // manager, as with switching slices on or off or writing the step of a newly arrived setup.
    const auto recorded = transactionName.isNotEmpty();

    if (recorded)
        undoManager.beginNewTransaction (transactionName);

    change (recorded ? &undoManager : nullptr);
    afterEdit (recorded);

    // Activity listeners hear of the edit before any view; editDone comes first for every edit,
    // followed by the specific report when one is given.
    tellActivity (
        [&report] (ActivityListener& listener)
        {
            listener.editDone();

            if (report != nullptr)
                report (listener);
        });

    notify (hook);
}

// Pruning is part of the edit: undone with it, it gives back the exact document before it.
void ProjectController::afterEdit (bool recorded)
{
    dataManager.prune (recorded ? &undoManager : nullptr);
    dataManager.scheduleSave();
}

void ProjectController::undo()
{
    if (undoManager.undo())
        afterUndoOrRedo();
}

void ProjectController::redo()
{
    if (undoManager.redo())
        afterUndoOrRedo();
}

// The document is now one that an edit left, already pruned: pruning again could only change
// what the history's next steps expect to find.
void ProjectController::afterUndoOrRedo()
{
    dataManager.scheduleSave();
    // Example: an undo shrinks the sequence to last index 3 while step 7 was current, so step 3
    // becomes current; with no steps (last index -1), jmax gives 0.
    currentStep = juce::jmin (currentStep, juce::jmax (0, getLastStepIndex()));
    notify (Hook::step);
    notify (Hook::grid);
}

void ProjectController::tellActivity (const std::function<void (ActivityListener&)>& report)
{
    callInOrder (activityListeners, report);
}

void ProjectController::notify (Hook hook)
{
    switch (hook)
    {
        case Hook::step:
            callInOrder (listeners, [] (Listener& listener) { listener.stepChanged(); });
            break;
        case Hook::grid:
            // The factory grid takes the current sequence's borders before the views ask for them.
            factory.followCurrentSequence();
            callInOrder (listeners, [] (Listener& listener) { listener.gridChanged(); });
            break;
        case Hook::setup:
            callInOrder (listeners, [] (Listener& listener) { listener.setupChanged(); });
            break;
        case Hook::slicesEnabled:
            callInOrder (listeners, [] (Listener& listener) { listener.slicesEnabledChanged(); });
            break;
        case Hook::saveProblem:
            callInOrder (listeners, [] (Listener& listener) { listener.saveProblemChanged(); });
            break;
        case Hook::setupRefusal:
            callInOrder (listeners, [] (Listener& listener) { listener.setupRefusalChanged(); });
            break;
        case Hook::exports:
            callInOrder (listeners, [] (Listener& listener) { listener.exportChanged(); });
            break;
        case Hook::none:
            break;
    }
}

//==============================================================================
int ProjectController::getLastSequenceIndex() const
{
    return dataManager.getLastSequenceIndex();
}

int ProjectController::getLastStepIndex() const
{
    return DataManager::getLastStepIndex (dataManager.getSequence (currentSequence));
}

// Example: a stored last index of 5000 is limited to maxLastStep, and a sequence with no steps
// (last index -1) still counts as 1 step.
int ProjectController::stepCount() const
{
    // A hand-edited document may store any length; no sequence has more than 1024 steps.
    return juce::jlimit (0, DataManager::maxLastStep, getLastStepIndex()) + 1;
}

void ProjectController::selectStep (int index)
{
    // Reselecting the step already shown does nothing, so no edit or notification is produced.
    if (index > DataManager::maxSelectableStep || index == currentStep)
        return;

    moveToStep (index);
}

void ProjectController::moveToStep (int index)
{
    currentStep = index;

    // A step within a stored sequence only notifies; any other step goes through an edit.
    if (index <= getLastStepIndex() && currentSequence <= getLastSequenceIndex())
        notify (Hook::step);
    else
        setCurrentStepSlices ({}); // writing the empty step makes the selection part of the document
}

void ProjectController::previousStep()
{
    // Moving back from step 0 wraps to the last step.
    selectStep (currentStep - 1 < 0 ? getLastStepIndex() : currentStep - 1);
}

void ProjectController::nextStep()
{
    int next = currentStep + 1;

    // Example: with last index 3 and step 3 current, next becomes 4, which wraps to 0.
    if (next > getLastStepIndex())
    {
        // With step 0 current and no step beyond it (a one-step or empty sequence), wrapping would
        // select the same step, so nothing happens.
        if (currentStep == 0)
            return;

        next = 0;
    }
    else if (next > DataManager::maxSelectableStep)
    {
        return;
    }

    moveToStep (next);
}

void ProjectController::selectSequence (int index)
{
    if (index > DataManager::maxSequenceIndex)
        return;

    const auto oldStep = currentStep;
    const auto oldSequence = currentSequence;
    currentSequence = index;

    // Leaving a step other than 0 resets to step 0. It writes an empty step when the sequence has
    // no steps or is not stored yet; otherwise it only notifies.
    if (oldStep != 0)
    {
        currentStep = 0;

        if (getLastStepIndex() < 0 || getLastSequenceIndex() < index)
            setCurrentStepSlices ({});
        else
            notify (Hook::step);
    }
    else if (index != oldSequence)
    {
        // Already at step 0 in another sequence, that sequence's step 0 is written back with its
        // own slices as a recorded Set Step edit, which also notifies the step hook.
        setCurrentStepSlices (getStepSlices (index, 0));
    }

    // Activity and the factory refresh happen even when the same sequence is selected again.
    tellActivity ([index] (ActivityListener& listener) { listener.sequenceSelected (index); });
    factory.refreshFactoryGrid();
}

int ProjectController::previousSequence()
{
    // Moving back from sequence 0 wraps to the last sequence.
    selectSequence (currentSequence - 1 < 0 ? getLastSequenceIndex() : currentSequence - 1);
    return currentSequence;
}

int ProjectController::nextSequence()
{
    // Moving past the last sequence wraps to 0.
    selectSequence (getLastSequenceIndex() < currentSequence + 1 ? 0 : currentSequence + 1);
    return currentSequence;
}

//==============================================================================
SliceIds ProjectController::getStepSlices (int sequence, int step) const
{
    return dataManager.getStepSlices (sequence, step);
}

juce::BigInteger ProjectController::getStepsHoldingSlices (int sequence) const
{
    return dataManager.getStepsHoldingSlices (sequence);
}

juce::String ProjectController::getSequenceName() const
{
    // A sequence without a name property shows the default name for its index.
    return dataManager.getSequence (currentSequence)
        .getProperty (IDs::name, DataManager::getDefaultSequenceName (currentSequence))
        .toString();
}

//==============================================================================
void ProjectController::writeLastStep (int last, juce::UndoManager* undo)
{
    dataManager.writeLastStep (currentSequence, last, undo);
    // Shrinking the length pulls the current step back inside it; growing it leaves the step where
    // it was.
    currentStep = juce::jmin (currentStep, getLastStepIndex());
}

void ProjectController::setCurrentStepSlices (const SliceIds& ids)
{
    writeCurrentStep ("Set Step", ids);
}

void ProjectController::writeCurrentStep (const juce::String& transactionName, const SliceIds& ids)
{
    performEdit (transactionName, Hook::step,
                 [&] (juce::UndoManager* undo) { dataManager.writeStep (currentSequence, currentStep, ids, undo); });
}

void ProjectController::setLastStep (int last)
{
    // An out-of-range length records no edit and tells no listener.
    if (last < 0 || last > DataManager::maxLastStep)
        return;

    performEdit (
        "Set Steps", Hook::step, [&] (juce::UndoManager* undo) { writeLastStep (last, undo); },
        [last] (ActivityListener& listener) { listener.lengthSet (last); });
}

void ProjectController::writeSteps (const juce::String& transactionName, const juce::Array<SliceIds>& steps,
                                    const std::function<void (juce::UndoManager&)>& alsoWrite)
{
    // Without steps there is no edit of the steps to tell of, only the rest to record.
    if (steps.isEmpty())
    {
        // Only a transaction is begun and the extra writes are made. No pruning, save scheduling,
        // activity report or notification follows here.
        undoManager.beginNewTransaction (transactionName);

        if (alsoWrite != nullptr)
            alsoWrite (undoManager);

        return;
    }

    // Example: 16 generated steps give last index 15.
    const auto last = steps.size() - 1;

    // Steps beyond the longest sequence are stored all the same; the length stays as it was.
    const auto lengthFits = last <= DataManager::maxLastStep;

    // When the length does not fit, the steps are written but the length and the lengthSet report
    // are left out.
    performEdit (
        transactionName, Hook::step,
        [&] (juce::UndoManager* undo)
        {
            // The extra writes come first, in the same transaction as the steps.
            if (alsoWrite != nullptr)
                alsoWrite (*undo);

            for (int i = 0; i < steps.size(); ++i)
                dataManager.writeStep (currentSequence, i, steps.getReference (i), undo);

            if (lengthFits)
                writeLastStep (last, undo);
        },
        [&] (ActivityListener& listener)
        {
            if (lengthFits)
                listener.lengthSet (last);
        });
}

int ProjectController::addStep()
{
    // Example: last index 7 asks for 8. At maxLastStep the request is maxLastStep + 1, which
    // setLastStep refuses, so the length stays.
    setLastStep (juce::jmin (getLastStepIndex(), DataManager::maxLastStep) + 1);
    tellActivity ([] (ActivityListener& listener) { listener.stepAdded(); });
    return getLastStepIndex();
}

int ProjectController::removeStep()
{
    // Example: last index 0 asks for -1, which setLastStep refuses, so a sequence keeps its single
    // step.
    setLastStep (juce::jmax (getLastStepIndex(), 0) - 1);
    return getLastStepIndex();
}

void ProjectController::renameSequence (const juce::String& name)
{
    // The sequence node is created on demand so that an unstored sequence can still take a name;
    // the grid hook makes the factory and views refresh.
    performEdit (
        "Change Name", Hook::grid,
        [&] (juce::UndoManager* undo)
        { dataManager.getOrCreateSequence (currentSequence, currentStep, undo).setProperty (IDs::name, name, undo); },
        [&name] (ActivityListener& listener) { listener.sequenceRenamed (name); });
}

void ProjectController::copyStep (int from, int to, bool multi)
{
    // Copying a step onto itself is not an edit.
    const auto distance = std::abs (to - from);

    if (distance == 0)
        return;

    performEdit (
        "Set Step", Hook::step,
        [&] (juce::UndoManager* undo)
        {
            // Example for multi: 8 steps, from 1 to 3, gives distance 2 and writes steps 1, 3, 5,
            // 7. From 6 with distance 4, the targets wrap to 6 and then 10 % 8 = 2.
            if (! multi)
            {
                dataManager.writeStep (currentSequence, to, getStepSlices (currentSequence, from), undo);
                return;
            }

            // The length is read again for every write: a copy can raise it.
            for (int k = 0; k < stepCount(); k += distance)
                dataManager.writeStep (currentSequence, (from + k) % stepCount(), getStepSlices (currentSequence, from),
                                       undo);
        },
        [distance, multi] (ActivityListener& listener) { listener.stepCopied (distance, multi); });
}

void ProjectController::setSliceEnabled (juce::int64 id, bool enabled, bool fromBrowser)
{
    performEdit (
        {}, Hook::slicesEnabled,
        [&] (juce::UndoManager*)
        {
            // The slice id is searched for in every screen, since the caller gives no screen.
            for (const auto& screen : getDocument().getChildWithName (IDs::screens))
                setEnabled (screen, id, enabled);
        },
        [enabled, fromBrowser] (ActivityListener& listener) { listener.sliceSwitched (enabled, fromBrowser); });
}

void ProjectController::setScreenEnabled (juce::int64 id, bool enabled)
{
    performEdit ({}, Hook::slicesEnabled,
                 [&] (juce::UndoManager*) { setEnabled (getDocument().getChildWithName (IDs::screens), id, enabled); });
}

// Children are matched by uniqueId, read as 0 when absent. The flag is written without undo,
// matching the unrecorded edits that call this.
void ProjectController::setEnabled (const juce::ValueTree& parent, juce::int64 id, bool enabled)
{
    // Every child is read as a screen or slice, whatever its type.
    for (auto child : parent)
        if ((juce::int64) child.getProperty (IDs::uniqueId, 0) == id)
            child.setProperty (IDs::enabled, enabled, nullptr);
}

//==============================================================================
void ProjectController::newDocument()
{
    // When the user cancels, the document stays as it is.
    if (! letUnsavedChangesGo ("Discard Changes"))
        return;

    // Freeing a show's document takes a while.
    environment.showBusy();
    dataManager.newDocument();
    // The undo history belongs to the old document and goes with it.
    undoManager.clearUndoHistory();
    showDocument();
    linkOutputSetup();
    tellActivity ([] (ActivityListener& listener) { listener.documentCreated(); });
}

void ProjectController::loadDocument()
{
    if (! letUnsavedChangesGo ("Discard Changes"))
        return;

    // A failed load keeps the current document and its history, yet linking is still attempted.
    if (dataManager.loadDocument())
    {
        undoManager.clearUndoHistory();
        showDocument();
    }

    linkOutputSetup();
}

bool ProjectController::confirmQuit()
{
    return letUnsavedChangesGo ("Quit Anyway");
}

bool ProjectController::letUnsavedChangesGo (const juce::String& action)
{
    // Each pass tries to save. Answer 0 opens Save As and then saving is tried again; answer 1
    // drops the changes; any other answer, Cancel included, stops the action.
    while (! dataManager.saveNow() && dataManager.hasUnsavedChanges())
    {
        const auto& problem = *dataManager.getSaveProblem();
        const auto answer =
            environment.askUser ("Unsaved changes",
                                 "The newest changes could not be saved to \"" + problem.file.getFullPathName() + "\": "
                                     + problem.reason + "\n\nSave them in another file, go on without them, or cancel?",
                                 { "Save As...", action, "Cancel" });

        if (answer == 1)
            return true;

        if (answer != 0)
            return false;

        dataManager.saveDocumentAs();
    }

    return true;
}

void ProjectController::saveDocumentAs()
{
    // Listeners hear that Save As was chosen before the dialog opens, whether or not anything is
    // then saved.
    tellActivity ([] (ActivityListener& listener) { listener.saveAsChosen(); });
    dataManager.saveDocumentAs();
}

void ProjectController::exportInputMap()
{
    exports.startInputMap (getSetupName(), getScreens(), getCompositionSize());
}

void ProjectController::exportOutputMaps()
{
    exports.startOutputMaps (getScreens());
}

//==============================================================================
void ProjectController::linkOutputSetup()
{
    // A freshly linked setup is shown from sequence 0, step 0.
    if (linkSetup())
        showLinkedSetup (0, 0);
}

bool ProjectController::linkSetup()
{
    // The question for the source may take a while; the watcher's reloads wait for its answer.
    const juce::ScopedValueSetter<bool> busyLinking (linking, true);

    // The scoped setter clears linking on every return path, including the early one.
    if (! setup.link())
        return false;

    // setupRead is told only after a successful link, with the screens as decoded now.
    tellActivity ([this] (ActivityListener& listener) { listener.setupRead (getScreens(), getCompositionSize()); });
    return true;
}

void ProjectController::showLinkedSetup (int sequence, int step)
{
    currentSequence = sequence;
    currentStep = step;

    // The setup arriving is no edit of the user's: nothing of it is undone.
    writeCurrentStep ({}, getStepSlices (sequence, step));
    // Borders are cleared so that the refresh rebuilds the grid from stored borders or the new
    // slices.
    factory.clearBorders();
    factory.refreshFactoryGrid();
    notify (Hook::setup);
}

void ProjectController::showDocument()
{
    // Without a setup to link, linking tells no view; they must not keep showing the old document.
    currentSequence = 0;
    currentStep = 0;
    factory.clearBorders();
    factory.refreshFactoryGrid();
    // Both hooks are sent because the sequence and step were reset without an edit.
    notify (Hook::setup);
    notify (Hook::step);
}

void ProjectController::reloadOutputSetup()
{
    // Changes that arrive while linking are dropped, not queued.
    if (! linking)
        setup.readHostSetup ([this] (CurrentHostSetup& current) { followHost (current); });
}

void ProjectController::followHost (CurrentHostSetup& current)
{
    // Linking may have begun while the setup was read; it asks the user, and the setup it links
    // is watched afresh.
    if (linking || ! setup.reload (current))
        return;

    // The user goes on where they were: the host saving its setup is no reason to leave the
    // step being edited. With no screens left the node is unlinked, and linking starts over.
    const auto stillLinked = setup.isLinked();

    // With screens still present, link only watches the file again; with none left, it asks the
    // user for a source again.
    if (linkSetup())
        showLinkedSetup (stillLinked ? currentSequence : 0, stillLinked ? currentStep : 0);

    tellActivity ([] (ActivityListener& listener) { listener.setupFollowed(); });
}

juce::Array<Slice> ProjectController::getEnabledSlices() const
{
    return Screen::getEnabledSlices (getScreens());
}

//==============================================================================
void ProjectController::noteSliceToggled (const Slice& slice)
{
    // The counts are read at the time of the call and passed to every listener unchanged.
    const auto lit = getStepSlices (currentSequence, currentStep).size();
    const auto all = getSliceCount();
    tellActivity ([&] (ActivityListener& listener) { listener.sliceToggled (slice, lit, all); });
}

void ProjectController::noteSequencerButton (SequencerButton button)
{
    tellActivity ([button] (ActivityListener& listener) { listener.sequencerButtonPressed (button); });
}

void ProjectController::noteLoopWrapped()
{
    tellActivity ([] (ActivityListener& listener) { listener.loopWrapped(); });
}
