#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A pill-shaped single-line text field that reports text once it is committed with Return
    or by leaving the field, and goes back to the last committed text on Escape.
*/
class FlatTextEditor : public juce::Component
{
public:
    FlatTextEditor (juce::Colour backgroundColour, juce::Colour textColour);

    /** Shows a text without reporting it. */
    void setText (const juce::String& text);

    juce::String getText() const { return editor.getText(); }

    /** The underlying editor, for settings such as input restrictions. */
    juce::TextEditor& getEditor() noexcept { return editor; }

    std::function<void (const juce::String&)> onTextCommitted;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void commit();
    void revert();
    void resetCaret();
    void giveFocusBack();
    void fitFont();

    juce::TextEditor editor;
    juce::String lastCommittedText;
    juce::Colour backgroundColour, textColour;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlatTextEditor)
};
