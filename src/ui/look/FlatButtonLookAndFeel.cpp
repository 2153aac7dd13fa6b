/*
 * Gives dialog text buttons a bold Verdana label and no background, except a short white vertical
 * stroke at the right edge of a button that is joined to a neighbour on its right.
 */
#include "FlatButtonLookAndFeel.h"

juce::Font FlatButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Six tenths of the height, capped at 15: a 20-pixel button gets 12-point text.
    const auto height = juce::jlimit (0.1f, 10000.0f, juce::jmin ((float) buttonHeight * 0.6f, 15.0f));
    return { "Verdana", "Bold", height };
}

void FlatButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                  bool)
{
    if (! button.isConnectedOnRight())
        return;

    const auto x = (float) button.getWidth();
    const auto h = (float) button.getHeight();

    g.setColour (juce::Colours::white);
    g.drawLine (x, h / 2.0f - h / 8.0f, x, h / 2.0f + h / 8.0f, 1.0f);
}
