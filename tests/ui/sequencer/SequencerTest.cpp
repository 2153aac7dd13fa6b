/*
 * Checks the Sequencer panel: its layout at many sizes, the step row's cell sizing and scrolling,
 * its text fields, its buttons, playback ticks, achievement counts, the copy guide overlay and its
 * painting. The fixture puts the panel in a 1400 by 700 parent, calls stepChanged and drains the
 * message loop, so the panel starts in step with the project's controller. Tests drive it through
 * the controller and then read the fields and row back, or drive it with synthetic mouse events
 * and typed text and then read the controller. Playback advances by calling timerCallback
 * directly, so no test waits on the real timer.
 */
#include "ui/sequencer/Sequencer.h"
#include "support/DocumentEdits.h"
#include "support/TestProject.h"

#include "controller/ProjectController.h"
#include "style/Palette.h"
#include "support/JucePrinters.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    using Rect = juce::Rectangle<int>;

    /** Cells light, and fields report committed text, asynchronously. */
    void deliverMessages()
    {
        // Runs the message loop for 30 ms so that updates the panel posts are delivered before the
        // next check.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    }

    void click (juce::Component& component)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        // Down and up land on the same centre point, so the button sees a click and not a drag;
        // the events are handed straight to the component.
        component.mouseDown (SyntheticMouse::event (component, centre, centre));
        component.mouseUp (SyntheticMouse::event (component, centre, centre));
    }

    /** Types a text into a field and presses Return. */
    void enter (FlatTextEditor& field, const juce::String& text)
    {
        field.getEditor().setText (text);
        // Return commits the text, and the field reports it only after the messages are delivered.
        field.getEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        deliverMessages();
    }

    class SequencerTest : public testing::Test
    {
    protected:
        SequencerTest()
        {
            parent.setBounds (0, 0, 1400, 700);
            // A parent is needed because the panel adds its copy guide to its parent component.
            parent.addAndMakeVisible (sequencer);
            // The panel is 1220 px wide, so the layout rule gives the viewport 1220 − 220 = 1000
            // px.
            sequencer.setBounds (panel);
            sequencer.stepChanged();
            deliverMessages();
        }

        int countOf (const Achievement& achievement) { return project.achievements.get (achievement).count; }

        /** Runs playback ticks and gives the 1-based steps shown after each. */
        std::vector<int> play (int ticks)
        {
            std::vector<int> shown;

            for (int i = 0; i < ticks; ++i)
            {
                sequencer.timerCallback();
                // The controller's step is 0-based, so 1 is added to match the numbers shown.
                shown.push_back (controller.getCurrentStep() + 1);
            }

            return shown;
        }

        juce::Rectangle<int> shownPartOfRow()
        {
            auto& viewport = sequencer.getViewport();
            // The visible part of the row, in the row's own coordinates; y is always 0 since the
            // row scrolls only sideways.
            return { viewport.getViewPositionX(), 0, viewport.getViewWidth(), viewport.getViewHeight() };
        }

        /** A width that gives a step row exactly 1000 px wide. */
        const Rect panel { 50, 550, 1220, 100 };

        TestProject project;

        // Members are built in declaration order: the project, then the controller reference taken
        // from it, and the sequencer last. The sequencer therefore gets a live controller and is
        // destroyed first.
        ProjectController& controller = project.controller;
        juce::Component parent;
        Sequencer sequencer { controller };
    };
}

TEST_F (SequencerTest, laysOutTheUsualPanel)
{
    for (const auto width : { 400, 1220 })
    {
        SCOPED_TRACE (width);
        sequencer.setSize (width, 100);

        EXPECT_EQ (sequencer.getNumberField().getBounds(), Rect (10, 58, 25, 25));
        EXPECT_EQ (sequencer.getNameField().getBounds(), Rect (37, 58, 113, 25));
        EXPECT_EQ (sequencer.getPreviousButton().getBounds(), Rect (12, 5, 26, 51));
        EXPECT_EQ (sequencer.getPlayButton().getBounds(), Rect (60, 8, 40, 45));
        EXPECT_EQ (sequencer.getNextButton().getBounds(), Rect (122, 5, 26, 51));
        EXPECT_EQ (sequencer.getPlusButton().getBounds(), Rect (163, 18, 24, 14));
        EXPECT_EQ (sequencer.getLengthField().getBounds(), Rect (160, 35, 30, 30));
        EXPECT_EQ (sequencer.getMinusButton().getBounds(), Rect (163, 68, 24, 14));
        // Only the viewport depends on the width, taking everything past x 200 except a 20 px
        // margin.
        EXPECT_EQ (sequencer.getViewport().getBounds(), Rect (200, 10, width - 220, 80));
    }
}

TEST_F (SequencerTest, aPanelTooSmallForItsMarginsShowsNothingAndNoSizeTurnsNegative)
{
    const juce::Component* parts[] = { &sequencer.getNumberField(),    &sequencer.getNameField(),
                                       &sequencer.getPreviousButton(), &sequencer.getPlayButton(),
                                       &sequencer.getNextButton(),     &sequencer.getPlusButton(),
                                       &sequencer.getLengthField(),    &sequencer.getMinusButton(),
                                       &sequencer.getViewport() };

    // Widths and heights of 20 or less must leave every part empty. All other sizes must still
    // never yield a negative width or height.
    for (const auto width : { 0, 7, 20, 21, 60, 160, 175, 199, 230, 400 })
    {
        for (const auto height : { 0, 15, 20, 21, 35, 45, 60, 100, 300 })
        {
            SCOPED_TRACE (juce::String (width) + " x " + juce::String (height));
            sequencer.setSize (width, height);

            for (const auto* part : parts)
            {
                EXPECT_GE (part->getWidth(), 0);
                EXPECT_GE (part->getHeight(), 0);

                if (width <= 20 || height <= 20)
                {
                    EXPECT_TRUE (part->getBounds().isEmpty()) << part->getBounds().toString();
                }
            }
        }
    }

    // Between the left column and the step row, the length column is the first to go.
    sequencer.setSize (170, 100);
    // At 170 px the length column and the step row have shrunk to nothing, while the left column
    // keeps its full layout.
    EXPECT_EQ (sequencer.getLengthField().getWidth(), 0);
    EXPECT_EQ (sequencer.getViewport().getWidth(), 0);
    EXPECT_EQ (sequencer.getNameField().getBounds(), Rect (37, 58, 113, 25));
}

TEST_F (SequencerTest, cellsFillTheRowUpToItsHeightAndScrollBelowFortyPixels)
{
    struct CellCase
    {
        int steps, cellSize;
        bool scrolls;
    };

    // With a 1000 by 80 row, 10 steps are capped by the height at 80 px. 16 steps give 1000 / 16 =
    // 62.5, shown as 62. 25 steps fit exactly at 40. 200 steps stay at the 40 px minimum, making a
    // row 8000 px wide that scrolls.
    const CellCase cases[] = { { 200, 40, true }, { 25, 40, false }, { 16, 62, false }, { 10, 80, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.steps) + " steps");
        controller.setLastStep (c.steps - 1);

        auto& stepper = sequencer.getStepper();
        auto& viewport = sequencer.getViewport();
        ASSERT_EQ (viewport.getWidth(), 1000);
        EXPECT_EQ (stepper.getNumCells(), c.steps);
        EXPECT_EQ (stepper.getCellSize(), c.cellSize);
        EXPECT_EQ (stepper.getWidth(), c.cellSize * c.steps);
        EXPECT_EQ (viewport.getHorizontalScrollBar().isVisible(), c.scrolls);
        EXPECT_EQ (stepper.getHeight(), viewport.getViewHeight()) << "the scroll bar takes from the row's height";
        // When the scroll bar shows, it takes its thickness out of the 80 px the row would
        // otherwise get.
        EXPECT_EQ (viewport.getViewHeight(), c.scrolls ? 80 - viewport.getScrollBarThickness() : 80);
    }
}

TEST_F (SequencerTest, scrollingKeepsTheCurrentCellInView)
{
    controller.setLastStep (199);

    // The last value jumps from the far end back near the start, so scrolling must work both ways.
    for (const auto step : { 0, 57, 100, 142, 199, 3 })
    {
        controller.selectStep (step);
        const auto cell = sequencer.getStepper().getCell (step)->getBounds();
        EXPECT_TRUE (shownPartOfRow().contains (cell))
            << "step " << step << ", row shown " << shownPartOfRow().toString();
    }

    controller.selectStep (199);
    EXPECT_EQ (shownPartOfRow().getRight(), sequencer.getStepper().getWidth());

    controller.setLastStep (0);
    // With one step, the row is narrower than the view and stays at its start.
    EXPECT_EQ (shownPartOfRow().getX(), 0) << "a one-step sequence";
}

TEST_F (SequencerTest, fieldsShowTheCurrentSequence)
{
    // Sequence index 0 is shown as 1, and a new sequence has 16 steps.
    EXPECT_EQ (sequencer.getNumberField().getText(), "1");
    EXPECT_EQ (sequencer.getNameField().getText(), "Sequence 1");
    EXPECT_EQ (sequencer.getLengthField().getText(), "16");

    // Index 2 is shown as "3" in the number field.
    controller.selectSequence (2);
    controller.renameSequence ("Chase");
    controller.setLastStep (7);

    EXPECT_EQ (sequencer.getNumberField().getText(), "3");
    EXPECT_EQ (sequencer.getNameField().getText(), "Chase");
    EXPECT_EQ (sequencer.getLengthField().getText(), "8");

    enter (sequencer.getNameField(), "Strobe");
    EXPECT_EQ (controller.getSequenceName(), "Strobe");
}

TEST_F (SequencerTest, theNumberFieldSelectsASequenceAndRestoresItselfOtherwise)
{
    struct NumberCase
    {
        const char* typed;
        int sequence;
        const char* shown;
    };

    // Typed numbers are 1-based. Zero, negatives and text are rejected and the field shows the
    // current sequence again. "  +5th" is read as 5. 513 is accepted but 514 is not, and very
    // large values of either sign are rejected too.
    const NumberCase cases[] = {
        { "3", 2, "3" },
        { "0", 2, "3" },
        { "-4", 2, "3" },
        { "text", 2, "3" },
        { "  +5th", 4, "5" },
        { "20", 19, "20" },
        { "514", 19, "20" },
        { "4294967298", 19, "20" },
        { "-4294967295", 19, "20" },
        { "513", 512, "513" },
    };

    for (const auto& c : cases)
    {
        enter (sequencer.getNumberField(), c.typed);
        EXPECT_EQ (controller.getCurrentSequence(), c.sequence) << c.typed;
        EXPECT_EQ (sequencer.getNumberField().getText(), c.shown) << c.typed;
    }

    // Selecting number 513 makes index 512 the last navigable sequence.
    EXPECT_EQ (controller.getLastSequenceIndex(), 512) << "selecting a sequence makes it and those below it navigable";
}

TEST_F (SequencerTest, theLengthFieldSetsTheLengthAndAlwaysShowsTheOneInForce)
{
    // Accepted lengths run from 1 to 1024, and "12 steps" is read as 12. Each rejected entry
    // leaves the previous length, 8, in force and shown.
    const std::pair<const char*, int> cases[] = {
        { "8", 8 },    { "2000", 8 },    { "0", 8 }, { "-3", 8 },
        { "many", 8 }, { "1024", 1024 }, { "1", 1 }, { "12 steps", 12 },
    };

    for (const auto& [typed, length] : cases)
    {
        enter (sequencer.getLengthField(), typed);
        EXPECT_EQ (controller.getLastStepIndex() + 1, length) << typed;
        EXPECT_EQ (sequencer.getLengthField().getText(), juce::String (length)) << typed;
        EXPECT_EQ (sequencer.getStepper().getNumCells(), length) << typed;
    }

    // Typed lengths never touch repetitiveStrain.
    EXPECT_EQ (countOf (Achievements::repetitiveStrain), 0) << "only the plus button counts";
}

TEST_F (SequencerTest, aHandEditedLengthShowsAsStoredWithoutBreakingThePanel)
{
    struct StoredCase
    {
        juce::var last;
        const char* shown;
        int cells;
    };

    // Each stored last index is shown plus one, so int's maximum shows as 2147483648 without
    // overflowing. Cells stay between 0 and 1024, and text reads as index 0, giving one cell.
    const StoredCase cases[] = {
        { std::numeric_limits<int>::max(), "2147483648", 1024 },
        { std::numeric_limits<int>::min(), "-2147483647", 0 },
        { -1, "0", 0 },
        { "lots", "1", 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.last.toString());
        auto sequence = DocumentEdits::sequence (controller, 0);
        // The document is edited directly, bypassing the controller, so stepChanged has to be
        // called to bring the panel back in step.
        sequence.getChildWithName (IDs::steps).setProperty (IDs::last, c.last, nullptr);
        sequencer.stepChanged();
        deliverMessages();

        EXPECT_EQ (sequencer.getLengthField().getText(), c.shown);
        EXPECT_EQ (sequencer.getStepper().getNumCells(), c.cells);
        EXPECT_GE (sequencer.getStepper().getCellSize(), 40);

        // One playback tick runs on the odd stored value, and then every sequence is removed
        // before the next case.
        sequencer.timerCallback();
        controller.getDataManager().getOrCreateChild (IDs::sequences).removeAllChildren (nullptr);
    }
}

TEST_F (SequencerTest, nextAndPreviousWrapRoundTheSequences)
{
    // From the first sequence, previous wraps to index 15, the last of the 16 navigable by
    // default.
    click (sequencer.getPreviousButton());
    EXPECT_EQ (controller.getCurrentSequence(), 15);
    EXPECT_EQ (sequencer.getNumberField().getText(), "16");

    click (sequencer.getNextButton());
    EXPECT_EQ (controller.getCurrentSequence(), 0);

    click (sequencer.getNextButton());
    EXPECT_EQ (controller.getCurrentSequence(), 1);

    click (sequencer.getPreviousButton());
    EXPECT_EQ (controller.getCurrentSequence(), 0);
}

TEST_F (SequencerTest, plusAndMinusChangeTheLengthByOneStep)
{
    // The plus button adds one step and counts toward repetitiveStrain.
    click (sequencer.getPlusButton());
    EXPECT_EQ (controller.getLastStepIndex(), 16);
    EXPECT_EQ (sequencer.getLengthField().getText(), "17");
    EXPECT_EQ (countOf (Achievements::repetitiveStrain), 1);

    controller.setLastStep (1);
    click (sequencer.getMinusButton());
    EXPECT_EQ (controller.getLastStepIndex(), 0);

    // Minus at a single step leaves the length unchanged.
    click (sequencer.getMinusButton());
    EXPECT_EQ (controller.getLastStepIndex(), 0) << "a sequence keeps its one step";
    EXPECT_EQ (sequencer.getStepper().getNumCells(), 1);
}

TEST_F (SequencerTest, playTogglesPlaybackAtFourTicksASecond)
{
    auto& playButton = sequencer.getPlayButton();

    click (playButton);
    EXPECT_TRUE (playButton.getToggleState());
    EXPECT_TRUE (sequencer.isTimerRunning());
    // 250 ms between ticks gives four ticks a second.
    EXPECT_EQ (sequencer.getTimerInterval(), 250);

    // Changing the sequence keeps it playing.
    click (sequencer.getNextButton());
    EXPECT_TRUE (sequencer.isTimerRunning());

    click (playButton);
    EXPECT_FALSE (playButton.getToggleState());
    EXPECT_FALSE (sequencer.isTimerRunning());
}

TEST_F (SequencerTest, playbackLoopsAndCountsEachWrap)
{
    controller.setLastStep (3);

    // Four steps, starting on step 1, wrap twice in nine ticks, so looper counts 2.
    EXPECT_EQ (play (9), (std::vector<int> { 2, 3, 4, 1, 2, 3, 4, 1, 2 }));
    EXPECT_EQ (countOf (Achievements::looper), 2);

    deliverMessages();
    // The last tick showed step 2, index 1, so the row lights that cell once messages are
    // delivered.
    EXPECT_TRUE (sequencer.getStepper().getCell (1)->getToggleState()) << "the row follows";
}

TEST_F (SequencerTest, playbackOfOneStepNeverMovesNorLoops)
{
    controller.setLastStep (0);

    EXPECT_EQ (play (4), (std::vector<int> { 1, 1, 1, 1 }));
    EXPECT_EQ (countOf (Achievements::looper), 0);
}

TEST_F (SequencerTest, playbackStopsAtStepOneThousandInALongerSequence)
{
    controller.setLastStep (1023);
    controller.selectStep (997);

    // Step 998 is selected, so the ticks reach 1000 and stop there even though the sequence has
    // 1024 steps; because it never wraps, nothing counts for looper.
    EXPECT_EQ (play (4), (std::vector<int> { 999, 1000, 1000, 1000 }));
    EXPECT_EQ (countOf (Achievements::looper), 0);
}

TEST_F (SequencerTest, onlyAnUnbrokenRunOfPlayPressesCounts)
{
    auto& playButton = sequencer.getPlayButton();

    click (playButton);
    click (playButton);
    // Two play presses in a row count 2.
    EXPECT_EQ (countOf (Achievements::theDorvan), 2);

    for (auto* other : { &sequencer.getNextButton(), &sequencer.getPreviousButton(), &sequencer.getPlusButton(),
                         &sequencer.getMinusButton() })
    {
        click (playButton);
        ASSERT_GT (countOf (Achievements::theDorvan), 0);

        // Any other button between play presses clears the count to zero.
        click (*other);
        EXPECT_EQ (countOf (Achievements::theDorvan), 0);
    }
}

TEST_F (SequencerTest, theCopyGuideHangsOverTheStepRowFromThePanelsParent)
{
    auto& guide = sequencer.getCopyGuide();

    EXPECT_EQ (guide.getParentComponent(), &parent);
    EXPECT_FALSE (guide.isVisible());
    // x is the panel's 50 plus the viewport's 200, and the width matches the 1000 px viewport.
    EXPECT_EQ (guide.getBounds(), Rect (250, 500, 1000, 100));

    sequencer.setTopLeftPosition (60, 400);
    // Moving the panel by 10 and −150 moves the guide by the same amounts.
    EXPECT_EQ (guide.getBounds(), Rect (260, 350, 1000, 100)) << "it follows the panel";
}

TEST_F (SequencerTest, theCopyGuidesArcsLandOnTheCellsOfTheScrolledRow)
{
    controller.setLastStep (199);
    controller.selectStep (100);
    deliverMessages();
    // The row has to be scrolled so that the test checks arcs placed on scrolled cell positions.
    ASSERT_GT (sequencer.getViewport().getViewPositionX(), 0);

    auto& stepper = sequencer.getStepper();
    auto& source = *stepper.getCell (100);
    const auto pressed = source.getLocalBounds().getCentre().toFloat();
    // Drag positions are taken in the source cell's coordinates, so the centre of cell 102 is
    // shifted by the source's position.
    const auto target = (stepper.getCell (102)->getBounds().getCentre() - source.getPosition()).toFloat();

    source.mouseDown (SyntheticMouse::event (source, pressed, pressed));
    source.mouseDrag (SyntheticMouse::event (source, target, pressed));

    auto& guide = sequencer.getCopyGuide();
    ASSERT_TRUE (guide.isVisible());

    const auto image = guide.createComponentSnapshot (guide.getLocalBounds());
    const auto alphaOverCell = [&] (int cell)
    {
        const auto x =
            parent.getLocalPoint (stepper.getCell (cell), stepper.getCell (cell)->getLocalBounds().getCentre()).x;
        return image.getPixelAt (x - guide.getX(), guide.getHeight() - 20).getAlpha();
    };

    EXPECT_GT (alphaOverCell (100), 0);
    // Cell 101 lies between source and target and has no arc ending over it.
    EXPECT_EQ (alphaOverCell (101), 0);
    EXPECT_GT (alphaOverCell (102), 0);

    source.mouseUp (SyntheticMouse::event (source, target, pressed));
    // Releasing the mouse hides the guide again.
    EXPECT_FALSE (guide.isVisible());
}

TEST_F (SequencerTest, paintsATranslucentPanel)
{
    const auto image = sequencer.createComponentSnapshot (sequencer.getLocalBounds());
    const auto inside = image.getPixelAt (5, 50);
    const auto expected = Palette::slateDark.withAlpha (Palette::floatingPanelAlpha);

    // A tolerance of 1 per channel allows rounding once the translucent colour is stored in the
    // image.
    EXPECT_NEAR (inside.getAlpha(), expected.getAlpha(), 1);
    EXPECT_NEAR (inside.getRed(), expected.getRed(), 1);
    EXPECT_NEAR (inside.getGreen(), expected.getGreen(), 1);
    EXPECT_NEAR (inside.getBlue(), expected.getBlue(), 1);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corners";
}

TEST_F (SequencerTest, theButtonsAreDiscsWithTheirSymbolsCutOut)
{
    // At 512 px the icons are drawn at the size they are designed in, one unit to the pixel.
    const auto pixel = [] (juce::Button& button, int x, int y)
    {
        // Each sample resizes the button to 512 before taking the snapshot.
        button.setSize (512, 512);
        return button.createComponentSnapshot (button.getLocalBounds()).getPixelAt (x, y);
    };

    const std::pair<juce::Button*, juce::Point<int>> symbols[] = {
        { &sequencer.getPlayButton(), { 256, 256 } }, { &sequencer.getPreviousButton(), { 160, 256 } },
        { &sequencer.getNextButton(), { 352, 256 } }, { &sequencer.getMinusButton(), { 256, 256 } },
        { &sequencer.getPlusButton(), { 256, 160 } },
    };

    for (const auto& [button, symbol] : symbols)
    {
        // Points near the top and bottom edge fall on the disc; the symbol point must be fully
        // transparent.
        EXPECT_EQ (pixel (*button, 256, 40), Palette::blue);
        EXPECT_EQ (pixel (*button, 256, 480), Palette::blue);
        EXPECT_EQ (pixel (*button, symbol.x, symbol.y).getAlpha(), 0);
    }

    // Playing, the play button shows pause bars on an orange disc.
    auto& playButton = sequencer.getPlayButton();
    playButton.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (pixel (playButton, 256, 40), Palette::orange);
    EXPECT_EQ (pixel (playButton, 256, 256), Palette::orange);
    // Points 204 and 308 fall on the two pause bars, which are cut out, while the centre between
    // them shows the disc.
    EXPECT_EQ (pixel (playButton, 204, 256).getAlpha(), 0);
    EXPECT_EQ (pixel (playButton, 308, 256).getAlpha(), 0);
}
