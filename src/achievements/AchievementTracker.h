#pragma once

#include "Achievements.h"
#include "core/Environment.h"

/** Counts the events of the achievements, announces each one that unlocks, and keeps their
    state in a small store file in the user's application data.

    Reporting code calls progress (get (template)). An achievement unlocks at the event after
    its threshold, and only while a window is active to show its banner in; from then on it is
    triggered for good, also in later runs. Counts of per-session achievements start at 0 in
    every run.
*/
class AchievementTracker
{
public:
    /** Reads the store file from the user's application data; unlocks are announced through the
        environment. */
    explicit AchievementTracker (Environment& environment);

    /** The live record of the template's achievement, added on its first use in this run. */
    Achievement& get (const Achievement& achievementTemplate);

    /** Counts one event of the live record, which unlocks it past its threshold. */
    void progress (Achievement& achievement);

    /** The store file in the user's application data, created empty when missing. */
    juce::File getStoreFile() const;

private:
    void load();
    void save (const Achievement& achievement);

    Environment& environment;
    juce::OwnedArray<Achievement> achievements;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AchievementTracker)
};
