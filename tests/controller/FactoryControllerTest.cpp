/*
 * Tests the factory side of ProjectController. The factory sorts the enabled slices of enabled
 * screens into a grid of borders, and from that grid and a pattern it builds the steps of the
 * current sequence. The fixture adds screens with ids counted from 1 and reads back every step up
 * to the last step index. Recorder logs step and grid notices in order, so each test can check
 * which notices fired and in what order.
 */
#include "controller/ProjectController.h"
#include "support/TestProject.h"

#include "factory/IdLists.h"
#include "factory/SliceLayouts.h"
#include "setup/Screen.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

using namespace SliceLayouts;

namespace
{
    // Logs only the step and grid hooks, in the order they arrive.
    struct Recorder : public ProjectController::Listener
    {
        void stepChanged() override { log.add ("step"); }
        void gridChanged() override { log.add ("grid"); }

        juce::StringArray log;
    };

    struct FactoryControllerTest : public ::testing::Test
    {
        FactoryControllerTest() { controller.addListener (&view); }

        // Screen ids follow the number of screens already present, so the first screen is 1 and
        // the next is 2.
        void addScreen (const juce::Array<Slice>& slices, bool enabled = true)
        {
            auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);

            Screen screen;
            screen.uniqueId = screens.getNumChildren() + 1;
            screen.enabled = enabled;
            screen.slices = slices;
            screens.appendChild (screen.toValueTree(), nullptr);
        }

        /** Every step of the current sequence. */
        IdLists steps()
        {
            // Runs from step 0 to the last step index inclusive.
            juce::Array<SliceIds> all;

            for (int i = 0; i <= controller.getLastStepIndex(); ++i)
                all.add (controller.getStepSlices (controller.getCurrentSequence(), i));

            return toIdLists (all);
        }

        // Can be an invalid tree when the current sequence has no node yet.
        juce::ValueTree sequenceNode()
        {
            return controller.getDataManager().getSequence (controller.getCurrentSequence());
        }

        TestProject project;

        ProjectController& controller = project.controller;
        Recorder view;
    };

    using Borders = juce::Array<int>;

    // A default pattern with only its grain set.
    Pattern patternWithGrain (int grain)
    {
        Pattern pattern;
        pattern.grain = grain;
        return pattern;
    }
}

TEST_F (FactoryControllerTest, openingTheFactoryOnASequenceWithoutANodeGeneratesItsStepsAtOnce)
{
    addScreen (threeByTwo());

    controller.getFactory().setFactoryShown (true);

    // threeByTwo gives six slices. The default borders below make three columns and two rows, one
    // cell for each slice, so each slice becomes its own step.
    EXPECT_EQ (steps(), IdLists ({ { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 } }));
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid" }));

    // The node came into being with the steps, too late to keep this first grid and pattern.
    EXPECT_FALSE (sequenceNode().getChildWithName (IDs::grid).isValid());
    EXPECT_FALSE (sequenceNode().getChildWithName (IDs::Pattern).isValid());

    // Four x borders bound three columns and three y borders bound two rows.
    const auto borders = controller.getFactory().getFactoryGrid();
    EXPECT_EQ (borders.x, Borders ({ 50, 150, 250, 350 }));
    EXPECT_EQ (borders.y, Borders ({ 50, 150, 250 }));
}

TEST_F (FactoryControllerTest, applyingAPatternKeepsOneGridAndOnePatternWithTheSequence)
{
    addScreen (threeByTwo());
    controller.getFactory().setFactoryShown (true);

    for (auto grain : { Pattern::row, Pattern::column })
    {
        controller.getFactory().applyPattern (patternWithGrain (grain));

        EXPECT_EQ (controller.getFactory().getPattern(), patternWithGrain (grain));
        // Applying a pattern twice still leaves one grid and one pattern node. The grid node's 7
        // children are its 4 x borders and 3 y borders.
        EXPECT_EQ (sequenceNode().getNumChildren(), 3) << "steps, grid and pattern";
        EXPECT_EQ (sequenceNode().getChildWithName (IDs::grid).getNumChildren(), 7);
    }

    // With column grain applied last, each column's two slices form one step: {1, 4}, {2, 5} and
    // {3, 6}.
    EXPECT_EQ (steps(), IdLists ({ { 1, 4 }, { 2, 5 }, { 3, 6 } }));
}

TEST_F (FactoryControllerTest, aPatternThatGivesNoStepsLeavesTheSequenceAsItWas)
{
    controller.setCurrentStepSlices ({ 9 });
    controller.setLastStep (3);
    controller.getFactory().setFactoryShown (true); // without any slices

    // With no slices the grid falls back to the borders 0 and 32 on each axis.
    EXPECT_EQ (controller.getFactory().getFactoryGrid().x, Borders ({ 0, 32 }));
    EXPECT_EQ (controller.getFactory().getFactoryGrid().y, Borders ({ 0, 32 }));

    // Slices that appear later are not looked at until the grid is sorted again.
    addScreen (threeByTwo());
    // Clears the log so that only the notices from the calls below are seen.
    view.log.clear();
    controller.getFactory().applyPattern (Pattern());

    // The stored pattern gets grain 7 and the grid is sorted again. That pattern gives no steps,
    // so the four existing steps stay and only a grid notice fires.
    sequenceNode()
        .getChildWithName (IDs::Pattern)
        .copyPropertiesAndChildrenFrom (patternWithGrain (7).toValueTree(), nullptr);
    controller.getFactory().setFactoryGrid ({}, {});

    EXPECT_EQ (steps(), IdLists ({ { 9 }, {}, {}, {} }));
    EXPECT_EQ (view.log, juce::StringArray ({ "grid" }));
}

TEST_F (FactoryControllerTest, aPatternLongerThanASequenceMayBeIsStoredInFullAndSaved)
{
    // 1030 slices in a row give 1030 steps. The last step, index 1029, holds slice 1030.
    addScreen (row (1030));

    controller.getFactory().setFactoryShown (true);

    EXPECT_EQ (controller.getLastStepIndex(), 1029);
    EXPECT_EQ (controller.getStepSlices (0, 1029), SliceIds ({ 1030 }));
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid" }));
    EXPECT_TRUE (controller.getDataManager().isTimerRunning()) << "the automatic save is pending";
}

TEST_F (FactoryControllerTest, aSequenceWithStepsLoadsItsStoredBordersAsTheyStand)
{
    addScreen (threeByTwo());
    controller.setCurrentStepSlices ({ 42 });
    FactoryGrid stored;
    stored.xBorders = { 350, 50, 200 };
    stored.yBorders = { 50, 250 };
    // Stored borders are deliberately out of order; opening the factory must return them exactly
    // as stored.
    sequenceNode().appendChild (stored.toValueTree(), nullptr);
    view.log.clear();

    controller.getFactory().setFactoryShown (true);

    // The sequence already has steps, so opening the factory keeps step 0 as slice 42 and sends
    // only a grid notice.
    EXPECT_EQ (steps().front(), std::vector<juce::int64> { 42 });
    EXPECT_EQ (view.log, juce::StringArray ({ "grid" }));
    EXPECT_EQ (controller.getFactory().getFactoryGrid().x, Borders ({ 350, 50, 200 }));

    controller.getFactory().setFactoryGrid ({ 50, 200, 350 }, { 50, 250 });

    // Slice 2 sits on the border at 200 and so belongs to the first column.
    EXPECT_EQ (steps(), IdLists ({ { 1, 2, 4, 5 }, { 3, 6 } }));
    EXPECT_EQ (controller.getFactory().getFactoryGrid().x, Borders ({ 50, 200, 350 }));
    // Setting the borders rebuilds the steps, adding a step notice followed by a grid notice.
    EXPECT_EQ (view.log, juce::StringArray ({ "grid", "step", "grid" }));

    // Empty borders make the factory work out the borders from the slices again, giving the
    // default 50, 150, 250, 350 and six steps.
    controller.getFactory().setFactoryGrid ({}, {});

    EXPECT_EQ (controller.getFactory().getFactoryGrid().x, Borders ({ 50, 150, 250, 350 }));
    EXPECT_EQ (steps().size(), 6u);
}

TEST_F (FactoryControllerTest, onlyEnabledSlicesOfEnabledScreensAreSortedIntoTheGrid)
{
    auto slices = row (3);
    // Slice 2 is disabled and the second screen is disabled as a whole, so only slices 1 and 3 are
    // sorted into the grid.
    slices.getReference (1).enabled = false;
    addScreen (slices);
    addScreen ({ rectangle (7, 400, 100) }, false);

    controller.getFactory().setFactoryShown (true);

    EXPECT_EQ (steps(), IdLists ({ { 1 }, { 3 } }));
}

TEST_F (FactoryControllerTest, anotherSequenceGetsItsStepsOnlyWhileTheFactoryIsShown)
{
    addScreen (threeByTwo());

    // With the factory hidden, selecting a sequence still notifies the views but creates no node
    // for it.
    controller.selectSequence (1);

    EXPECT_EQ (view.log.joinIntoString (" "), "step grid");
    EXPECT_FALSE (sequenceNode().isValid());

    controller.getFactory().setFactoryShown (true);
    controller.getFactory().setFactoryGrid ({ 50, 200, 350 }, { 50, 250 });
    controller.getFactory().applyPattern (patternWithGrain (Pattern::row));

    // A sequence without a grid of its own takes the borders left by the previous one.
    controller.selectSequence (2);
    EXPECT_EQ (steps(), IdLists ({ { 1, 2, 4, 5 }, { 3, 6 } }));

    // Returning to sequence 1 brings back its stored row pattern, which now puts all six slices
    // into one step.
    controller.selectSequence (1);
    EXPECT_EQ (steps(), IdLists ({ { 1, 2, 4, 5, 3, 6 } }));
    EXPECT_EQ (controller.getFactory().getPattern(), patternWithGrain (Pattern::row));
}
