#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A strip over the canvas that tells of a problem without stopping the work: a line or two of
    text and one button at its right end. The bars of particular problems derive from it.
*/
class NoticeBar : public juce::Component
{
public:
    NoticeBar (const juce::String& buttonText, int buttonWidth);

    /** What the bar says; empty while there is nothing to say. */
    const juce::String& getText() const noexcept { return text; }

    juce::Button& getButton() noexcept { return button; }

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** Shows the text, or hides the bar when it is empty. */
    void show (const juce::String& newText);

private:
    juce::String text;
    juce::TextButton button;
    const int buttonWidth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoticeBar)
};
