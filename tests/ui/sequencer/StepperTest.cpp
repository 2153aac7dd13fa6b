/*
 * Drives the step row through a test project. The row sits in a viewport showing ten 40-pixel
 * cells, its guide callbacks drive a CopyGuideComponent, and a RowOwner listener refreshes and
 * resizes it after every step change. Tests check cell count and layout, which cell is lit for the
 * current step, and drag-to-copy. A drag onto another cell copies the source step there once on
 * release. If the drag rests on the target until the row's timer fires, the copy goes onto every
 * k-th step instead. Gesture sends synthetic mouse events straight to the pressed cell, and a
 * short run of the message loop delivers whatever was posted.
 */
#include "ui/sequencer/Stepper.h"

#include "support/DocumentEdits.h"
#include "support/TestProject.h"
#include "ui/sequencer/CopyGuideComponent.h"

#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    constexpr int cellSize = 40;
    // Cells are centred vertically in this height, so each cell's top is at y = 30.
    constexpr int rowHeight = 100;

    /** Plays the part of the row's owner: refreshes and sizes it after every change. */
    class RowOwner : public ProjectController::Listener
    {
    public:
        explicit RowOwner (Stepper& row) : stepper (row) {}

        // Refreshing first brings the cell count up to date, so the width set next, count times
        // cellSize, leaves room for every cell.
        void stepChanged() override
        {
            stepper.refreshCells();
            stepper.setCellSize (cellSize);
            stepper.setSize (cellSize * stepper.getNumCells(), rowHeight);
        }

    private:
        Stepper& stepper;
    };

    /** A press on a cell followed by drags and a release, sent to the pressed cell as the
        framework would send them. */
    class Gesture
    {
    public:
        // Presses at the centre of the cell unless another point in the cell is given.
        Gesture (Stepper& row, int cellIndex)
            : Gesture (row, cellIndex, row.getCell (cellIndex)->getLocalBounds().getCentre())
        {
        }

        Gesture (Stepper& row, int cellIndex, juce::Point<int> pointInCell)
            : stepper (row), cell (*row.getCell (cellIndex)), downPosition (pointInCell.toFloat()),
              lastPosition (downPosition)
        {
            // The press is sent on construction, so every Gesture starts with a mouseDown.
            cell.mouseDown (makeEvent (downPosition, false));
        }

        void moveTo (juce::Point<int> pointInRow)
        {
            // Points are given in row coordinates and turned into the pressed cell's coordinates,
            // since all events of the gesture go to that cell. With cell 2 at (80, 30), the row
            // point (180, 50) becomes (100, 20).
            lastPosition = (pointInRow - cell.getPosition()).toFloat();
            cell.mouseDrag (makeEvent (lastPosition, true));
        }

        // getBounds gives the target's centre in row coordinates, which moveTo expects.
        void moveOnto (int cellIndex) { moveTo (stepper.getCell (cellIndex)->getBounds().getCentre()); }

        // Passing false sends a release that the cell does not see as the end of a drag.
        void release (bool dragged = true) { cell.mouseUp (makeEvent (lastPosition, dragged)); }

    private:
        juce::MouseEvent makeEvent (juce::Point<float> position, bool dragged)
        {
            // Every event carries the press position and the left button, so the cell sees one
            // continuous gesture.
            return SyntheticMouse::event (cell, position, downPosition, juce::ModifierKeys::leftButtonModifier,
                                          dragged);
        }

        Stepper& stepper;
        StepperButton& cell;
        juce::Point<float> downPosition, lastPosition;
    };

    void deliverAsyncClicks()
    {
        // Runs the message loop for 50 ms so that anything the row or its cells posted is handled
        // before the checks.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }
}

class StepperTest : public testing::Test
{
protected:
    StepperTest()
    {
        // The row reports the copy guide only through these three callbacks; here they drive a
        // real guide whose visibility and mode the tests read.
        stepper.showGuide = [this] (const juce::Array<int>& centres, int source, int target)
        { guide.showArrows (centres, source, target); };
        stepper.setGuideMulti = [this] { guide.setMulti(); };
        stepper.hideGuide = [this] { guide.setVisible (false); };

        // Ten cells of the row are shown; the rest lies beyond the viewport's right edge.
        viewport.setScrollBarsShown (false, false);
        // 400 pixels show cells 0 to 9; cell 12, at x = 480, lies outside the view.
        viewport.setBounds (0, 0, 10 * cellSize, rowHeight);
        // false keeps the viewport from deleting the stepper, which is a member of this fixture.
        viewport.setViewedComponent (&stepper, false);
        guide.setVisible (false);

        controller.addListener (&owner);
        // Called once by hand so the row has cells and a size before any test runs.
        owner.stepChanged();
        deliverAsyncClicks();
    }

    void put (int step, const SliceIds& ids) { DocumentEdits::putStep (controller, 0, step, ids); }

    /** Sets the stored step count without the controller's checks, as a hand-edited file might. */
    void storeLastStepIndex (int last)
    {
        // Writes the property directly, bypassing setLastStep, so values such as -5 or INT_MAX
        // reach the row unchanged.
        DocumentEdits::sequence (controller, 0).getChildWithName (IDs::steps).setProperty (IDs::last, last, nullptr);
        owner.stepChanged();
        deliverAsyncClicks();
    }

    std::vector<int> litCells() const
    {
        std::vector<int> lit;

        for (int i = 0; i < stepper.getNumCells(); ++i)
            if (stepper.getCell (i)->getToggleState())
                lit.push_back (i);

        return lit;
    }

    /** The steps of the current sequence that hold the given slices. */
    std::vector<int> stepsHolding (const SliceIds& ids)
    {
        std::vector<int> steps;

        // Inclusive bound: the last step index is itself a step.
        for (int i = 0; i <= controller.getLastStepIndex(); ++i)
            if (controller.getStepSlices (0, i) == ids)
                steps.push_back (i);

        return steps;
    }

    juce::Point<int> gapAbove (int cellIndex) const
    {
        // y = 5 lies above the cells, which start at y = 30, so the point is in the row but on no
        // cell.
        return { stepper.getCell (cellIndex)->getBounds().getCentreX(), 5 };
    }

    TestProject project;
    ProjectController& controller = project.controller;
    // Members are built in declaration order, so the controller exists before the stepper and the
    // stepper before the owner that refers to it.
    Stepper stepper { controller };
    RowOwner owner { stepper };
    juce::Viewport viewport;
    CopyGuideComponent guide;
};

TEST_F (StepperTest, showsOneCellPerStepAndRebuildsOnlyWhenTheLengthChanges)
{
    ASSERT_EQ (stepper.getNumCells(), 16);

    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (stepper.getCell (i)->getName(), juce::String (i + 1));
        // For example, cell 3 should sit at (120, 30, 40, 40).
        EXPECT_EQ (stepper.getCell (i)->getBounds(),
                   juce::Rectangle<int> (i * cellSize, rowHeight / 2 - cellSize / 2, cellSize, cellSize));
    }

    // The SafePointer turns null once the cell is deleted, showing whether the row rebuilt its
    // cells.
    juce::Component::SafePointer<StepperButton> first (stepper.getCell (0));

    controller.selectStep (3);
    EXPECT_NE (first.getComponent(), nullptr);

    // A last step of 7 means 8 steps, a change of length, so the cells are rebuilt.
    controller.setLastStep (7);
    EXPECT_EQ (first.getComponent(), nullptr);
    EXPECT_EQ (stepper.getNumCells(), 8);
}

TEST_F (StepperTest, neverBuildsMoreCellsThanASequenceCanHave)
{
    // A last index of -5 gives no cells and 1023 gives 1024; anything larger is capped at 1024
    // cells.
    const std::pair<int, int> cases[] = { { -5, 0 }, { 0, 1 }, { 1023, 1024 }, { 100000, 1024 }, { 2147483647, 1024 } };

    for (const auto& [last, cells] : cases)
    {
        storeLastStepIndex (last);
        EXPECT_EQ (stepper.getNumCells(), cells) << "last " << last;
    }
}

TEST_F (StepperTest, lightsTheCurrentStepAndLeavesTheCellsAloneWhenItLiesBeyondThem)
{
    EXPECT_EQ (litCells(), std::vector<int> { 0 });

    controller.selectStep (5);
    deliverAsyncClicks();
    EXPECT_EQ (litCells(), std::vector<int> { 5 });

    Gesture click (stepper, 8);
    click.release (false);
    deliverAsyncClicks();
    EXPECT_EQ (controller.getCurrentStep(), 8);
    EXPECT_EQ (litCells(), std::vector<int> { 8 });

    // With only steps 0 to 3 shown, the current step 8 has no cell, so no cell is lit and the
    // controller keeps step 8.
    storeLastStepIndex (3);
    EXPECT_EQ (litCells(), std::vector<int>());

    // A cell lit by hand stays lit through a refresh, since the current step lies beyond the
    // cells.
    stepper.getCell (2)->setToggleState (true, juce::dontSendNotification);
    owner.stepChanged();
    deliverAsyncClicks();
    EXPECT_EQ (litCells(), std::vector<int> { 2 });
    EXPECT_EQ (controller.getCurrentStep(), 8);
}

TEST_F (StepperTest, dragReleasedAtOnceCopiesOntoTheTargetAndSelectsIt)
{
    const SliceIds copied { 11, 12 };
    put (2, copied);

    Gesture drag (stepper, 2);
    drag.moveOnto (4);

    EXPECT_TRUE (guide.isVisible());
    EXPECT_FALSE (guide.isMultiMode());
    EXPECT_TRUE (stepper.getCell (4)->isDropTarget());

    drag.release();
    deliverAsyncClicks();

    // A drag released without resting copies onto the target alone.
    EXPECT_EQ (stepsHolding (copied), (std::vector<int> { 2, 4 }));
    EXPECT_EQ (controller.getCurrentStep(), 4);
    EXPECT_EQ (litCells(), std::vector<int> { 4 });
    EXPECT_FALSE (guide.isVisible());
    // No timer is left pending after the release.
    EXPECT_FALSE (stepper.isTimerRunning());

    // The mark stays until the next drag passes over the cells.
    EXPECT_TRUE (stepper.getCell (4)->isDropTarget());
}

TEST_F (StepperTest, restingOnTheTargetCopiesOntoEveryKthStepWrappingRound)
{
    struct MultiCase
    {
        int source, target;
        std::vector<int> written;
    };

    // For example, 0 onto 2 over eight steps copies to every second step, giving 0, 2, 4 and 6; 6
    // onto 7 reaches every step.
    const MultiCase cases[] = {
        { 0, 2, { 0, 2, 4, 6 } },
        { 6, 7, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { 5, 2, { 0, 3, 5 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("from " + juce::String (c.source) + " onto " + juce::String (c.target));

        controller.setLastStep (15);
        // Changing the length twice makes the row rebuild its cells for each case, so no cell
        // state carries over from the previous case.
        controller.setLastStep (7);

        // Empties all eight steps so that only this case's copies hold the slices.
        for (int step = 0; step < 8; ++step)
            put (step, {});

        const SliceIds copied { 5 };
        put (c.source, copied);

        Gesture drag (stepper, c.source);
        drag.moveOnto (c.target);

        ASSERT_TRUE (stepper.isTimerRunning());
        EXPECT_EQ (stepper.getTimerInterval(), 500);
        EXPECT_FALSE (guide.isMultiMode());

        // Fires the timer at once instead of waiting 500 ms; the guide then switches to multi mode
        // and the timer stops.
        stepper.timerCallback();
        EXPECT_FALSE (stepper.isTimerRunning());
        EXPECT_TRUE (guide.isMultiMode());

        drag.release();
        deliverAsyncClicks();

        EXPECT_EQ (stepsHolding (copied), c.written);
        EXPECT_EQ (controller.getCurrentStep(), c.target);
    }
}

TEST_F (StepperTest, movingAfterRestingGoesBackToASingleCopy)
{
    controller.setLastStep (7);
    const SliceIds copied { 5 };
    put (0, copied);

    Gesture drag (stepper, 0);
    drag.moveOnto (2);
    stepper.timerCallback();

    // Moving 3 pixels within the target after the timer fired leaves multi mode and restarts the
    // timer.
    drag.moveTo (stepper.getCell (2)->getBounds().getCentre().translated (3, 0));
    EXPECT_FALSE (guide.isMultiMode());
    EXPECT_TRUE (stepper.isTimerRunning());

    drag.release();
    EXPECT_EQ (stepsHolding (copied), (std::vector<int> { 0, 2 }));
}

TEST_F (StepperTest, returningToTheSourceHidesTheGuideAndCopiesNothing)
{
    const SliceIds copied { 7 };
    put (2, copied);

    Gesture drag (stepper, 2);
    drag.moveOnto (4);
    // Coming back onto the source clears the target, so the guide hides.
    drag.moveOnto (2);
    EXPECT_FALSE (guide.isVisible());

    drag.release();
    deliverAsyncClicks();
    EXPECT_EQ (stepsHolding (copied), std::vector<int> { 2 });

    // A later press held without moving has no target of its own.
    Gesture hold (stepper, 6);
    // Counted as a drag, but with no move there is no target, so the release only selects step 6.
    hold.release (true);
    deliverAsyncClicks();
    EXPECT_EQ (stepsHolding (copied), std::vector<int> { 2 });
    EXPECT_EQ (controller.getCurrentStep(), 6);
}

TEST_F (StepperTest, leavingTheShownPartOfTheRowHidesTheGuideAndCopiesNothing)
{
    const SliceIds copied { 3 };
    put (2, copied);

    // Given in row coordinates; the third point, at x = 500, is on a cell outside the viewport's
    // ten.
    const juce::Point<int> outside[] = {
        { 100, -10 },                                  // above the row
        { 100, rowHeight + 10 },                       // below it
        stepper.getCell (12)->getBounds().getCentre(), // on a cell beyond the viewport
    };

    for (const auto& point : outside)
    {
        SCOPED_TRACE (point.toString());

        Gesture drag (stepper, 2);
        drag.moveOnto (4);
        ASSERT_TRUE (guide.isVisible());

        drag.moveTo (point);
        EXPECT_FALSE (guide.isVisible());

        // Back in the row, but on no cell: there is still no target to show.
        drag.moveTo (gapAbove (5));
        EXPECT_FALSE (guide.isVisible());

        drag.release();
        EXPECT_EQ (stepsHolding (copied), std::vector<int> { 2 });
    }
}

TEST_F (StepperTest, aSmallMoveAcrossACellBorderStillEndsTheDragOnRelease)
{
    const SliceIds copied { 9 };
    put (2, copied);

    // Presses one pixel inside cell 2's right edge (row x = 119) and moves to row x = 121, just
    // inside cell 3: a two-pixel move.
    Gesture drag (stepper, 2, { cellSize - 1, cellSize / 2 });
    drag.moveTo ({ 3 * cellSize + 1, rowHeight / 2 });
    ASSERT_TRUE (guide.isVisible());

    // Less than the framework's drag distance: the release does not count as a drag.
    drag.release (false);
    deliverAsyncClicks();

    EXPECT_FALSE (guide.isVisible());
    EXPECT_FALSE (stepper.isTimerRunning());
    // Even though the release does not count as a drag, the copy onto cell 3 still happens.
    EXPECT_EQ (stepsHolding (copied), (std::vector<int> { 2, 3 }));
}

TEST_F (StepperTest, marksTheStepsThatHoldSlicesAsTheDocumentChanges)
{
    const auto markedCells = [this]
    {
        std::vector<int> marked;

        for (int i = 0; i < stepper.getNumCells(); ++i)
            if (stepper.getCell (i)->holdsSlices())
                marked.push_back (i);

        return marked;
    };

    EXPECT_EQ (markedCells(), std::vector<int>());

    controller.selectStep (2);
    controller.setCurrentStepSlices ({ 7 });
    // Copies step 2 onto step 5, so both cells gain a mark.
    controller.copyStep (2, 5, false);
    EXPECT_EQ (markedCells(), (std::vector<int> { 2, 5 }));

    controller.setCurrentStepSlices ({});
    EXPECT_EQ (markedCells(), std::vector<int> { 5 }) << "emptied again";

    controller.selectSequence (1);
    EXPECT_EQ (markedCells(), std::vector<int>()) << "another sequence";

    controller.selectSequence (0);
    put (3, { 8 });
    // Index INT_MAX lies beyond every cell, so no cell gets a mark from it.
    put (2147483647, { 9 });

    // A hand-edited file may repeat an index: the later node counts, as when the step is read.
    DocumentEdits::sequence (controller, 0)
        .getChildWithName (IDs::steps)
        .appendChild (juce::ValueTree (IDs::step).setProperty (IDs::index, 3, nullptr), nullptr);
    owner.stepChanged();
    // The appended node for index 3 has no slices and, as the later node, empties step 3; step 2
    // was emptied earlier, leaving only 5.
    EXPECT_EQ (markedCells(), std::vector<int> { 5 });
}
