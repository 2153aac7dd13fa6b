/*
 * A slice row that holds its enabled state, flips it on a mouse release and reports it through
 * onToggle. It paints a check square, filled when enabled, and the name.
 */
#include "SliceBrowserComponent.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

SliceBrowserComponent::SliceBrowserComponent (const juce::String& sliceName, bool isEnabled, juce::int64 sliceId)
    : juce::Component (sliceName), enabled (isEnabled), uniqueId (sliceId)
{
}

void SliceBrowserComponent::setSliceEnabled (bool isEnabled)
{
    enabled = isEnabled;
    repaint();
}

void SliceBrowserComponent::mouseUp (const juce::MouseEvent&)
{
    setSliceEnabled (! enabled);

    // Last, as the controller tells every view of the change from here.
    if (onToggle)
        onToggle (enabled);
}

void SliceBrowserComponent::paint (juce::Graphics& g)
{
    g.fillAll (Palette::slate.darker (0.1f));

    // The side is the height less 13, centred on x 20. A 20 pixel row gives a 7 pixel square from
    // x 17, and rows of 13 or less draw none.
    if (const auto side = getHeight() - 13; side > 0)
    {
        const juce::Rectangle<float> square ((float) (20 - side / 2), 6.0f, (float) side, (float) side);
        g.setColour (Palette::blue);

        if (enabled)
            g.fillRoundedRectangle (square, 2.0f);
        else
            g.drawRoundedRectangle (square, 2.0f, 1.0f);
    }

    g.setColour (enabled ? Palette::greyBlue : Palette::greyBlue.darker (0.35f));
    g.setFont (Typefaces::getFont (11.0f));
    g.drawText (getName(), 35, 0, juce::jmax (0, getWidth() - 35), getHeight(), juce::Justification::centredLeft, true);
}
