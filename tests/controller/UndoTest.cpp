/*
 * Tests of the controller's undo history against a project that holds one screen of slices. The
 * fixture adds that screen to the data tree, and savedText forces a save and reads the document
 * file back, so every check compares the text the program writes rather than state in memory. The
 * first test runs a table of edits from one starting state, undoes them all and redoes them all.
 * The other tests check what listeners hear after an undo, which calls stay out of the history,
 * that rewriting a step's own content records nothing, and that the history's memory stays
 * bounded.
 */
#include "controller/ProjectController.h"
#include "support/TestProject.h"

#include "factory/SliceLayouts.h"
#include "setup/Screen.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    // Appends one tag per notification, so a test can check both which notifications arrived and
    // their order.
    struct Recorder : public ProjectController::Listener
    {
        void stepChanged() override { log.add ("step"); }
        void gridChanged() override { log.add ("grid"); }

        juce::StringArray log;
    };

    struct UndoTest : public ::testing::Test
    {
        UndoTest()
        {
            // The screen is appended with a null undo manager, so building the fixture leaves
            // nothing in the history.
            auto screens = controller.getDataManager().getOrCreateChild (IDs::screens);
            Screen screen;
            screen.uniqueId = 1;
            screen.slices = SliceLayouts::threeByTwo();
            screens.appendChild (screen.toValueTree(), nullptr);
        }

        /** The document as the automatic save writes it. */
        juce::String savedText()
        {
            auto& data = controller.getDataManager();
            // Saving first makes the file hold the current tree; reading without it would return
            // whatever the last automatic save wrote.
            data.saveNow();
            return data.getDocumentFile().loadFileAsString();
        }

        Pattern patternWithGrain (int grain)
        {
            Pattern pattern;
            pattern.grain = grain;
            return pattern;
        }

        TestProject project;
        ProjectController& controller = project.controller;
    };
}

// Each case edits a document that already holds work, then undoes everything it did: the saved
// text is the one before, and redoing everything gives the saved text after.
TEST_F (UndoTest, undoingEveryEditSavesTheDocumentAsItWasAndRedoingSavesItAsItBecame)
{
    // An edit and the undo descriptions it must leave, oldest first.
    struct Case
    {
        const char* name;
        std::function<void (ProjectController&)> edit;
        juce::StringArray undoNames;
    };

    const Case cases[] = {
        { "set a step",
          [] (ProjectController& c) {
              c.setCurrentStepSlices ({ 5, 6 });
          },
          { "Set Step" } },
        { "empty a step, which pruning then drops",
          [] (ProjectController& c) { c.setCurrentStepSlices ({}); },
          { "Set Step" } },
        { "lengthen and shorten",
          [] (ProjectController& c)
          {
              c.setLastStep (40);
              c.setLastStep (1);
          },
          { "Set Steps", "Set Steps" } },
        { "rename", [] (ProjectController& c) { c.renameSequence ("<Intro> & \"Ωutro\""); }, { "Change Name" } },
        { "multi-copy, one step of undo", [] (ProjectController& c) { c.copyStep (1, 3, true); }, { "Set Step" } },
        { "a new sequence, emptied and named as the default again, which pruning then drops",
          [] (ProjectController& c)
          {
              c.selectSequence (4);
              c.setCurrentStepSlices ({ 1 });
              c.renameSequence ("Sequence 5");
              c.setCurrentStepSlices ({});
          },
          { "Set Step", "Set Step" } }, // the name it had already changes nothing
        { "apply a pattern: steps, length, grid and pattern at once",
          [this] (ProjectController& c)
          {
              // The factory is shown before the pattern is applied; the last case shows that
              // showing it on a sequence without a node records an "Apply Pattern" entry by
              // itself.
              c.getFactory().setFactoryShown (true);
              c.getFactory().applyPattern (patternWithGrain (Pattern::column));
          },
          { "Apply Pattern" } },
        { "open the factory on a sequence without a node: its steps come at once",
          [] (ProjectController& c)
          {
              c.selectSequence (6);
              c.getFactory().setFactoryShown (true);
          },
          { "Apply Pattern" } },
    };

    // Each case starts from the same work: sequence 0, step 1 holding slices 1 and 2, step 2
    // holding slice 3, so "before" is a document that already holds content.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        controller.selectSequence (0);
        controller.selectStep (1);
        controller.setCurrentStepSlices ({ 1, 2 });
        controller.selectStep (2);
        controller.setCurrentStepSlices ({ 3 });
        // Clearing here keeps the set-up writes out of the undo loop below; without it the loop
        // would undo past "before".
        controller.getUndoManager().clearUndoHistory();
        const auto before = savedText();

        c.edit (controller);
        const auto after = savedText();

        juce::StringArray undone;

        // Inserting at the front turns newest-first undo order into oldest-first. For edits A then
        // B, the loop sees B, then inserts A before it, giving {A, B}.
        while (controller.getUndoDescription().isNotEmpty())
        {
            undone.insert (0, controller.getUndoDescription());
            controller.undo();
        }

        EXPECT_EQ (undone, c.undoNames);
        EXPECT_EQ (savedText(), before);

        while (controller.getRedoDescription().isNotEmpty())
            controller.redo();

        EXPECT_EQ (savedText(), after);
        // Hiding the factory again makes the next case's start independent of whether this case
        // showed it.
        controller.getFactory().setFactoryShown (false);
    }
}

// The last step goes from 15 to 30 and step 25 is selected. Undo must bring the last step back to
// 15 and pull the current step down to 15 so that it stays in range. Listeners hear "step" before
// "grid".
TEST_F (UndoTest, afterAnUndoTheViewsHearAndTheStepShownStillExists)
{
    Recorder view;
    controller.addListener (&view);
    controller.setLastStep (30);
    controller.selectStep (25);
    // Drops the notifications from the set-up, so only those caused by the undo are checked.
    view.log.clear();

    controller.undo();

    EXPECT_EQ (controller.getLastStepIndex(), 15);
    EXPECT_EQ (controller.getCurrentStep(), 15);
    EXPECT_EQ (view.log, juce::StringArray ({ "step", "grid" }));
    EXPECT_TRUE (controller.getDataManager().hasUnsavedChanges()) << "saved as after any edit";
    controller.removeListener (&view);
}

// Only the step write is recorded; disabling a slice or a screen adds no entry, and newDocument
// leaves both undo and redo empty.
TEST_F (UndoTest, theSetupArrivingAndTheSwitchesAreNotUndoneAndNewClearsTheHistory)
{
    controller.setCurrentStepSlices ({ 1 });
    controller.setSliceEnabled (1, false, true);
    controller.setScreenEnabled (1, false);
    EXPECT_EQ (controller.getUndoManager().getUndoDescriptions(), juce::StringArray ({ "Set Step" }));

    controller.newDocument();
    EXPECT_TRUE (controller.getUndoDescription().isEmpty());
    EXPECT_TRUE (controller.getRedoDescription().isEmpty());
}

// Rewriting {1, 2} into a step that holds {1, 2} and emptying step 7 are both expected to record
// nothing; selecting a step records nothing either.
TEST_F (UndoTest, writingWhatAStepAlreadyHoldsLeavesNothingToUndo)
{
    controller.setCurrentStepSlices ({ 1, 2 });
    controller.getUndoManager().clearUndoHistory();

    controller.setCurrentStepSlices ({ 1, 2 });
    controller.selectStep (7);
    controller.setCurrentStepSlices ({});

    EXPECT_TRUE (controller.getUndoDescription().isEmpty());
}

TEST_F (UndoTest, theHistoryIsBounded)
{
    // The first id alternates between 1 and 2, so each write changes the step and none is dropped
    // as a write of the same content.
    for (int i = 0; i < 3000; ++i)
        controller.setCurrentStepSlices ({ i % 2 == 0 ? 1 : 2, 3, 4, 5, 6 });

    // The stored units must stay under 400000 while at least 30 entries remain undoable.
    EXPECT_LT (controller.getUndoManager().getNumberOfUnitsTakenUpByStoredCommands(), 400000);
    EXPECT_GE (controller.getUndoManager().getUndoDescriptions().size(), 30);
}
