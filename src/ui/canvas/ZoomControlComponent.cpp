/*
 * Builds the floating zoom panel and wires it to a zoomport in both directions. Edits in the value
 * field and clicks on the two buttons call into the zoomport. The zoomport's zoom and pan-mode
 * callbacks update the field and the hand button. The destructor clears those callbacks so the
 * zoomport never calls into a panel that is gone.
 */
#include "ZoomControlComponent.h"

#include "style/Palette.h"

#include <TorvekBinaryData.h>

ZoomControlComponent::ZoomControlComponent (ZoomportComponent& zoomportToControl)
    : zoomport (zoomportToControl), fitButton (TorvekBinaryData::compress_svg, TorvekBinaryData::compress_svgSize),
      handButton (TorvekBinaryData::hand_svg, TorvekBinaryData::hand_svgSize)
{
    // The panel's own background lets presses through to the canvas below, while its children
    // still take them.
    setInterceptsMouseClicks (false, true);

    valueField.onValueEntered = [this] (float scale) { zoomport.zoomTo (scale); };
    // Shows the current scale at once, before the zoomport reports any change.
    valueField.setZoom (zoomport.getScale());
    zoomport.onZoomChanged = [this] (float scale) { valueField.setZoom (scale); };
    addAndMakeVisible (valueField);

    for (auto* button : { &fitButton, &handButton })
    {
        button->setColours (Palette::blue, Palette::blueLight, Palette::orange, Palette::blue);
        addAndMakeVisible (button);
    }

    fitButton.onClick = [this] { zoomport.fitToView (1.0f); };

    handButton.setClickingTogglesState (true);
    // With clicking toggling the state, the button has already flipped when onClick runs, so its
    // state is the requested mode.
    handButton.onClick = [this] { zoomport.setPanMode (handButton.getToggleState()); };
    // The echo uses dontSendNotification so that setting the state does not fire onClick and call
    // setPanMode a second time.
    zoomport.onPanModeChanged = [this] (bool panMode)
    { handButton.setToggleState (panMode, juce::dontSendNotification); };
}

ZoomControlComponent::~ZoomControlComponent()
{
    zoomport.onZoomChanged = nullptr;
    zoomport.onPanModeChanged = nullptr;
}

void ZoomControlComponent::paint (juce::Graphics& g)
{
    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 10.0f);
}

void ZoomControlComponent::resized()
{
    // After a 10-pixel margin: a 60-wide field, a 30-pixel gap, then two 20-wide slots whose icons
    // are inset by 5 horizontally and 2 vertically.
    auto area = getLocalBounds().reduced (10);

    valueField.setBounds (area.removeFromLeft (60).reduced (0, 2));
    area.removeFromLeft (30);
    fitButton.setBounds (area.removeFromLeft (20).reduced (5, 2));
    handButton.setBounds (area.removeFromLeft (20).reduced (5, 2));
}
