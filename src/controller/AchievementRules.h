#pragma once

#include "ProjectController.h"
#include "achievements/AchievementTracker.h"

#include <optional>

/** The conditions of the achievements: follows what the user does through the controller and
    counts towards each achievement whose condition holds, including the runs that a different
    action breaks.

    The time of its construction is the start of the session that "Marathon" measures.
*/
class AchievementRules : private ProjectController::ActivityListener
{
public:
    AchievementRules (ProjectController& controller, AchievementTracker& tracker, Environment& environment);
    ~AchievementRules() override;

private:
    void editDone() override;
    void lengthSet (int lastStep) override;
    void stepAdded() override;
    void sequenceRenamed (const juce::String& name) override;
    void stepCopied (int distance, bool multi) override;
    void sliceSwitched (bool on, bool fromBrowser) override;
    void sequenceSelected (int index) override;
    void sliceToggled (const Slice& slice, int litSlices, int allSlices) override;
    void setupRead (const juce::Array<Screen>& screens, CompositionSize size) override;
    void setupFollowed() override;
    void sequencerButtonPressed (ProjectController::SequencerButton button) override;
    void loopWrapped() override;
    void documentCreated() override;
    void saveAsChosen() override;

    void countTowards (const Achievement& achievementTemplate);
    void resetCount (const Achievement& achievementTemplate);
    void countSetupAchievements();

    /** What the setup achievements look at in the setup read last. */
    struct SetupFacts
    {
        int screens = 0, slices = 0;
        bool singleSlice = false;
        CompositionSize size;
    };

    ProjectController& controller;
    AchievementTracker& tracker;
    Environment& environment;
    const juce::int64 startTime;
    std::optional<juce::int64> lastToggledSlice;
    std::optional<SetupFacts> setup;

    JUCE_DECLARE_NON_COPYABLE (AchievementRules)
};
