/*
 * Drives the main content through keyPressed and the project controller. The tests cover stepping
 * with the arrow keys, copying and pasting a step, the shortcut for the hidden menu, where the
 * sequencer sits, keyboard focus and the starting size. StepCounter counts step-change
 * notifications, so a test can tell whether a key changed any step at all.
 */
#include "ContentScene.h"
#include "app/PanelLayout.h"

#include "support/FocusedWindow.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    struct StepCounter : public ProjectController::Listener
    {
        void stepChanged() override { ++count; }
        int count = 0;
    };

    struct MainContentComponentTest : public ::testing::Test
    {
        // The listener is removed in the destructor body, while steps still exists, so the
        // controller does not keep a pointer to a destroyed counter.
        MainContentComponentTest() { controller.addListener (&steps); }
        ~MainContentComponentTest() override { controller.removeListener (&steps); }

        // Calls keyPressed directly, so these tests need no focus and no window. The result tells
        // whether the content took the key.
        bool press (const juce::KeyPress& key) { return content.keyPressed (key); }

        static juce::KeyPress ctrl (char key, int extraModifiers = 0)
        {
            // commandModifier is Ctrl on Windows and Linux and Cmd on macOS, so each shortcut is
            // tested as the platform sees it.
            return juce::KeyPress (key, juce::ModifierKeys::commandModifier | extraModifiers, 0);
        }

        ContentScene scene;
        MainContentComponent& content = scene.content;
        ProjectController& controller = scene.controller;
        StepCounter steps;
    };

    /** Needs the display's keyboard focus, so it runs with no other test beside it. */
    struct MainContentFocusTest : public MainContentComponentTest
    {
    };
}

TEST_F (MainContentComponentTest, leftArrowStepsBackAndWrapsToTheLastStep)
{
    // From step 0, the left arrow wraps to 15, the last of the 16 steps.
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (controller.getCurrentStep(), 15);

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (controller.getCurrentStep(), 14);

    // With Shift held, the key is still taken, but the step stays where it is.
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (controller.getCurrentStep(), 14) << "only without modifiers";
}

TEST_F (MainContentComponentTest, rightArrowStepsForwardAndWrapsToTheFirstStep)
{
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (controller.getCurrentStep(), 1);

    controller.selectStep (15);
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (controller.getCurrentStep(), 0);

    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ (controller.getCurrentStep(), 0) << "only without modifiers";
}

TEST_F (MainContentComponentTest, theSequencerSitsAtTheBottomAndShowsTheDocument)
{
    auto& sequencer = content.getSequencer();
    EXPECT_TRUE (sequencer.isVisible());
    EXPECT_EQ (sequencer.getParentComponent(), &content);
    EXPECT_EQ (sequencer.getCopyGuide().getParentComponent(), &content);
    EXPECT_EQ (sequencer.getStepper().getNumCells(), 16);

    for (auto size : { juce::Point<int> (1200, 900), juce::Point<int> (90, 60) })
    {
        content.setSize (size.x, size.y);
        const auto layout =
            PanelLayout::compute (size.x, size.y, juce::LookAndFeel::getDefaultLookAndFeel().getDefaultMenuBarHeight());
        EXPECT_EQ (sequencer.getBounds(), layout.sequencer);
    }

    // Last step index 7 shows as a length of 8, because the field counts steps rather than
    // indexing them.
    controller.setLastStep (7);
    EXPECT_EQ (sequencer.getLengthField().getText(), "8") << "it is told of changes";
}

TEST_F (MainContentComponentTest, copyAndPasteCarryAStepToAnother)
{
    // Pasting with an empty clipboard still takes the key but changes no step.
    EXPECT_TRUE (press (ctrl ('v')));
    EXPECT_EQ (steps.count, 0) << "nothing copied yet";

    controller.setCurrentStepSlices ({ 3, 1, 2 });
    // Upper-case and lower-case letters both work as shortcuts.
    EXPECT_TRUE (press (ctrl ('C')));
    EXPECT_EQ (content.getStepClipboard(), SliceIds ({ 3, 1, 2 }));

    controller.selectStep (4);
    EXPECT_TRUE (press (ctrl ('V')));
    EXPECT_EQ (controller.getStepSlices (0, 4), SliceIds ({ 3, 1, 2 }));

    // Step 9 holds no slices here, so copying it gives an empty clipboard.
    controller.selectStep (9);
    press (ctrl ('c'));
    const auto before = steps.count;
    press (ctrl ('v'));
    EXPECT_EQ (steps.count, before) << "an empty step on the clipboard pastes nothing";
}

TEST_F (MainContentComponentTest, ctrlShiftXShowsAndHidesTheExperimentalMenu)
{
    EXPECT_EQ (content.getMenuBarNames(), juce::StringArray ({ "File", "Edit" }));

    // Ctrl+Shift+X adds the third menu and the same keys remove it again; Ctrl+X alone leaves the
    // menus as they are.
    press (ctrl ('x', juce::ModifierKeys::shiftModifier));
    EXPECT_EQ (content.getMenuBarNames(), juce::StringArray ({ "File", "Edit", "Experimental" }));
    const auto menu = content.getMenuForIndex (2, "Experimental");
    EXPECT_EQ (menu.getNumItems(), 1);

    press (ctrl ('x', juce::ModifierKeys::shiftModifier));
    EXPECT_EQ (content.getMenuBarNames(), juce::StringArray ({ "File", "Edit" }));

    press (ctrl ('x'));
    EXPECT_EQ (content.getMenuBarNames().size(), 2) << "the modifiers must match exactly";
}

TEST_F (MainContentFocusTest, everyKeyIsTakenAndLeavesTheFocusOnTheContent)
{
    // A plain component serves as the window, and a text editor takes the focus first, so the test
    // can see the content win it back.
    juce::Component window;
    window.setBounds (0, 0, 800, 600);
    window.addAndMakeVisible (content);
    showFocusedWindow (window);

    juce::TextEditor other;
    window.addAndMakeVisible (other);
    other.grabKeyboardFocus();

    EXPECT_TRUE (press (juce::KeyPress ('q')));
    EXPECT_TRUE (content.hasKeyboardFocus (false));
    EXPECT_EQ (steps.count, 0);
    // Alt+F4 is the one key shown here that the content lets through.
    EXPECT_FALSE (press (juce::KeyPress (juce::KeyPress::F4Key, juce::ModifierKeys::altModifier, 0)))
        << "Alt+F4 closes the window";

    other.grabKeyboardFocus();
    content.setSize (640, 480);
    EXPECT_TRUE (content.hasKeyboardFocus (false)) << "a resize takes the focus back";

    juce::TextEditor dialog;
    dialog.setBounds (0, 0, 200, 30);
    dialog.addToDesktop (0);
    dialog.setVisible (true);
    // A modal dialog on the desktop keeps the focus, even across a resize of the content.
    dialog.enterModalState (true);
    content.setSize (800, 600);
    EXPECT_TRUE (dialog.hasKeyboardFocus (false)) << "an open dialog keeps the keys";
    dialog.exitModalState (0);
}

TEST_F (MainContentComponentTest, startsAtThreeQuartersOfTheMainDisplay)
{
    const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    // Rounded up: a user area of 1920 by 1040 gives 1440 by 780.
    EXPECT_EQ (content.getWidth(), (int) std::ceil (area.getWidth() * 0.75));
    EXPECT_EQ (content.getHeight(), (int) std::ceil (area.getHeight() * 0.75));
}
