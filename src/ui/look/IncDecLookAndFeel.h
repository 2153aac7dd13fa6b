#pragma once

#include "FlatLookAndFeel.h"

/** Turns a slider's increment and decrement buttons into bare, large glyphs. */
class IncDecLookAndFeel : public FlatLookAndFeel
{
public:
    IncDecLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IncDecLookAndFeel)
};
