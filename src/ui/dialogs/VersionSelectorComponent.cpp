/*
 * Builds the version chooser as a DialogComponent with only a title, adds one image button per
 * choice and lays them out in a wrapping flex row below the title. Each button ends the modal loop
 * with its own index. That index matches the Choice enum because version 6, version 7 and the
 * stage show are added in that order.
 */
#include "VersionSelectorComponent.h"

#include <TorvekBinaryData.h>

VersionSelectorComponent::VersionSelectorComponent (bool offerStageShow)
    : DialogComponent ("Choose your flavor...", {}, {})
{
    addChoice (TorvekBinaryData::ArenaSix_png, TorvekBinaryData::ArenaSix_pngSize);
    addChoice (TorvekBinaryData::ArenaSeven_png, TorvekBinaryData::ArenaSeven_pngSize);

    if (offerStageShow)
        addChoice (TorvekBinaryData::KestovaLogo_png, TorvekBinaryData::KestovaLogo_pngSize);

    // Lays out the buttons just added, without waiting for the next size change.
    resized();
}

void VersionSelectorComponent::addChoice (const char* imageData, int imageSize)
{
    const auto image = juce::ImageCache::getFromMemory (imageData, imageSize);
    // This is the index the button will report: 0 for the first choice added.
    const auto result = choices.size();

    auto* button = choices.add (new juce::ImageButton());
    // The normal image is drawn untinted, and hover and press overlay a faint white or black tint.
    button->setImages (false, true, true, image, 1.0f, juce::Colours::transparentBlack, image, 1.0f,
                       juce::Colours::white.withAlpha ((juce::uint8) 0x1a), image, 1.0f,
                       juce::Colours::black.withAlpha ((juce::uint8) 0x1a));
    button->onClick = [this, result] { exitModalState (result); };
    addAndMakeVisible (button);
}

void VersionSelectorComponent::resized()
{
    DialogComponent::resized();

    const auto width = getWidth() - 50;
    // The row sits 150 px down and 25 px in from each side, and is at most 100 px tall.
    const auto height = juce::jmin (getHeight() - 150, 100);

    juce::FlexBox row;
    row.flexDirection = juce::FlexBox::Direction::row;
    row.flexWrap = juce::FlexBox::Wrap::wrap;
    row.alignContent = juce::FlexBox::AlignContent::center;
    row.justifyContent = juce::FlexBox::JustifyContent::spaceBetween;

    for (auto* choice : choices)
        row.items.add (juce::FlexItem (*choice)
                           .withWidth ((float) (width / (choices.size() + 1)))
                           .withHeight ((float) height)
                           .withFlex (1.5f, 0.5f)
                           .withMargin (3.0f));

    row.performLayout (juce::Rectangle<int> (25, 150, width, height));
}
