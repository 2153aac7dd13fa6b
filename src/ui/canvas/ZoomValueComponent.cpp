#include "ZoomValueComponent.h"

#include "style/Palette.h"

#include <TorvekBinaryData.h>

ZoomValueComponent::ZoomValueComponent()
    : editor (Palette::blue, Palette::navy),
      magnifier (TorvekBinaryData::magnifier_svg, TorvekBinaryData::magnifier_svgSize)
{
    editor.getEditor().setInputRestrictions (0, "1234567890%");
    editor.onTextCommitted = [this] (const juce::String& text) { valueTyped (text); };
    addAndMakeVisible (editor);

    // Only an icon: it never reacts.
    magnifier.setColours (Palette::blueDark, Palette::blueDark, Palette::blueDark, Palette::blueDark);
    magnifier.setEnabled (false);
    addAndMakeVisible (magnifier);
}

void ZoomValueComponent::setZoom (float scale)
{
    // The scale comes out of float matrix arithmetic, so a typed 105 % can come back as
    // 104.99999 %; the small allowance keeps such a value from losing a whole percent.
    const auto percent = (double) scale * 100.0 * (1.0 + 1.0e-6);
    editor.setText (juce::String ((int) percent) + "%");
}

void ZoomValueComponent::valueTyped (const juce::String& text)
{
    const auto scale = text.removeCharacters ("%").getFloatValue() / 100.0f;

    if (scale > 0.0f && onValueEntered != nullptr)
        onValueEntered (scale);
}

void ZoomValueComponent::paint (juce::Graphics& g)
{
    g.setColour (Palette::blue);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), (float) getHeight() * 0.5f);
}

void ZoomValueComponent::resized()
{
    auto area = getLocalBounds();
    area.removeFromRight (12);
    magnifier.setBounds (area.removeFromRight (8).withY (-1));
    editor.setBounds (area);
}
