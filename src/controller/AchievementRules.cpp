/*
 * Listens to the project controller's activity and turns each event into progress on named
 * achievements through the tracker. Most handlers count one step when a condition holds; two,
 * repeated toggles of one slice and repeated play presses, reset their count when the run breaks.
 * The rules register as an activity listener when made and remove themselves when destroyed, so
 * the controller must outlive them. Setup facts are stored by setupRead and checked again by
 * countSetupAchievements after each edit and slice toggle; startTime, taken at construction,
 * measures how long the session runs.
 */
#include "AchievementRules.h"

namespace
{
    constexpr int showingOffLastStep = 62; // counts from 64 steps on
    // Compared with a sequence's last step index, so 3 means exactly four steps.
    constexpr int fourSteps = 3;
    constexpr int fourStepSequences = 4;
    constexpr int fullHouseSequences = 16;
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

        // Needs at least four corners; the two sides checked are the ones meeting at corner 0,
        // from point 0 to 1 and from point 0 to 3.
        if (shape.size() < 4)
            return false;

        const auto isPixel = [] (float side) { return side > 0.0f && side < pixelSide; };
        // An outline 1.5 by 40 counts; a side of 0, a collapsed shape, does not.
        return isPixel (shape[0].getDistanceFrom (shape[1])) || isPixel (shape[0].getDistanceFrom (shape[3]));
    }
}

AchievementRules::AchievementRules (ProjectController& controllerToFollow, AchievementTracker& trackerToUse,
                                    Environment& environmentToUse)
    : controller (controllerToFollow), tracker (trackerToUse), environment (environmentToUse),
      startTime (environment.getMillisecondsNow())
{
    controller.addActivityListener (this);
}

AchievementRules::~AchievementRules()
{
    controller.removeActivityListener (this);
}

void AchievementRules::countTowards (const Achievement& achievementTemplate)
{
    tracker.progress (tracker.get (achievementTemplate));
}

void AchievementRules::resetCount (const Achievement& achievementTemplate)
{
    // Writes the count straight on the tracker's entry, so the next countTowards starts a fresh
    // run from zero.
    tracker.get (achievementTemplate).count = 0;
}

//==============================================================================
void AchievementRules::editDone()
{
    int withFourSteps = 0, sequenceCount = 0;

    for (const auto& sequence : controller.getDocument().getChildWithName (IDs::sequences))
    {
        // Only children of the sequence type count; a sequence whose steps node has no last
        // property reads as 0.
        if (! sequence.hasType (IDs::sequence))
            continue;

        ++sequenceCount;

        if ((int) sequence.getChildWithName (IDs::steps).getProperty (IDs::last, 0) == fourSteps)
            ++withFourSteps;
    }

    // Exactly four such sequences are needed, and exactly 16 sequences for the other achievement;
    // one more no longer counts.
    if (withFourSteps == fourStepSequences)
        countTowards (Achievements::fourToTheFloor);

    if (sequenceCount == fullHouseSequences)
        countTowards (Achievements::fullHouse);

    // Milliseconds to hours: 86,400,000 ms times 0.001 over 3600 gives 24 hours, past the 23-hour
    // mark.
    const auto hoursRunning = (double) (environment.getMillisecondsNow() - startTime) * 0.001 / 3600.0;

    if (hoursRunning > marathonHours)
        countTowards (Achievements::marathon);

    countSetupAchievements();
}

void AchievementRules::lengthSet (int lastStep)
{
    // The last step index 63, that is 64 steps, is the first value that counts.
    if (lastStep > showingOffLastStep)
        countTowards (Achievements::showingOff);
}

void AchievementRules::stepAdded()
{
    countTowards (Achievements::repetitiveStrain);
}

void AchievementRules::sequenceRenamed (const juce::String& name)
{
    if (name == "BlinkyBlink")
        countTowards (Achievements::blinkyBlink);
}

void AchievementRules::stepCopied (int distance, bool multi)
{
    // Only copies of several steps count; distance 3 and distance 1 each lead to their own
    // achievement, any other distance to none.
    if (! multi)
        return;

    if (distance == 3)
        countTowards (Achievements::waltzingMathilda);
    else if (distance == 1)
        countTowards (Achievements::overAndOver);
}

void AchievementRules::sliceSwitched (bool on, bool fromBrowser)
{
    if (on && fromBrowser)
        countTowards (Achievements::ghostbuster);
}

void AchievementRules::sequenceSelected (int index)
{
    // Counts only for an index beyond the document's default last index.
    if (index > DataManager::defaultLastIndex)
        countTowards (Achievements::waitTheresMore);
}

void AchievementRules::sliceToggled (const Slice& slice, int litSlices, int allSlices)
{
    // Only an unbroken run of clicks on one slice counts.
    if (lastToggledSlice == slice.uniqueId)
        countTowards (Achievements::maybeYesMaybeNo);
    else
        resetCount (Achievements::maybeYesMaybeNo);

    if (hasPixelSide (slice))
        countTowards (Achievements::pixelHunter);

    // Stored after the comparison above, so the next toggle compares with this slice.
    lastToggledSlice = slice.uniqueId;

    // Counts when every slice is lit after the toggle, zero of zero included.
    if (litSlices == allSlices)
        countTowards (Achievements::inYourFace);

    countTowards (Achievements::puttingInTheWork);
    countSetupAchievements();
}

//==============================================================================
void AchievementRules::setupRead (const juce::Array<Screen>& screens, CompositionSize size)
{
    SetupFacts facts;
    facts.screens = screens.size();
    facts.size = size;

    for (const auto& screen : screens)
        facts.slices += screen.slices.size();

    // A minimalist setup is exactly one screen holding exactly one slice.
    facts.singleSlice = screens.size() == 1 && screens.getReference (0).slices.size() == 1;
    // Replaces any earlier facts, so only the last setup read is checked again after later
    // actions.
    setup = facts;
    countSetupAchievements();
}

void AchievementRules::countSetupAchievements()
{
    // These unlock at their first count, which only a window can show: they are counted again
    // at every later action until one was there to show them.
    if (! setup.has_value())
        return;

    if (setup->screens > manyScreens)
        countTowards (Achievements::screenJunkie);

    if (setup->slices > manySlices)
        countTowards (Achievements::sliceJunkie);

    if (setup->singleSlice)
        countTowards (Achievements::minimalist);

    // Both sides must pass their limit: 8192 x 4096 counts, while 8192 x 4095 does not.
    if (setup->size.width > largeComposition.width && setup->size.height > largeComposition.height)
        countTowards (Achievements::itsNotTheSizeOfTheBoat);
}

void AchievementRules::setupFollowed()
{
    countTowards (Achievements::tweaker);
}

//==============================================================================
void AchievementRules::sequencerButtonPressed (ProjectController::SequencerButton button)
{
    // Only an unbroken run of play presses counts.
    if (button == ProjectController::SequencerButton::play)
        countTowards (Achievements::theDorvan);
    else
        resetCount (Achievements::theDorvan);
}

void AchievementRules::loopWrapped()
{
    countTowards (Achievements::looper);
}

void AchievementRules::documentCreated()
{
    // Each new document moves both counters on together.
    countTowards (Achievements::doubleDigits);
    countTowards (Achievements::tripleDigits);
}

void AchievementRules::saveAsChosen()
{
    countTowards (Achievements::trustTheProcess);
}
