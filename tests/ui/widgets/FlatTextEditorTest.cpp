/*
 * Checks FlatTextEditor inside a plain window that takes keyboard focus, with a second TextEditor
 * to move the focus to. Tests type by focusing the inner juce::TextEditor and setting its text,
 * then send Return or Escape straight to keyPressed. Because commits and focus changes arrive
 * asynchronously, each key or focus change is followed by a short run of the message loop.
 * onTextCommitted collects every committed text.
 */
#include "ui/widgets/FlatTextEditor.h"
#include "support/FocusedWindow.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

namespace
{
    /** Typing needs the display's keyboard focus, so these run with no other test beside them. */
    struct FlatTextEditorFocusTest : public ::testing::Test
    {
        FlatTextEditorFocusTest()
        {
            window.setBounds (0, 0, 400, 100);
            // The window takes focus, so Return can hand the focus back to it rather than to the
            // next field.
            window.setWantsKeyboardFocus (true);
            window.addAndMakeVisible (field);
            window.addAndMakeVisible (next);
            field.setBounds (0, 0, 200, 30);
            next.setBounds (0, 40, 200, 30);
            showFocusedWindow (window);

            // "start" becomes the last committed text that Escape goes back to.
            field.setText ("start");
            field.onTextCommitted = [this] (const juce::String& text) { committed.add (text); };
        }

        void type (const juce::String& text)
        {
            editor.grabKeyboardFocus();
            editor.setText (text);
        }

        /** The editor reports Return, Escape and focus changes asynchronously. */
        static void deliver() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

        void press (int keyCode)
        {
            editor.keyPressed (juce::KeyPress (keyCode));
            deliver();
        }

        juce::Component window;
        FlatTextEditor field { juce::Colours::blue, juce::Colours::black };
        juce::TextEditor& editor = field.getEditor();
        juce::TextEditor next;
        juce::StringArray committed;
    };
}

TEST_F (FlatTextEditorFocusTest, returnCommitsChangedTextOnceAndGivesUpTheFocus)
{
    type ("typed");
    press (juce::KeyPress::returnKey);

    EXPECT_EQ (committed, juce::StringArray ({ "typed" }));
    EXPECT_TRUE (window.hasKeyboardFocus (false)) << "back to the owner that takes the keys, not to the next field";
    // Return also moves the caret back to the start.
    EXPECT_EQ (editor.getCaretPosition(), 0);

    // Typing the same text again commits nothing new.
    type ("typed");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (committed.size(), 1) << "unchanged text is not reported again";
}

TEST_F (FlatTextEditorFocusTest, theOwnerMayAnswerACommitWithATextOfItsOwn)
{
    field.onTextCommitted = [this] (const juce::String& text) { field.setText (text + "%"); };

    type ("250");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (field.getText(), "250%");

    type ("9");
    press (juce::KeyPress::escapeKey);
    EXPECT_EQ (field.getText(), "250%") << "Escape goes back to what the owner showed";
}

TEST_F (FlatTextEditorFocusTest, leavingTheFieldCommitsToo)
{
    type ("left");
    next.grabKeyboardFocus();
    deliver();

    EXPECT_EQ (committed, juce::StringArray ({ "left" }));
}

TEST_F (FlatTextEditorFocusTest, escapeRestoresTheLastCommittedTextSilently)
{
    type ("oops");
    press (juce::KeyPress::escapeKey);

    EXPECT_EQ (field.getText(), "start");
    EXPECT_TRUE (committed.isEmpty());
    EXPECT_FALSE (editor.hasKeyboardFocus (true));
}

TEST_F (FlatTextEditorFocusTest, setTextShowsWithoutReportingAndNeverStealsTheFocus)
{
    next.grabKeyboardFocus();
    field.setText ("shown");

    EXPECT_EQ (field.getText(), "shown");
    EXPECT_TRUE (committed.isEmpty());
    EXPECT_TRUE (next.hasKeyboardFocus (false));
}

TEST_F (FlatTextEditorFocusTest, longTextShrinksTheFontInStepsDownToAboutFortyPercent)
{
    field.setSize (200, 30);
    field.setText ("ab");
    // The font height is 0.666 of the 30-pixel field height, about 19.98.
    EXPECT_NEAR (editor.getFont().getHeight(), 30 * 0.666f, 0.01f);

    field.setText ("A text far too wide for a field of two hundred pixels");
    // Five steps of 0.9 give 19.98 × 0.59 ≈ 11.8, about 39% of the field height.
    EXPECT_NEAR (editor.getFont().getHeight(), 30 * 0.666f * std::pow (0.9f, 5.0f), 0.01f);
}
