/*
 * Draws one screen row of the stage browser: a background and name that are dimmer when folded,
 * and a fold arrow, all within the header band.
 */
#include "ScreenBrowserComponent.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

ScreenBrowserComponent::ScreenBrowserComponent (const juce::String& screenName, bool startFolded)
    : FoldableComponent (startFolded)
{
    setName (screenName);
    setHeaderHeight (rowHeaderHeight);
}

void ScreenBrowserComponent::paint (juce::Graphics& g)
{
    g.fillAll (isFolded() ? Palette::slateDeep : Palette::slateDeep.brighter (0.1f));

    // The band is clipped to the row's height, so a row shorter than its header still centres its
    // text.
    const auto header = juce::jmin (getHeight(), getHeaderHeight());
    const auto arrowSize = 0.12f * (float) header;

    g.setColour (isFolded() ? Palette::greyBlue : Palette::greyBlue.darker (0.1f));
    g.setFont (Typefaces::getFont (15.0f, juce::Font::bold));
    g.drawText (getName(), 35, 0, juce::jmax (0, getWidth() - 35), header, juce::Justification::centredLeft, true);
    drawFoldArrow (g, { 20.0f, (float) header / 2.0f }, { arrowSize, arrowSize }, 2.0f);
}
