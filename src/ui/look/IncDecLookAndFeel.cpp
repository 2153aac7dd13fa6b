/*
 * Draws a slider's increment and decrement glyphs at three quarters of the button height, never
 * below 20 points, in the button-on colour while pressed and at half opacity when disabled.
 */
#include "IncDecLookAndFeel.h"

void IncDecLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    g.setFont (getDefaultFont (juce::jmax ((float) button.getHeight() * 0.75f, 20.0f)));

    if (isDown)
        g.setColour (findColour (juce::TextButton::buttonOnColourId));
    else
        g.setColour (
            findColour (juce::TextButton::textColourOffId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 2);
}
