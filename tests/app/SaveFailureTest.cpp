/*
 * Simulates disk failures through the scripted environment's free-byte limit and read-only
 * folders. It then drives the automatic save by calling the data manager's timer callback and
 * waiting for its writes. The fixture saves once first, so savedText is the baseline that a failed
 * save must leave untouched. The tests check the save warning bar's text, the retry interval, the
 * quit and New prompts, and that the achievement store stays quiet.
 */
#include "ContentScene.h"

#include "support/JucePrinters.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    struct SaveFailureTest : public ::testing::Test
    {
        SaveFailureTest()
        {
            // Makes one change and saves it, so there is a file on disk to compare against.
            controller.renameSequence ("Saved");
            data.timerCallback();
            data.waitForWrites();
            savedText = data.getDocumentFile().loadFileAsString();
        }

        /** The automatic save, or its next try. */
        void save()
        {
            data.timerCallback();
            data.waitForWrites();
        }

        juce::String fileText() const { return data.getDocumentFile().loadFileAsString(); }

        // Declared first, because the references below point into the scene and are initialised in
        // declaration order.
        ContentScene scene;
        ProjectController& controller = scene.controller;
        DataManager& data = controller.getDataManager();
        ScriptedEnvironment& environment = scene.project.environment;
        SaveWarningBar& bar = scene.content.getSaveWarning();
        juce::String savedText;
    };
}

TEST_F (SaveFailureTest, aFullDiskLeavesTheDocumentAsItWasShowsWhyAndTheNextTrySucceedsOnceThereIsRoom)
{
    const auto documentSize = (juce::int64) savedText.getNumBytesAsUTF8();

    // Every amount of free space is below what the document needs. For a 2000-byte document the
    // tries are at 0, 7 and 1000 bytes. Each round fails, then succeeds once the limit is lifted,
    // and the baseline moves on to the new text.
    for (const auto free : { (juce::int64) 0, (juce::int64) 7, documentSize / 2 })
    {
        SCOPED_TRACE (free);
        environment.disk.setFreeBytes (free);
        controller.renameSequence ("Unsaved " + juce::String (free));
        save();

        EXPECT_EQ (fileText(), savedText) << "byte for byte";
        EXPECT_TRUE (data.hasUnsavedChanges());
        ASSERT_TRUE (bar.isVisible());
        EXPECT_TRUE (bar.getText().contains (data.getDocumentFile().getFileName()));
        EXPECT_TRUE (bar.getText().contains ("No space left on device"));
        EXPECT_TRUE (data.isTimerRunning()) << "it keeps trying";

        // std::nullopt removes the free-space limit.
        environment.disk.setFreeBytes (std::nullopt);
        save();

        EXPECT_TRUE (fileText().contains ("Unsaved " + juce::String (free)));
        EXPECT_FALSE (data.hasUnsavedChanges());
        EXPECT_FALSE (bar.isVisible());
        savedText = fileText();
    }
}

TEST_F (SaveFailureTest, triesAgainAfterGrowingPausesWhileTheUserGoesOnEditing)
{
    environment.disk.setFreeBytes (0);
    controller.renameSequence ("Unsaved");

    std::vector<int> pauses;

    // Each failed try doubles the pause from 2000 ms up to a cap of 30000 ms. The edit after each
    // try does not reset the pause.
    for (int i = 0; i < 7; ++i)
    {
        save();
        controller.setCurrentStepSlices ({ i }); // an edit between tries does not hurry the next one
        pauses.push_back (data.getTimerInterval());
    }

    EXPECT_EQ (pauses, (std::vector<int> { 2000, 4000, 8000, 16000, 30000, 30000, 30000 }));

    environment.disk.setFreeBytes (std::nullopt);
    // After a successful save, the next edit schedules the save at the usual 1000 ms again.
    save();
    controller.setCurrentStepSlices ({ 42 });
    EXPECT_EQ (data.getTimerInterval(), 1000) << "back to the usual second";
}

TEST_F (SaveFailureTest, aReadOnlyFolderIsReportedAndSaveAsIsTheWayOut)
{
    const auto folder = data.getDocumentFile().getParentDirectory();
    environment.disk.setReadOnly (folder, true);
    controller.renameSequence ("Unsaved");
    save();

    ASSERT_TRUE (bar.isVisible());
    EXPECT_TRUE (bar.getText().contains ("Read-only file system"));
    EXPECT_EQ (fileText(), savedText);

    const auto elsewhere = scene.project.environment.folders.desktop.getChildFile ("Rescued.xml");
    elsewhere.getParentDirectory().createDirectory();
    environment.chosenFiles.push_back (elsewhere);
    bar.getSaveAsButton().triggerClick();
    // Runs the message loop briefly so the click's Save As can finish before the next automatic
    // save writes to the new file.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    save();

    EXPECT_EQ (data.getDocumentFile(), elsewhere);
    EXPECT_TRUE (elsewhere.loadFileAsString().contains ("Unsaved"));
    EXPECT_FALSE (bar.isVisible());
}

TEST_F (SaveFailureTest, preferencesThatCannotBeWrittenAreReportedToo)
{
    const auto preferences = data.getPreferences().getFile();
    environment.disk.setReadOnly (preferences.getParentDirectory(), true);
    controller.renameSequence ("Changed");
    save();

    // Only the preferences fail here, so the document counts as saved while the bar names the
    // preferences file.
    EXPECT_FALSE (data.hasUnsavedChanges()) << "the document itself was saved";
    ASSERT_TRUE (bar.isVisible());
    EXPECT_TRUE (bar.getText().contains (preferences.getFileName()));

    environment.disk.setReadOnly (preferences.getParentDirectory(), false);
    save();
    EXPECT_FALSE (bar.isVisible());
}

TEST_F (SaveFailureTest, quittingWithUnsavedChangesAsksAndDoesWhatTheUserChose)
{
    const auto folder = data.getDocumentFile().getParentDirectory();
    environment.disk.setReadOnly (folder, true);
    controller.renameSequence ("Unsaved");

    // Each answer is an index into the question's buttons: 0 is Save As..., 1 Quit Anyway, 2
    // Cancel.
    environment.answers = { 2 };
    EXPECT_FALSE (controller.confirmQuit()) << "cancelled";
    ASSERT_EQ (environment.questions.size(), 1u);
    EXPECT_EQ (environment.questions[0].title, "Unsaved changes");
    EXPECT_TRUE (environment.questions[0].message.contains ("Read-only file system"));
    EXPECT_EQ (environment.questions[0].buttons, juce::StringArray ({ "Save As...", "Quit Anyway", "Cancel" }));

    environment.answers = { 1 };
    EXPECT_TRUE (controller.confirmQuit()) << "quit anyway";

    const auto elsewhere = environment.folders.desktop.getChildFile ("Rescued.xml");
    elsewhere.getParentDirectory().createDirectory();
    environment.answers = { 0 };
    environment.chosenFiles = { elsewhere };
    // Save As writes the unsaved text to the chosen file. The quit that follows then has nothing
    // left to ask about.
    EXPECT_TRUE (controller.confirmQuit()) << "saved elsewhere";
    EXPECT_TRUE (elsewhere.loadFileAsString().contains ("Unsaved"));

    environment.questions.clear();
    EXPECT_TRUE (controller.confirmQuit());
    EXPECT_TRUE (environment.questions.empty()) << "nothing unsaved: no question";
}

TEST_F (SaveFailureTest, newAsksBeforeItDropsChangesThatCannotBeSaved)
{
    environment.disk.setFreeBytes (0);
    controller.renameSequence ("Unsaved");

    // With the disk full, New asks first. Cancel keeps the document and never shows the busy
    // state.
    environment.answers = { 2 };
    controller.newDocument();
    EXPECT_EQ (controller.getSequenceName(), "Unsaved") << "cancelled: the document stays";
    EXPECT_EQ (environment.questions.back().buttons, juce::StringArray ({ "Save As...", "Discard Changes", "Cancel" }));
    EXPECT_EQ (environment.timesShownBusy, 0);

    environment.disk.setFreeBytes (std::nullopt);
    // Discard Changes replaces the document and shows the busy state exactly once.
    environment.answers = { 1 };
    controller.newDocument();
    EXPECT_EQ (controller.getSequenceName(), "Sequence 1");
    EXPECT_EQ (environment.timesShownBusy, 1) << "busy while the old document goes";
}

TEST_F (SaveFailureTest, theAchievementStoreKeepsItsContentsOnAFullDisk)
{
    const auto store = scene.project.achievements.getStoreFile();
    scene.project.achievements.progress (scene.project.achievements.get (Achievements::looper));
    const auto before = store.loadFileAsString();
    ASSERT_TRUE (before.contains ("achievement"));

    // A store write that fails on a full disk must leave the earlier store file as it was and show
    // no warning bar.
    environment.disk.setFreeBytes (0);
    scene.project.achievements.progress (scene.project.achievements.get (Achievements::looper));

    EXPECT_EQ (store.loadFileAsString(), before);
    EXPECT_FALSE (bar.isVisible()) << "the store may fail quietly";
}
