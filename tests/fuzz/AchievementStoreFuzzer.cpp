#include "achievements/AchievementTracker.h"

#include "FuzzEnvironment.h"
#include "FuzzInput.h"

#include <cstdint>

// Loads whatever libFuzzer makes as the achievement store, counts an event of every
// achievement, and checks that the store then reads back with the counts kept.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzEnvironment environment;
    const auto store = environment.getUserFolders().applicationData.getChildFile ("Torvek/achievements.xml");
    store.getParentDirectory().createDirectory();
    writeInput (store, data, size);

    juce::Array<int> counts;

    {
        AchievementTracker tracker (environment);

        for (const auto* achievement : Achievements::getAll())
        {
            auto& record = tracker.get (*achievement);
            tracker.progress (record);
            counts.add (record.perSession ? 0 : record.count);
        }
    }

    AchievementTracker reloaded (environment);

    for (int i = 0; i < counts.size(); ++i)
        if (const auto& record = reloaded.get (*Achievements::getAll()[i]);
            ! record.perSession && record.count != counts[i])
            std::abort();

    return 0;
}
