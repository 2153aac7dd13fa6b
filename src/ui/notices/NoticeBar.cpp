/*
 * Draws the shared notice look and places the one button of a bar. show stores the text and hides
 * the bar while it is empty. paintNotice is static, so other bars, such as the export bar, paint
 * the same box with their own colours and inset.
 */
#include "NoticeBar.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

namespace
{
    constexpr float cornerSize = 8.0f;
}

NoticeBar::NoticeBar (const juce::String& buttonText, int widthOfButton)
    : button (buttonText), buttonWidth (widthOfButton)
{
    addAndMakeVisible (button);

    // It lies over the canvas: only the button takes clicks.
    setInterceptsMouseClicks (false, true);
}

void NoticeBar::show (const juce::String& newText)
{
    text = newText;
    setVisible (text.isNotEmpty());
    repaint();
}

void NoticeBar::paint (juce::Graphics& g)
{
    // Orange frame and text; the text stops a margin short of the button, 108 pixels from the
    // right for a 100-pixel button, plus the text's own inset.
    paintNotice (g, getLocalBounds(), Palette::orange, Palette::orange, text, buttonWidth + margin);
}

void NoticeBar::paintNotice (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour frame,
                             juce::Colour textColour, const juce::String& text, int textRightInset)
{
    const auto area = bounds.toFloat();

    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (frame);
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);

    g.setColour (textColour);
    g.setFont (Typefaces::getFont (14.0f, juce::Font::bold));
    // The text keeps twice the margin from both ends, 16 pixels, before the right inset is taken
    // off; at most two lines are fitted.
    g.drawFittedText (text, bounds.reduced (margin * 2, 0).withTrimmedRight (textRightInset),
                      juce::Justification::centredLeft, 2);
}

void NoticeBar::resized()
{
    button.setBounds (getLocalBounds().reduced (margin).removeFromRight (buttonWidth));
}
