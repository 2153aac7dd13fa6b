/*
 * Checks that setSliceEnabled and setScreenEnabled switch enabled flags by id across all screens.
 * It also checks that views hear of each switch only through slicesEnabledChanged, that no undo
 * step is recorded, and that a save is scheduled.
 */
#include "controller/ProjectController.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

namespace
{
    // Counts enabled notices apart from every other listener hook, so the test can prove no other
    // hook fires.
    struct HookCounter : public ProjectController::Listener
    {
        void stepChanged() override { ++others; }
        void gridChanged() override { ++others; }
        void setupChanged() override { ++others; }
        void slicesEnabledChanged() override { ++enabledChanges; }

        int enabledChanges = 0, others = 0;
    };

    /** Two screens that both hold a slice 7, as read back from a file: every value is text. */
    juce::ValueTree makeScreens()
    {
        return juce::ValueTree::fromXml (R"(<screens>
              <screen uniqueId="1" enabled="1"><slice uniqueId="7" enabled="1"/><slice uniqueId="8" enabled="1"/></screen>
              <screen uniqueId="2" enabled="1"><slice uniqueId="7" enabled="1"/></screen>
            </screens>)");
    }

    // One group per screen, the screen's flag, a colon, then one digit per slice, with groups
    // split by spaces; for example "1:01 1:0". trim drops the trailing space.
    juce::String enabledFlags (const juce::ValueTree& screens)
    {
        juce::String flags;

        for (const auto& screen : screens)
        {
            flags << ((bool) screen[IDs::enabled] ? "1:" : "0:");

            for (const auto& slice : screen)
                flags << ((bool) slice[IDs::enabled] ? "1" : "0");

            flags << " ";
        }

        return flags.trim();
    }
}

TEST (EnabledFlagsTest, slicesAndScreensAreSwitchedByIdWithoutUndoAndViewsAreTold)
{
    TestProject project;
    ProjectController& controller = project.controller;
    HookCounter view;
    controller.addListener (&view);
    auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
    screens.copyPropertiesAndChildrenFrom (makeScreens(), nullptr);
    // Stops the save scheduled while the screens were set up, so the final timer check proves the
    // switches scheduled one themselves.
    controller.getDataManager().stopTimer();

    // Slice 7 sits in both screens, so both copies go off: the first screen reads 01 and the
    // second reads 0.
    controller.setSliceEnabled (7, false, false);
    EXPECT_EQ (enabledFlags (screens), "1:01 1:0");

    controller.setScreenEnabled (2, false);
    EXPECT_EQ (enabledFlags (screens), "1:01 0:0");

    controller.setSliceEnabled (99, true, true); // no such slice: only the notice
    EXPECT_EQ (enabledFlags (screens), "1:01 0:0");

    // Three calls give three notices, including the one for the id that matches no slice.
    EXPECT_EQ (view.enabledChanges, 3);
    EXPECT_EQ (view.others, 0);
    EXPECT_FALSE (controller.getUndoManager().canUndo());
    EXPECT_TRUE (controller.getDataManager().isTimerRunning());
}
