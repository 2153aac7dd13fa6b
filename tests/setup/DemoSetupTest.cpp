/*
 * Writes the demo setup into the version 7 host's preferences, starts a project, links the output
 * setup and checks the screens, slice counts and composition size it gives.
 */
#include "HostFiles.h"
#include "support/TestProject.h"

#include "controller/ProjectController.h"

#include <gtest/gtest.h>

// run.sh starts the program in a home whose version 7 host folder holds the demo setup.
TEST (DemoSetupTest, showsEveryKindOfSliceAtOnce)
{
    HostFiles::writePreferences (7, juce::File (TORVEK_DEMO_SETUP).loadFileAsString());

    TestProject project;

    ProjectController& controller = project.controller;
    controller.linkOutputSetup();
    const auto screens = controller.getScreens();

    ASSERT_EQ (screens.size(), 2);
    EXPECT_TRUE (screens[0].enabled);
    EXPECT_FALSE (screens[1].enabled) << "hidden in the host";
    EXPECT_EQ (controller.getSliceCount(), 30);
    EXPECT_EQ (controller.getEnabledSlices().size(), screens[0].slices.size() - 1) << "one slice disabled";
    EXPECT_EQ (controller.getCompositionSize(), (CompositionSize { 1920, 1080 }));

    int polygons = 0, rotated = 0;

    for (const auto& slice : screens[0].slices)
    {
        // A non-empty mask marks a polygon slice and a nonzero input orientation a rotated one;
        // the demo holds exactly one of each.
        polygons += slice.mask.isEmpty() ? 0 : 1;
        rotated += slice.inputOrientation != 0.0f ? 1 : 0;
    }

    EXPECT_EQ (polygons, 1);
    EXPECT_EQ (rotated, 1);
}
