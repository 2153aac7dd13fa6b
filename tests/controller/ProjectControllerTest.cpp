/*
 * Drives ProjectController's editing of sequences and steps through a TestProject and checks three
 * things: what is written into the data manager's value tree, what the undo manager records, and
 * which notifications reach registered listeners. Each test gets a fresh fixture whose Recorder is
 * registered at construction and appends "view.<kind>" to a shared log. This lets expectations
 * compare the exact sequence of notifications. The helpers read the stored document directly
 * rather than asking the controller, so they show which sequences and steps are actually written
 * and which are pruned.
 */
#include "controller/ProjectController.h"
#include "support/TestProject.h"

#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    /** Records the notifications a view receives, in order, across all recorders. */
    struct Recorder : public ProjectController::Listener
    {
        // The log is held by reference, so the StringArray must outlive the recorder. Several
        // recorders can share one log, which is how the order across listeners is observed.
        Recorder (juce::String nameToUse, juce::StringArray& logToUse) : name (nameToUse), log (logToUse) {}

        void stepChanged() override { log.add (name + ".step"); }
        void gridChanged() override { log.add (name + ".grid"); }
        void setupChanged() override { log.add (name + ".setup"); }
        void slicesEnabledChanged() override { log.add (name + ".enabled"); }

        juce::String name;
        juce::StringArray& log;
    };

    // Members initialise in declaration order: project, then the controller reference into it,
    // then log, then view. View binds to log, so log must be declared before it.
    struct ProjectControllerTest : public ::testing::Test
    {
        // The view is registered before any test body runs, so construction-time state is already
        // being recorded. Tests that care only about later notifications clear the log first.
        ProjectControllerTest() { controller.addListener (&view); }

        // The child count of this node tells how many sequences the document really stores. For a
        // new document it is zero, even though sixteen are navigable.
        juce::ValueTree sequences() { return controller.getDataManager().getOrCreateChild (IDs::sequences); }

        /** Step indexes stored for a sequence, in document order. */
        juce::Array<int> storedSteps (int sequence)
        {
            juce::Array<int> indexes;

            // If the sequence or its steps node is absent, the JUCE lookups give an invalid tree,
            // the loop runs zero times and the result is empty.
            for (const auto& step : controller.getDataManager().getSequence (sequence).getChildWithName (IDs::steps))
                indexes.add (step[IDs::index]);

            return indexes;
        }

        // Tests compare the length of this list before and after an edit to count how many undo
        // transactions the edit made.
        juce::StringArray undoNames() { return controller.getUndoManager().getUndoDescriptions(); }

        TestProject project;

        ProjectController& controller = project.controller;
        juce::StringArray log;
        Recorder view { "view", log };
    };
}

// Both last indexes are 15, so a new document offers sixteen sequences of sixteen steps. None of
// them is stored until something is edited.
TEST_F (ProjectControllerTest, aNewDocumentOffersSixteenEmptySequencesOfSixteenSteps)
{
    EXPECT_EQ (controller.getLastSequenceIndex(), 15);
    EXPECT_EQ (controller.getLastStepIndex(), 15);
    EXPECT_TRUE (controller.getStepSlices (0, 0).isEmpty());
    EXPECT_TRUE (controller.getStepSlices (15, 15).isEmpty());
    EXPECT_EQ (sequences().getNumChildren(), 0);
    EXPECT_EQ (controller.getSequenceName(), "Sequence 1");
}

TEST_F (ProjectControllerTest, writingAStepStoresItsIdsInOrderAndTellsEveryViewInRegistrationOrder)
{
    juce::StringArray order;
    Recorder second ("second", order), third ("third", order);
    controller.addListener (&second);
    controller.addListener (&third);

    // Slice ids are 64-bit and may be negative or beyond the int range, as 1LL << 40 is. They come
    // back in the order given.
    controller.setCurrentStepSlices ({ 42, -7, 1LL << 40 });
    // The recorders are locals that die before the fixture's controller, so they are unregistered
    // here first.
    controller.removeListener (&second);
    controller.removeListener (&third);

    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 42, -7, 1LL << 40 }));
    // The fixture's view also hears the change but logs elsewhere. This log shows only that second
    // was told before third, in the order they were added.
    EXPECT_EQ (order, juce::StringArray ({ "second.step", "third.step" }));
    EXPECT_EQ (controller.getUndoManager().getUndoDescription(), "Set Step");

    const auto sequence = controller.getDataManager().getSequence (0);
    EXPECT_EQ (sequence[IDs::name].toString(), "Sequence 1");
    // Writing one step creates the sequence node with its default name and stores the default last
    // step, 15, on both the steps node and the sequences node.
    EXPECT_EQ ((int) sequence.getChildWithName (IDs::steps)[IDs::last], 15);
    EXPECT_EQ ((int) sequences()[IDs::last], 15);
}

TEST_F (ProjectControllerTest, aViewThatLeavesDuringANotificationIsToldNoMore)
{
    juce::StringArray order;
    Recorder second ("second", order);

    // The first view takes the second away as it hears of the change, as a panel deleting
    // another would.
    struct Leaving : public Recorder
    {
        using Recorder::Recorder;
        // Removes the other listener while the controller is still dispatching this same
        // notification.
        void stepChanged() override
        {
            Recorder::stepChanged();
            controller->removeListener (other);
        }

        ProjectController* controller = nullptr;
        ProjectController::Listener* other = nullptr;
    } first ("first", order);

    first.controller = &controller;
    first.other = &second;
    controller.addListener (&first);
    controller.addListener (&second);

    controller.setCurrentStepSlices ({ 1 });
    controller.removeListener (&first);

    // The second view was removed during dispatch and got nothing, so the controller must tolerate
    // listeners leaving mid-notification.
    EXPECT_EQ (order, juce::StringArray ({ "first.step" }));
}

TEST_F (ProjectControllerTest, selectingAStepBeyondTheLastWritesItIntoTheSequence)
{
    // Selecting sequence 3 notifies the view. The log is cleared so that only what selectStep
    // causes is checked.
    controller.selectSequence (3);
    log.clear();

    // Step 20 lies beyond the default last step 15, so the last step grows to 20. Sequence 3 is
    // written with index 3 and default name "Sequence 4", but the empty step itself is not stored.
    controller.selectStep (20);

    const auto sequence = controller.getDataManager().getSequence (3);
    ASSERT_TRUE (sequence.isValid());
    EXPECT_EQ ((int) sequence[IDs::index], 3);
    EXPECT_EQ (sequence[IDs::name].toString(), "Sequence 4");
    EXPECT_EQ (controller.getLastStepIndex(), 20);
    EXPECT_EQ (controller.getLastSequenceIndex(), 15);
    EXPECT_TRUE (storedSteps (3).isEmpty()) << "the empty step itself is pruned";
    EXPECT_EQ (log, juce::StringArray ({ "view.step" }));

    // Once the step holds slices it is stored under index 20.
    controller.setCurrentStepSlices ({ 5 });
    EXPECT_EQ (storedSteps (3), juce::Array<int> ({ 20 }));
    EXPECT_EQ (controller.getStepSlices (3, 20), SliceIds ({ 5 }));
}

TEST_F (ProjectControllerTest, selectStepIgnoresTheCurrentStepAndStepsAbove999)
{
    // Step 0 is already current and 1000 is above 999, so both calls are ignored without any
    // notification.
    controller.selectStep (0);
    controller.selectStep (1000);
    EXPECT_TRUE (log.isEmpty());
    EXPECT_EQ (controller.getCurrentStep(), 0);

    // 999 is accepted and raises the last step index to 999 with it.
    controller.selectStep (999);
    EXPECT_EQ (controller.getCurrentStep(), 999);
    EXPECT_EQ (controller.getLastStepIndex(), 999);
}

TEST_F (ProjectControllerTest, steppingForwardWrapsAndStopsAt999)
{
    controller.selectStep (15);
    // From the last step, 15, moving forward wraps to step 0.
    controller.nextStep();
    EXPECT_EQ (controller.getCurrentStep(), 0);

    controller.previousStep();
    EXPECT_EQ (controller.getCurrentStep(), 15) << "back from step 0 goes to the last step";

    // A last index of 0 leaves a one-step sequence, so the current step is clamped to 0 and moving
    // forward changes nothing.
    controller.setLastStep (0);
    EXPECT_EQ (controller.getCurrentStep(), 0) << "shortening the sequence moves the current step inside it";
    log.clear();
    controller.nextStep();
    EXPECT_EQ (controller.getCurrentStep(), 0);
    EXPECT_TRUE (log.isEmpty()) << "a one-step sequence does not move";

    // The last index 1023 is allowed, but step 999 still cannot advance, so the forward move stops
    // there silently.
    controller.setLastStep (1023);
    controller.selectStep (999);
    log.clear();
    controller.nextStep();
    EXPECT_EQ (controller.getCurrentStep(), 999);
    EXPECT_TRUE (log.isEmpty());
}

TEST_F (ProjectControllerTest, theStepCountStaysWithinOneTo1024Steps)
{
    // 1024 and -1 fall outside the last-index range 0 to 1023, that is 1 to 1024 steps, so both
    // are refused and nothing is notified.
    controller.setLastStep (1024);
    controller.setLastStep (-1);
    EXPECT_EQ (controller.getLastStepIndex(), 15);
    EXPECT_TRUE (log.isEmpty());

    // addStep returns the new last index, 15 + 1 = 16, and records an undoable "Set Steps".
    EXPECT_EQ (controller.addStep(), 16);
    EXPECT_EQ (controller.getUndoManager().getUndoDescription(), "Set Steps");

    controller.setLastStep (0);
    // At a last index of 0, removeStep refuses and returns the unchanged index.
    EXPECT_EQ (controller.removeStep(), 0);
    EXPECT_EQ (controller.getLastStepIndex(), 0);
}

TEST_F (ProjectControllerTest, shorteningASequenceDropsItsStepsBeyondTheEnd)
{
    controller.selectStep (10);
    controller.setCurrentStepSlices ({ 1 });
    controller.selectStep (3);
    controller.setCurrentStepSlices ({ 2 });

    // Cutting the last index to 5 deletes the stored step 10 and keeps step 3.
    controller.setLastStep (5);
    EXPECT_EQ (storedSteps (0), juce::Array<int> ({ 3 }));

    // Growing the sequence back does not restore step 10's slices.
    controller.setLastStep (15);
    EXPECT_TRUE (controller.getStepSlices (0, 10).isEmpty());
}

TEST_F (ProjectControllerTest, clearingTheOnlyStepOfADefaultSequenceRemovesIt)
{
    controller.setCurrentStepSlices ({ 1, 2 });
    ASSERT_EQ (sequences().getNumChildren(), 1);

    // A sequence whose only content was one step, and which otherwise still has its defaults, is
    // dropped entirely once that step is emptied.
    controller.setCurrentStepSlices ({});
    EXPECT_EQ (sequences().getNumChildren(), 0);
}

TEST_F (ProjectControllerTest, selectingASequenceFromStepZeroRewritesItsFirstStep)
{
    // From step 0, selecting sequence 20, beyond the default 15, raises the last sequence index to
    // 20. The view hears step and then grid.
    controller.selectSequence (20);

    EXPECT_EQ (controller.getCurrentSequence(), 20);
    EXPECT_EQ (controller.getLastSequenceIndex(), 20) << "sequences up to 20 become navigable for good";
    EXPECT_EQ (log, juce::StringArray ({ "view.step", "view.grid" }));

    log.clear();
    // Reselecting the current sequence while at step 0 sends grid only.
    controller.selectSequence (20);
    EXPECT_EQ (log, juce::StringArray ({ "view.grid" })) << "the same sequence at step 0 only refreshes the factory";

    // 513 is refused and the current sequence stays at 20.
    controller.selectSequence (513);
    EXPECT_EQ (controller.getCurrentSequence(), 20);
}

TEST_F (ProjectControllerTest, selectingASequenceFromAnotherStepGoesToItsStepZero)
{
    controller.selectStep (5);
    log.clear();

    // Selecting from step 5 resets the current step to 0. Sequence 2 is within range, so the
    // document gains no node.
    controller.selectSequence (2);

    EXPECT_EQ (controller.getCurrentStep(), 0);
    EXPECT_EQ (log, juce::StringArray ({ "view.step", "view.grid" }));
    EXPECT_EQ (sequences().getNumChildren(), 0) << "nothing written for a sequence in range";
}

TEST_F (ProjectControllerTest, nextAndPreviousSequenceWrapAroundTheNavigableRange)
{
    // From sequence 0, previous wraps to the last index, 15, and next wraps back to 0. Each call
    // returns the new index.
    EXPECT_EQ (controller.previousSequence(), 15);
    EXPECT_EQ (controller.nextSequence(), 0);
    EXPECT_EQ (controller.nextSequence(), 1);
}

TEST_F (ProjectControllerTest, copyStepCopiesOnceOrOntoEveryNthStepWithWrap)
{
    controller.selectStep (2);
    controller.setCurrentStepSlices ({ 7, 8 });
    const auto transactionsBefore = undoNames().size();

    // From step 2, copies land on steps 2, 5, 8, 11 and 14, then wrap past 15 to step 1. They are
    // stored in that order of writing, six in all, and the whole copy is one transaction.
    controller.copyStep (2, 5, true);

    EXPECT_EQ (storedSteps (0), juce::Array<int> ({ 2, 5, 8, 11, 14, 1 }));
    for (auto step : storedSteps (0))
        EXPECT_EQ (controller.getStepSlices (0, step), SliceIds ({ 7, 8 }));
    EXPECT_EQ (undoNames().size() - transactionsBefore, 1) << "one transaction for the whole copy";

    // With false the slices are copied once, onto step 0, giving seven stored steps.
    controller.copyStep (2, 0, false);
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 7, 8 }));
    EXPECT_EQ (storedSteps (0).size(), 7);
}

TEST_F (ProjectControllerTest, renamingTellsTheViewsThatTheGridChangedAndIsUndoable)
{
    // Renaming notifies grid only, is recorded as "Change Name", and undo brings back the default
    // "Sequence 1".
    controller.renameSequence ("Chase");

    EXPECT_EQ (controller.getSequenceName(), "Chase");
    EXPECT_EQ (log, juce::StringArray ({ "view.grid" }));
    EXPECT_EQ (controller.getUndoManager().getUndoDescription(), "Change Name");

    controller.getUndoManager().undo();
    EXPECT_EQ (controller.getSequenceName(), "Sequence 1");
}

TEST_F (ProjectControllerTest, aHandEditedHugeLengthNeitherOverflowsNorRunsAway)
{
    controller.setCurrentStepSlices ({ 1 });
    // The length is set straight on the tree without an undo manager, as a hand-edited file might
    // carry it: the largest int, stored as a string.
    controller.getDataManager()
        .getSequence (0)
        .getChildWithName (IDs::steps)
        .setProperty (IDs::last, "2147483647", nullptr);

    // Copying onto every step is capped at 1024 stored steps rather than walking up to the int
    // limit.
    controller.copyStep (0, 1, true);
    EXPECT_EQ (storedSteps (0).size(), 1024) << "copies stop at the longest possible sequence";

    // Both calls refuse a length beyond 1024 and return the unchanged last index, so neither adds
    // nor subtracts one across the int limit.
    EXPECT_EQ (controller.addStep(), std::numeric_limits<int>::max()) << "refused, as any length beyond 1024";
    EXPECT_EQ (controller.removeStep(), std::numeric_limits<int>::max());
}
