/*
 * Tests how ProjectController decodes the screens node into a cached list once output setup is
 * linked. The list is reused between reads and decoded again after any change below the screens
 * node, whoever made it. Enable switches made through the controller patch the cached list in
 * place instead. Reading the setup counts no achievement, while linking it counts minimalist.
 */
#include "controller/ProjectController.h"

#include "setup/HostFiles.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

TEST (LinkedSetupTest, theScreensAreDecodedOnceAndAgainAfterEveryChangeOfThem)
{
    // Preferences are written before the project is made, giving screen 1 with slices 11 and 12
    // for linkOutputSetup to read.
    HostFiles::writePreferences (7, HostFiles::setup ({ { 1, { 11, 12 } } }));
    TestProject project;
    auto& controller = project.controller;
    controller.linkOutputSetup();

    // Comparing addresses shows whether the list was decoded again or the cached one returned.
    const auto* decoded = &controller.getScreens();
    EXPECT_EQ (&controller.getScreens(), decoded) << "read twice, decoded once";
    ASSERT_EQ (controller.getSliceCount(), 2);

    // Any change below the screens node shows at the next read, whoever made it.
    auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
    // Changed directly on the tree, not through the controller, yet it must show at the next read.
    screens.getChild (0).getChild (1).setProperty (IDs::name, "Renamed", nullptr);
    EXPECT_EQ (controller.getScreens()[0].slices[1].name, "Renamed");

    screens.getChild (0).removeChild (0, nullptr);
    EXPECT_EQ (controller.getSliceCount(), 1);

    // Changes elsewhere in the document leave the decoded screens alone.
    decoded = &controller.getScreens();
    controller.setCurrentStepSlices ({ 12 });
    controller.renameSequence ("Intro");
    EXPECT_EQ (&controller.getScreens(), decoded);
}

TEST (LinkedSetupTest, switchingScreensAndSlicesUpdatesTheDecodedScreensInPlace)
{
    HostFiles::writePreferences (7, HostFiles::setup ({ { 1, { 11, 12 } }, { 2, { 11 } } }));
    TestProject project;
    auto& controller = project.controller;
    controller.linkOutputSetup();
    const auto* decoded = &controller.getScreens();

    // Slice 11 is switched off through the controller in both screens, and screen 2 is switched
    // off too. The cached list is patched in place, not decoded again.
    controller.setSliceEnabled (11, false, true);
    controller.setScreenEnabled (2, false);

    ASSERT_EQ (&controller.getScreens(), decoded) << "not decoded again";
    EXPECT_FALSE (controller.getScreens()[0].slices[0].enabled);
    EXPECT_TRUE (controller.getScreens()[0].slices[1].enabled);
    EXPECT_FALSE (controller.getScreens()[1].slices[0].enabled) << "every slice of the id";
    EXPECT_TRUE (controller.getScreens()[0].enabled);
    EXPECT_FALSE (controller.getScreens()[1].enabled);

    // The flag as the document reads it, whatever was written.
    controller.getDataManager()
        .getOrCreateChild (IDs::screens)
        .getChild (0)
        .getChild (1)
        .setProperty (IDs::enabled, "0", nullptr);
    // The text "0" is read as false, so the flag follows what the document holds, not the type
    // that was written.
    EXPECT_FALSE (controller.getScreens()[0].slices[1].enabled);
}

TEST (LinkedSetupTest, readingTheSetupCountsNothingLinkingItDoes)
{
    TestProject project;
    project.environment.windowActive = true;
    auto& controller = project.controller;

    // One screen with a single default slice, appended straight to the screens node.
    Screen screen;
    screen.uniqueId = 1;
    screen.slices.resize (1);
    controller.getDataManager().getOrCreateChild (IDs::screens).appendChild (screen.toValueTree(), nullptr);

    // Reads the setup three times in three ways; none of these reads may count the achievement.
    for (int i = 0; i < 3; ++i)
    {
        controller.getScreens();
        controller.getCompositionSize();
        controller.getEnabledSlices();
    }

    EXPECT_FALSE (project.counted (Achievements::minimalist));

    // Linking the setup is what counts minimalist.
    controller.linkOutputSetup();
    EXPECT_TRUE (project.counted (Achievements::minimalist));
}
