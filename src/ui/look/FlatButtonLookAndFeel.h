#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The borderless text buttons of dialogs, with a short separator line between them. */
class FlatButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    FlatButtonLookAndFeel() = default;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlatButtonLookAndFeel)
};
