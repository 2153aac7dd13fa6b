#include "ProjectController.h"

#include "core/Clock.h"
#include "factory/StepGenerator.h"
#include "plugins/PluginInstaller.h"
#include "setup/SetupLink.h"

namespace
{
    constexpr int maxSequenceIndex = 512;
    constexpr int maxSelectableStep = 999;
    constexpr int maxLastStep = 1023;
    constexpr int defaultLastIndex = 15;

    constexpr int showingOffLastStep = 62; // counts from 64 steps on
    constexpr double marathonHours = 23.0;

    // Each counts from the first value above it.
    constexpr int manyScreens = 19;
    constexpr int manySlices = 1999;
    constexpr CompositionSize largeComposition { 8191, 4095 };

    // A side of a slice's outline that counts as a single pixel: longer than 0, shorter than this.
    constexpr float pixelSide = 2.0f;

    bool hasPixelSide (const Slice& slice)
    {
        const auto shape = slice.getInputShape();

        if (shape.size() < 4)
            return false;

        const auto isPixel = [] (float side) { return side > 0.0f && side < pixelSide; };
        return isPixel (shape[0].getDistanceFrom (shape[1])) || isPixel (shape[0].getDistanceFrom (shape[3]));
    }
}

ProjectController::ProjectController()
{
    PluginInstaller().installPlugins (
        { "FFGLTorvek", "FFGLVosk", "FFGLTembo", "FFGLLirrel", "FFGLPadoc", "FFGLMuvane" },
        dataManager.getAppWasUpdated());

    // Taken after the installer, whose dialog may wait for the user.
    startUpTime = Clock::getCurrent().getMillisecondsNow();

    setupWatcher.onChange = [this] { reloadOutputSetup(); };
}

void ProjectController::registerComponent (UpdateableComponent* component)
{
    component->controller = this;
    registry.add (component);
}

void ProjectController::notify (void (UpdateableComponent::*hook)())
{
    for (auto* component : registry)
        (component->*hook)();
}

//==============================================================================
int ProjectController::getLastSequenceIndex()
{
    return dataManager.getOrCreateChild (IDs::sequences).getProperty (IDs::last, defaultLastIndex);
}

int ProjectController::getLastStepIndex()
{
    return dataManager.getSequence (currentSequence)
        .getChildWithName (IDs::steps)
        .getProperty (IDs::last, defaultLastIndex);
}

int ProjectController::stepCount()
{
    // A hand-edited document may store any length; no sequence has more than 1024 steps.
    return juce::jlimit (0, maxLastStep, getLastStepIndex()) + 1;
}

void ProjectController::selectStep (int index)
{
    if (index > maxSelectableStep || index == currentStep)
        return;

    moveToStep (index);
}

void ProjectController::moveToStep (int index)
{
    currentStep = index;

    if (index <= getLastStepIndex() && currentSequence <= getLastSequenceIndex())
        notify (&UpdateableComponent::stepChanged);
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
    else if (next > maxSelectableStep)
    {
        return;
    }

    moveToStep (next);
}

void ProjectController::selectSequence (int index)
{
    if (index > maxSequenceIndex)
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
            notify (&UpdateableComponent::stepChanged);
    }
    else if (index != oldSequence)
    {
        setCurrentStepSlices (getStepSlices (index, 0));
    }

    if (index > defaultLastIndex)
        countTowards (Achievements::waitTheresMore);

    refreshFactoryGrid();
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
SliceIds ProjectController::getStepSlices (int sequence, int step)
{
    SliceIds ids;

    for (const auto& slice : DataManager::getStep (dataManager.getSequence (sequence), step))
        ids.add ((juce::int64) slice.getProperty (IDs::uniqueId, 0));

    return ids;
}

juce::String ProjectController::getSequenceName()
{
    return dataManager.getSequence (currentSequence)
        .getProperty (IDs::name, defaultSequenceName (currentSequence))
        .toString();
}

juce::String ProjectController::defaultSequenceName (int index)
{
    return "Sequence " + juce::String (index + 1);
}

//==============================================================================
void ProjectController::setStepSlices (int sequence, int step, const SliceIds& ids)
{
    undoManager.beginNewTransaction ("Set Step");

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

void ProjectController::setCurrentStepSlices (const SliceIds& ids)
{
    setStepSlices (currentSequence, currentStep, ids);
    documentChanged();
    notify (&UpdateableComponent::stepChanged);
}

juce::ValueTree ProjectController::createSequence (int sequence, int step)
{
    auto sequences = dataManager.getOrCreateChild (IDs::sequences);
    sequences.setProperty (IDs::last, juce::jmax (getLastSequenceIndex(), defaultLastIndex, sequence), &undoManager);

    juce::ValueTree sequenceNode (IDs::sequence);
    sequenceNode.setProperty (IDs::index, sequence, nullptr);
    sequenceNode.setProperty (IDs::name, defaultSequenceName (sequence), nullptr);

    juce::ValueTree steps (IDs::steps);
    steps.setProperty (IDs::last, step <= defaultLastIndex ? defaultLastIndex : step, nullptr);
    sequenceNode.appendChild (steps, nullptr);

    sequences.appendChild (sequenceNode, &undoManager);
    return sequenceNode;
}

juce::ValueTree ProjectController::getOrCreateCurrentSequence()
{
    auto sequenceNode = dataManager.getSequence (currentSequence);
    return sequenceNode.isValid() ? sequenceNode : createSequence (currentSequence, currentStep);
}

void ProjectController::setLastStep (int last)
{
    if (last < 0 || last > maxLastStep)
        return;

    undoManager.beginNewTransaction ("Set Steps");
    getOrCreateCurrentSequence()
        .getOrCreateChildWithName (IDs::steps, &undoManager)
        .setProperty (IDs::last, last, &undoManager);

    currentStep = juce::jmin (currentStep, getLastStepIndex());

    documentChanged();

    if (last > showingOffLastStep)
        countTowards (Achievements::showingOff);

    notify (&UpdateableComponent::stepChanged);
}

int ProjectController::addStep()
{
    setLastStep (juce::jmin (getLastStepIndex(), maxLastStep) + 1);
    countTowards (Achievements::repetitiveStrain);
    return getLastStepIndex();
}

int ProjectController::removeStep()
{
    setLastStep (juce::jmax (getLastStepIndex(), 0) - 1);
    return getLastStepIndex();
}

void ProjectController::renameSequence (const juce::String& name)
{
    undoManager.beginNewTransaction ("Change Name");
    getOrCreateCurrentSequence().setProperty (IDs::name, name, &undoManager);

    documentChanged();

    if (name == "BlinkyBlink")
        countTowards (Achievements::blinkyBlink);

    notify (&UpdateableComponent::gridChanged);
}

void ProjectController::copyStep (int from, int to, bool multi)
{
    const auto distance = std::abs (to - from);

    if (distance == 0)
        return;

    if (multi)
    {
        // The length is read again for every write: a copy can raise it.
        for (int k = 0; k < stepCount(); k += distance)
            setStepSlices (currentSequence, (from + k) % stepCount(), getStepSlices (currentSequence, from));

        if (distance == 3)
            countTowards (Achievements::waltzingMathilda);
        else if (distance == 1)
            countTowards (Achievements::overAndOver);
    }
    else
    {
        setStepSlices (currentSequence, to, getStepSlices (currentSequence, from));
    }

    documentChanged();
    notify (&UpdateableComponent::stepChanged);
}

void ProjectController::setSliceEnabled (juce::int64 id, bool enabled, bool fromBrowser)
{
    for (const auto& screen : dataManager.getDocument().getChildWithName (IDs::screens))
        setEnabled (screen, id, enabled);

    documentChanged();

    if (enabled && fromBrowser)
        countTowards (Achievements::ghostbuster);

    notify (&UpdateableComponent::slicesEnabledChanged);
}

void ProjectController::setScreenEnabled (juce::int64 id, bool enabled)
{
    setEnabled (dataManager.getDocument().getChildWithName (IDs::screens), id, enabled);

    documentChanged();
    notify (&UpdateableComponent::slicesEnabledChanged);
}

void ProjectController::setEnabled (const juce::ValueTree& parent, juce::int64 id, bool enabled)
{
    // Every child is read as a screen or slice, whatever its type.
    for (auto child : parent)
        if ((juce::int64) child.getProperty (IDs::uniqueId, 0) == id)
            child.setProperty (IDs::enabled, enabled, nullptr);
}

void ProjectController::documentChanged()
{
    dataManager.prune();

    int fourStepSequences = 0, sequenceCount = 0;

    for (const auto& sequence : dataManager.getOrCreateChild (IDs::sequences))
    {
        if (! sequence.hasType (IDs::sequence))
            continue;

        ++sequenceCount;

        if ((int) sequence.getChildWithName (IDs::steps).getProperty (IDs::last, 0) == 3)
            ++fourStepSequences;
    }

    if (fourStepSequences == 4)
        countTowards (Achievements::fourToTheFloor);

    if (sequenceCount == 16)
        countTowards (Achievements::fullHouse);

    dataManager.scheduleSave();

    const auto hoursRunning = (double) (Clock::getCurrent().getMillisecondsNow() - startUpTime) * 0.001 / 3600.0;

    if (hoursRunning > marathonHours)
        countTowards (Achievements::marathon);
}

//==============================================================================
Pattern ProjectController::getPattern()
{
    return Pattern::fromValueTree (dataManager.getSequence (currentSequence).getChildWithName (IDs::Pattern));
}

void ProjectController::applyPattern (const Pattern& pattern)
{
    auto sequenceNode = dataManager.getSequence (currentSequence);

    if (sequenceNode.isValid())
    {
        storeFactoryNode (sequenceNode, factoryGrid.toValueTree());
        storeFactoryNode (sequenceNode, pattern.toValueTree());
    }

    const auto steps = generateSteps (factoryGrid, pattern);

    for (int i = 0; i < steps.size(); ++i)
        setStepSlices (currentSequence, i, steps.getReference (i));

    if (steps.size() > maxLastStep + 1)
    {
        // The writes have made the sequence that long already; setLastStep would refuse it and
        // leave them unsaved and unseen.
        documentChanged();
        notify (&UpdateableComponent::stepChanged);
    }
    else
    {
        // With no steps this is refused, and the sequence keeps its length and steps.
        setLastStep (steps.size() - 1);
    }
}

void ProjectController::storeFactoryNode (juce::ValueTree& sequenceNode, const juce::ValueTree& node)
{
    auto existing = sequenceNode.getChildWithName (node.getType());

    if (existing.isValid())
        existing.copyPropertiesAndChildrenFrom (node, nullptr);
    else
        sequenceNode.appendChild (node, nullptr);
}

FactoryGrid::Borders ProjectController::getFactoryGrid()
{
    const auto grid = dataManager.getSequence (currentSequence).getChildWithName (IDs::grid);

    if (grid.isValid())
        factoryGrid.readBorders (grid);
    else
        factoryGrid.update (getEnabledSlices());

    return factoryGrid.getBorders();
}

void ProjectController::setFactoryGrid (const juce::Array<int>& xBorders, const juce::Array<int>& yBorders)
{
    factoryGrid.xBorders = xBorders;
    factoryGrid.yBorders = yBorders;
    factoryGrid.update (getEnabledSlices());
    applyPattern (getPattern());
    notify (&UpdateableComponent::gridChanged);
}

void ProjectController::resetFactoryGrid()
{
    factoryGrid.update (getEnabledSlices());
    applyPattern (getPattern());
}

void ProjectController::refreshFactoryGrid()
{
    if (factoryShown)
    {
        const auto sequenceNode = dataManager.getSequence (currentSequence);

        if (sequenceNode.getNumChildren() > 0)
        {
            getFactoryGrid();
            factoryGrid.update (getEnabledSlices());
        }
        else
        {
            resetFactoryGrid(); // a sequence without anything stored gets its steps at once
        }
    }

    notify (&UpdateableComponent::gridChanged);
}

void ProjectController::setFactoryShown (bool shown)
{
    factoryShown = shown;
    refreshFactoryGrid();
}

void ProjectController::linkOutputSetup()
{
    auto screens = dataManager.getOrCreateChild (IDs::screens);

    // A linked document keeps its screens until the host's setup changes while it is open.
    if (! SetupLink::isLinked (screens))
    {
        const auto source = SetupLink::chooseSource();

        if (source == SetupLink::Source::none)
            return;

        SetupLink::fill (screens, source);
    }

    setupWatcher.watch (SetupLink::getLinkedFile (screens));
    showLinkedSetup();
}

void ProjectController::showLinkedSetup()
{
    currentSequence = 0;
    currentStep = 0;
    setCurrentStepSlices (getStepSlices (0, 0));
    factoryGrid.clearBorders();
    refreshFactoryGrid();
    notify (&UpdateableComponent::setupChanged);
}

void ProjectController::showDocument()
{
    currentSequence = 0;
    currentStep = 0;
    factoryGrid.clearBorders();
    refreshFactoryGrid();
    notify (&UpdateableComponent::setupChanged);
    notify (&UpdateableComponent::stepChanged);
}

void ProjectController::reloadOutputSetup()
{
    auto screens = dataManager.getOrCreateChild (IDs::screens);

    if (! SetupLink::reload (screens))
        return;

    // With no screens left the node is unlinked, and linking starts over.
    linkOutputSetup();
    countTowards (Achievements::tweaker);
}

juce::Array<Screen> ProjectController::getScreens()
{
    const auto screens = SetupLink::readScreens (dataManager.getDocument().getChildWithName (IDs::screens));

    sliceCount = 0;

    for (const auto& screen : screens)
        sliceCount += screen.slices.size();

    if (screens.size() > manyScreens)
        countTowards (Achievements::screenJunkie);

    if (sliceCount > manySlices)
        countTowards (Achievements::sliceJunkie);

    if (screens.size() == 1 && screens.getReference (0).slices.size() == 1)
        countTowards (Achievements::minimalist);

    return screens;
}

juce::Array<Slice> ProjectController::getEnabledSlices()
{
    juce::Array<Slice> slices;

    for (const auto& screen : getScreens())
        if (screen.enabled)
            for (const auto& slice : screen.slices)
                if (slice.enabled)
                    slices.add (slice);

    return slices;
}

juce::String ProjectController::getSetupName()
{
    return SetupLink::getSetupName (dataManager.getDocument().getChildWithName (IDs::screens));
}

CompositionSize ProjectController::getCompositionSize()
{
    const auto size = SetupLink::getCompositionSize (dataManager.getDocument().getChildWithName (IDs::screens));

    if (size.width > largeComposition.width && size.height > largeComposition.height)
        countTowards (Achievements::itsNotTheSizeOfTheBoat);

    return size;
}

//==============================================================================
void ProjectController::noteDocumentCreated()
{
    countTowards (Achievements::doubleDigits);
    countTowards (Achievements::tripleDigits);
}

void ProjectController::noteSaveAsChosen()
{
    countTowards (Achievements::trustTheProcess);
}

void ProjectController::noteSliceToggled (const Slice& slice)
{
    // Only an unbroken run of clicks on one slice counts.
    if (lastToggledSlice == slice.uniqueId)
        countTowards (Achievements::maybeYesMaybeNo);
    else
        achievements.get (Achievements::maybeYesMaybeNo).count = 0;

    if (hasPixelSide (slice))
        countTowards (Achievements::pixelHunter);

    lastToggledSlice = slice.uniqueId;

    if (getStepSlices (currentSequence, currentStep).size() == sliceCount)
        countTowards (Achievements::inYourFace);

    countTowards (Achievements::puttingInTheWork);
}

void ProjectController::countTowards (const Achievement& achievementTemplate)
{
    achievements.progress (achievements.get (achievementTemplate));
}
