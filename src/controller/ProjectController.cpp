#include "ProjectController.h"

namespace
{
    /** Calls every listener in the order they were added. One that a call adds waits for the
        next round; one that a call removes is not called any more. */
    template <typename ListenerType, typename Call>
    void callInOrder (const juce::Array<ListenerType*>& listeners, Call&& call)
    {
        const auto round = listeners;

        for (auto* listener : round)
            if (listeners.contains (listener))
                call (*listener);
    }
}

ProjectController::ProjectController (Environment& environmentToUse)
    : environment (environmentToUse), dataManager (environment), setupLink (environment), exporter (environment)
{
    dataManager.getDocument().addListener (this);
    setupWatcher.onChange = [this] { reloadOutputSetup(); };
}

ProjectController::~ProjectController()
{
    dataManager.getDocument().removeListener (this);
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
                                     const std::function<void()>& change,
                                     const std::function<void (ActivityListener&)>& report)
{
    if (transactionName.isNotEmpty())
        undoManager.beginNewTransaction (transactionName);

    change();
    afterEdit();

    tellActivity (
        [&report] (ActivityListener& listener)
        {
            listener.editDone();

            if (report != nullptr)
                report (listener);
        });

    notify (hook);
}

void ProjectController::afterEdit()
{
    dataManager.prune();
    dataManager.scheduleSave();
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
            factory.followCurrentSequence();
            callInOrder (listeners, [] (Listener& listener) { listener.gridChanged(); });
            break;
        case Hook::setup:
            callInOrder (listeners, [] (Listener& listener) { listener.setupChanged(); });
            break;
        case Hook::slicesEnabled:
            callInOrder (listeners, [] (Listener& listener) { listener.slicesEnabledChanged(); });
            break;
        case Hook::none:
            break;
    }
}

//==============================================================================
int ProjectController::getLastSequenceIndex() const
{
    return getDocument().getChildWithName (IDs::sequences).getProperty (IDs::last, DataManager::defaultLastIndex);
}

int ProjectController::getLastStepIndex() const
{
    return dataManager.getSequence (currentSequence)
        .getChildWithName (IDs::steps)
        .getProperty (IDs::last, DataManager::defaultLastIndex);
}

int ProjectController::stepCount() const
{
    // A hand-edited document may store any length; no sequence has more than 1024 steps.
    return juce::jlimit (0, DataManager::maxLastStep, getLastStepIndex()) + 1;
}

void ProjectController::selectStep (int index)
{
    if (index > DataManager::maxSelectableStep || index == currentStep)
        return;

    moveToStep (index);
}

void ProjectController::moveToStep (int index)
{
    currentStep = index;

    if (index <= getLastStepIndex() && currentSequence <= getLastSequenceIndex())
        notify (Hook::step);
    else
        setCurrentStepSlices ({}); // writing the empty step makes the selection part of the document
}

void ProjectController::previousStep()
{
    selectStep (currentStep - 1 < 0 ? getLastStepIndex() : currentStep - 1);
}

void ProjectController::nextStep()
{
    int next = currentStep + 1;

    if (next > getLastStepIndex())
    {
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
        setCurrentStepSlices (getStepSlices (index, 0));
    }

    tellActivity ([index] (ActivityListener& listener) { listener.sequenceSelected (index); });
    factory.refreshFactoryGrid();
}

int ProjectController::previousSequence()
{
    selectSequence (currentSequence - 1 < 0 ? getLastSequenceIndex() : currentSequence - 1);
    return currentSequence;
}

int ProjectController::nextSequence()
{
    selectSequence (getLastSequenceIndex() < currentSequence + 1 ? 0 : currentSequence + 1);
    return currentSequence;
}

//==============================================================================
SliceIds ProjectController::getStepSlices (int sequence, int step) const
{
    SliceIds ids;

    for (const auto& slice : DataManager::getStep (dataManager.getSequence (sequence), step))
        ids.add ((juce::int64) slice.getProperty (IDs::uniqueId, 0));

    return ids;
}

juce::String ProjectController::getSequenceName() const
{
    return dataManager.getSequence (currentSequence)
        .getProperty (IDs::name, DataManager::getDefaultSequenceName (currentSequence))
        .toString();
}

//==============================================================================
void ProjectController::writeStep (int sequence, int step, const SliceIds& ids)
{
    auto sequenceNode = dataManager.getSequence (sequence);

    if (! sequenceNode.isValid())
        sequenceNode = createSequence (sequence, step);

    auto steps = sequenceNode.getOrCreateChildWithName (IDs::steps, &undoManager);
    auto stepNode = DataManager::getStep (sequenceNode, step);

    if (stepNode.isValid())
    {
        stepNode.removeAllChildren (&undoManager);
    }
    else
    {
        stepNode = juce::ValueTree (IDs::step);
        stepNode.setProperty (IDs::index, step, nullptr);
        steps.appendChild (stepNode, &undoManager);
    }

    if (getLastStepIndex() < step)
        steps.setProperty (IDs::last, step, &undoManager);

    if (getLastSequenceIndex() < sequence)
        dataManager.getOrCreateChild (IDs::sequences).setProperty (IDs::last, sequence, &undoManager);

    for (auto id : ids)
    {
        juce::ValueTree slice (IDs::slice);
        slice.setProperty (IDs::uniqueId, id, nullptr);
        stepNode.appendChild (slice, &undoManager);
    }
}

juce::ValueTree ProjectController::createSequence (int sequence, int step)
{
    auto sequences = dataManager.getOrCreateChild (IDs::sequences);
    sequences.setProperty (IDs::last, juce::jmax (getLastSequenceIndex(), DataManager::defaultLastIndex, sequence),
                           &undoManager);

    juce::ValueTree sequenceNode (IDs::sequence);
    sequenceNode.setProperty (IDs::index, sequence, nullptr);
    sequenceNode.setProperty (IDs::name, DataManager::getDefaultSequenceName (sequence), nullptr);

    juce::ValueTree steps (IDs::steps);
    steps.setProperty (IDs::last, step <= DataManager::defaultLastIndex ? DataManager::defaultLastIndex : step,
                       nullptr);
    sequenceNode.appendChild (steps, nullptr);

    sequences.appendChild (sequenceNode, &undoManager);
    return sequenceNode;
}

juce::ValueTree ProjectController::getOrCreateCurrentSequence()
{
    auto sequenceNode = dataManager.getSequence (currentSequence);
    return sequenceNode.isValid() ? sequenceNode : createSequence (currentSequence, currentStep);
}

void ProjectController::writeLastStep (int last)
{
    getOrCreateCurrentSequence()
        .getOrCreateChildWithName (IDs::steps, &undoManager)
        .setProperty (IDs::last, last, &undoManager);

    currentStep = juce::jmin (currentStep, getLastStepIndex());
}

void ProjectController::setCurrentStepSlices (const SliceIds& ids)
{
    performEdit ("Set Step", Hook::step, [&] { writeStep (currentSequence, currentStep, ids); });
}

void ProjectController::setLastStep (int last)
{
    if (last < 0 || last > DataManager::maxLastStep)
        return;

    performEdit (
        "Set Steps", Hook::step, [&] { writeLastStep (last); },
        [last] (ActivityListener& listener) { listener.lengthSet (last); });
}

void ProjectController::writeSteps (const juce::String& transactionName, const juce::Array<SliceIds>& steps)
{
    const auto last = steps.size() - 1;

    // Steps beyond the longest sequence are stored all the same; the length stays as it was.
    const auto lengthFits = last <= DataManager::maxLastStep;

    performEdit (
        transactionName, Hook::step,
        [&]
        {
            for (int i = 0; i < steps.size(); ++i)
                writeStep (currentSequence, i, steps.getReference (i));

            if (lengthFits)
                writeLastStep (last);
        },
        [&] (ActivityListener& listener)
        {
            if (lengthFits)
                listener.lengthSet (last);
        });
}

int ProjectController::addStep()
{
    setLastStep (juce::jmin (getLastStepIndex(), DataManager::maxLastStep) + 1);
    tellActivity ([] (ActivityListener& listener) { listener.stepAdded(); });
    return getLastStepIndex();
}

int ProjectController::removeStep()
{
    setLastStep (juce::jmax (getLastStepIndex(), 0) - 1);
    return getLastStepIndex();
}

void ProjectController::renameSequence (const juce::String& name)
{
    performEdit (
        "Change Name", Hook::grid, [&] { getOrCreateCurrentSequence().setProperty (IDs::name, name, &undoManager); },
        [&name] (ActivityListener& listener) { listener.sequenceRenamed (name); });
}

void ProjectController::copyStep (int from, int to, bool multi)
{
    const auto distance = std::abs (to - from);

    if (distance == 0)
        return;

    performEdit (
        "Set Step", Hook::step,
        [&]
        {
            if (! multi)
            {
                writeStep (currentSequence, to, getStepSlices (currentSequence, from));
                return;
            }

            // The length is read again for every write: a copy can raise it.
            for (int k = 0; k < stepCount(); k += distance)
                writeStep (currentSequence, (from + k) % stepCount(), getStepSlices (currentSequence, from));
        },
        [distance, multi] (ActivityListener& listener) { listener.stepCopied (distance, multi); });
}

void ProjectController::setSliceEnabled (juce::int64 id, bool enabled, bool fromBrowser)
{
    performEdit (
        {}, Hook::slicesEnabled,
        [&]
        {
            for (const auto& screen : getScreensNode())
                setEnabled (screen, id, enabled);
        },
        [enabled, fromBrowser] (ActivityListener& listener) { listener.sliceSwitched (enabled, fromBrowser); });
}

void ProjectController::setScreenEnabled (juce::int64 id, bool enabled)
{
    performEdit ({}, Hook::slicesEnabled, [&] { setEnabled (getScreensNode(), id, enabled); });
}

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
    dataManager.newDocument();
    showDocument();
    linkOutputSetup();
    tellActivity ([] (ActivityListener& listener) { listener.documentCreated(); });
}

void ProjectController::loadDocument()
{
    if (dataManager.loadDocument())
        showDocument();

    linkOutputSetup();
}

void ProjectController::saveDocumentAs()
{
    tellActivity ([] (ActivityListener& listener) { listener.saveAsChosen(); });
    dataManager.saveDocumentAs();
}

void ProjectController::exportInputMap()
{
    exporter.exportInputMap (getSetupName(), getScreens(), getCompositionSize());
}

void ProjectController::exportOutputMaps()
{
    exporter.exportOutputMaps (getScreens());
}

//==============================================================================
juce::ValueTree ProjectController::getScreensNode() const
{
    return getDocument().getChildWithName (IDs::screens);
}

void ProjectController::linkOutputSetup()
{
    auto screensNode = dataManager.getOrCreateChild (IDs::screens);

    // A linked document keeps its screens until the host's setup changes while it is open.
    if (! SetupLink::isLinked (screensNode))
    {
        const auto source = setupLink.askSource();

        if (source == SetupSource::none)
            return;

        setupLink.fill (screensNode, source);
    }

    setupWatcher.watch (SetupLink::getLinkedFile (screensNode));
    tellActivity ([this] (ActivityListener& listener) { listener.setupRead (getScreens(), getCompositionSize()); });
    showLinkedSetup();
}

void ProjectController::showLinkedSetup()
{
    currentSequence = 0;
    currentStep = 0;
    setCurrentStepSlices (getStepSlices (0, 0));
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
    notify (Hook::setup);
    notify (Hook::step);
}

void ProjectController::reloadOutputSetup()
{
    auto screensNode = dataManager.getOrCreateChild (IDs::screens);

    if (! setupLink.reload (screensNode))
        return;

    // With no screens left the node is unlinked, and linking starts over.
    linkOutputSetup();
    tellActivity ([] (ActivityListener& listener) { listener.setupFollowed(); });
}

const juce::Array<Screen>& ProjectController::getScreens() const
{
    if (! screens.has_value())
        screens = SetupLink::readScreens (getScreensNode());

    return *screens;
}

juce::Array<Slice> ProjectController::getEnabledSlices() const
{
    return Screen::getEnabledSlices (getScreens());
}

int ProjectController::getSliceCount() const
{
    int count = 0;

    for (const auto& screen : getScreens())
        count += screen.slices.size();

    return count;
}

juce::String ProjectController::getSetupName() const
{
    return SetupLink::getSetupName (getScreensNode());
}

CompositionSize ProjectController::getCompositionSize() const
{
    return SetupLink::getCompositionSize (getScreensNode());
}

//==============================================================================
void ProjectController::noteSliceToggled (const Slice& slice)
{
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

//==============================================================================
void ProjectController::screensMayHaveChanged (const juce::ValueTree& tree)
{
    const auto screensNode = getScreensNode();

    if (tree == screensNode || tree.isAChildOf (screensNode) || ! screensNode.isValid())
        screens.reset();
}

void ProjectController::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    screensMayHaveChanged (tree);
}

void ProjectController::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    screensMayHaveChanged (parent);
}

void ProjectController::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    // A screens node taken away from the root takes the decoded screens with it.
    screensMayHaveChanged (parent);
    screensMayHaveChanged (child);
}

void ProjectController::valueTreeRedirected (juce::ValueTree&)
{
    screens.reset();
}
