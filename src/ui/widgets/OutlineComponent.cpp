/*
 * Keeps a frame exactly the size of its content plus the margin on each side. When the content
 * resizes, the frame refits to it; when the frame is resized, the content follows.
 */
#include "OutlineComponent.h"

#include "style/Palette.h"

OutlineComponent::OutlineComponent (int marginAroundContent) : margin (marginAroundContent) {}

OutlineComponent::~OutlineComponent() = default;

void OutlineComponent::setContent (std::unique_ptr<juce::Component> newContent)
{
    content = std::move (newContent);

    if (content != nullptr)
    {
        addAndMakeVisible (*content);
        content->setTopLeftPosition (margin, margin);
        // Content 100 by 40 with a margin of 10 gives a frame 120 by 60.
        fitToContent();
    }
}

void OutlineComponent::paint (juce::Graphics& g)
{
    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), (float) margin);
}

void OutlineComponent::resized()
{
    if (content != nullptr)
        content->setBounds (getLocalBounds().reduced (margin));
}

void OutlineComponent::childBoundsChanged (juce::Component* child)
{
    if (child == content.get())
        fitToContent();
}

void OutlineComponent::fitToContent()
{
    setSize (content->getWidth() + 2 * margin, content->getHeight() + 2 * margin);
}
