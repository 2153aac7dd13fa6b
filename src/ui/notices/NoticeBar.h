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

    /** Paints the look every notice shares: the rounded box, its frame, and up to two lines of
        text that leave textRightInset pixels free at the right end. */
    static void paintNotice (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour frame,
                             juce::Colour textColour, const juce::String& text, int textRightInset);

    /** The space around what a notice holds. */
    static constexpr int margin = 8;

protected:
    /** Shows the text, or hides the bar when it is empty. */
    void show (const juce::String& newText);

private:
    juce::String text;
    juce::TextButton button;
    const int buttonWidth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoticeBar)
};
