/*
 * Tests the watcher that polls the modification times of a preset file and of the host preferences
 * file, and calls onChange at most once per tick when any watched file's time has moved forward.
 * The fixture sets both files' times to 0 before calling watch, so that time is the known
 * baseline. tick() clears the counter and runs one timer callback directly, which lets each test
 * count the changes seen in exactly one poll.
 */
#include "setup/OutputSetupWatcher.h"

#include "HostFiles.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    juce::StringArray pathsOf (const juce::Array<juce::File>& files)
    {
        juce::StringArray paths;

        for (const auto& file : files)
            paths.add (file.getFullPathName());

        return paths;
    }

    struct OutputSetupWatcherTest : public ::testing::Test
    {
        OutputSetupWatcherTest()
        {
            // Both times are fixed before watch() so the watcher records 0 as the starting time,
            // and the later setTime calls to 5 or 9 are newer.
            HostFiles::setTime (preset, 0);
            HostFiles::setTime (preferences, 0);
            // onChange is assigned before watch() so no notification is missed.
            watcher.onChange = [this] { ++changes; };
            watcher.watch (preset);
        }

        // Ticks of the timer are called directly rather than waited for.
        int tick()
        {
            changes = 0;
            watcher.timerCallback();
            return changes;
        }

        juce::File preset = HostFiles::writePreset (7, "Stage", "<XmlState/>");
        juce::File preferences = HostFiles::writePreferencesNaming (7, "Stage");
        OutputSetupWatcher watcher;
        int changes = 0;
    };
}

TEST_F (OutputSetupWatcherTest, watchesThePresetAndTheHostPreferencesOnceASecond)
{
    // Watching a preset also watches the preferences, listed first.
    EXPECT_EQ (pathsOf (watcher.getWatchedFiles()),
               juce::StringArray (preferences.getFullPathName(), preset.getFullPathName()));
    EXPECT_TRUE (watcher.isTimerRunning());
    EXPECT_EQ (watcher.getTimerInterval(), 1000);
}

TEST_F (OutputSetupWatcherTest, reportsOneChangeOnceHoweverManyTicksFollow)
{
    EXPECT_EQ (tick(), 0);

    HostFiles::setTime (preset, 5);
    EXPECT_EQ (tick(), 1);
    // The new time is remembered, so the same time on the next tick is no change.
    EXPECT_EQ (tick(), 0);

    HostFiles::setTime (preferences, 5);
    EXPECT_EQ (tick(), 1) << "the preferences name the preset in use";

    HostFiles::setTime (preset, 9);
    HostFiles::setTime (preferences, 9);
    EXPECT_EQ (tick(), 1) << "both files in one tick";

    HostFiles::setTime (preset, 7);
    // 7 is older than the 9 already seen, so the moved-back time is not reported.
    EXPECT_EQ (tick(), 0) << "an older time is no change";
}

TEST_F (OutputSetupWatcherTest, aFileThatAppearsCountsAndOneThatDisappearsDoesNot)
{
    preset.deleteFile();
    // A vanished file does not count as a change.
    EXPECT_EQ (tick(), 0);

    HostFiles::write (preset, "<XmlState/>");
    EXPECT_EQ (tick(), 1);
}

TEST_F (OutputSetupWatcherTest, watchingAnotherFileForgetsTheFormerOnes)
{
    const auto stageShow = HostFiles::writeStageShow (1);
    HostFiles::setTime (stageShow, 0);
    watcher.watch (stageShow);

    HostFiles::setTime (preset, 5);
    HostFiles::setTime (preferences, 5);
    // After watch(stageShow), neither the preset nor the preferences are watched, so changing
    // their times gives no call.
    EXPECT_EQ (tick(), 0);

    HostFiles::setTime (stageShow, 5);
    EXPECT_EQ (tick(), 1);
}

TEST_F (OutputSetupWatcherTest, anEmptyLinkIsWatchedAndNeverChanges)
{
    watcher.watch ({});

    // An empty file is still kept as one entry with an empty path.
    EXPECT_EQ (pathsOf (watcher.getWatchedFiles()), juce::StringArray ({ "" }));
    EXPECT_TRUE (watcher.isTimerRunning());
    EXPECT_EQ (tick(), 0);
}
