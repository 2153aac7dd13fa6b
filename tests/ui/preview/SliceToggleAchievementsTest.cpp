/*
 * Checks which slice clicks and drags count toward achievements. A PreviewScene holds one screen
 * with two side-by-side rectangles, and counts are read back from the project's achievement
 * records. The fixture marks the window active on construction. counted accepts either a positive
 * count or the triggered flag. The pixel-hunter test skips the scene and calls
 * ProjectController::noteSliceToggled directly on a fresh TestProject per case, to check how slice
 * size and mask decide the result.
 */
#include "PreviewScene.h"
#include "support/TestProject.h"

#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    using Point = juce::Point<float>;
    using namespace SceneSlices;

    // A spans x 100 to 300 and B spans 350 to 550, both with y from 100 to 300, so each point lies
    // inside one slice only.
    const Point inA { 150, 200 }, inB { 400, 200 };

    class SliceToggleAchievementsTest : public testing::Test
    {
    protected:
        SliceToggleAchievementsTest() { scene.project.environment.windowActive = true; }

        int countOf (const Achievement& achievement) { return scene.project.achievements.get (achievement).count; }

        bool counted (const Achievement& achievement)
        {
            const auto& record = scene.project.achievements.get (achievement);
            // Some achievements may be marked triggered without a count, so both fields are
            // checked.
            return record.count > 0 || record.triggered;
        }

        PreviewScene scene { { screen (
            1, { rectangle (1, "A", { 100, 100, 200, 200 }), rectangle (2, "B", { 350, 100, 200, 200 }) }) } };
    };
}

TEST_F (SliceToggleAchievementsTest, everyClickOrDragCountsOnceAndLassosNotAtAll)
{
    scene.click (inA);
    // The click counts once, and so does the drag, even though it crosses both slices twice.
    scene.gesture ({ inA, inB, inA + Point (0, 50), inB + Point (0, 50) });
    EXPECT_EQ (countOf (Achievements::puttingInTheWork), 2);

    // This drag starts outside both slices, which makes it a lasso.
    scene.gesture ({ { 50, 50 }, { 600, 400 } });
    EXPECT_EQ (countOf (Achievements::puttingInTheWork), 2);
}

TEST_F (SliceToggleAchievementsTest, onlyAnUnbrokenRunOfClicksOnOneSliceCounts)
{
    for (int i = 0; i < 4; ++i)
        scene.click (inA);

    // Four clicks on the same slice give three.
    EXPECT_EQ (countOf (Achievements::maybeYesMaybeNo), 3) << "the first click only starts the run";

    scene.gesture ({ { 50, 50 }, { 600, 400 } });
    scene.click (inA);
    EXPECT_EQ (countOf (Achievements::maybeYesMaybeNo), 4) << "a lasso does not break the run";

    scene.click (inB);
    // A click on another slice clears the count to zero instead of leaving it at its last value.
    EXPECT_EQ (countOf (Achievements::maybeYesMaybeNo), 0);
}

TEST_F (SliceToggleAchievementsTest, switchingOnTheLastSliceOfTheSetupCounts)
{
    scene.click (inA);
    EXPECT_FALSE (counted (Achievements::inYourFace));

    scene.click (inB);
    // After both clicks, A and B, the two slices of the screen, are both on.
    EXPECT_TRUE (counted (Achievements::inYourFace));
}

TEST (PixelHunterTest, aClickOnASliceWithASideOfOnePixelCounts)
{
    struct Case
    {
        const char* name;
        Slice slice;
        bool counts;
    };

    auto masked = rectangle (1, "masked", { 0, 0, 100, 100 });
    masked.mask = toPoints ({ { 0, 0 }, { 1, 0 }, { 1, 50 }, { 0, 50 } });

    // A side under 2 px counts, as 1.9 shows; 0 px and a triangle with 1 px legs do not. The
    // masked slice spans 100 by 100, but its 1 px wide mask makes it count.
    const Case cases[] = {
        { "1 px wide", rectangle (1, "", { 0, 0, 1, 50 }), true },
        { "1.9 px high", rectangle (1, "", { 0, 0, 50, 1.9f }), true },
        { "2 px wide", rectangle (1, "", { 0, 0, 2, 50 }), false },
        { "0 px wide and 50 high", rectangle (1, "", { 0, 0, 0, 50 }), false },
        { "a 1 px triangle", polygon (1, "", { { 0, 0 }, { 1, 0 }, { 0, 1 } }), false },
        { "the mask decides", masked, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new home and project per case keep each case's achievement records separate.
        TemporaryHome home;
        TestProject project;
        project.environment.windowActive = true;
        ProjectController& controller = project.controller;

        controller.noteSliceToggled (c.slice);
        const auto& record = project.achievements.get (Achievements::pixelHunter);
        EXPECT_EQ (record.count > 0 || record.triggered, c.counts);
    }
}
