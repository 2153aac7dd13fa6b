#include "MultiDragButton.h"

MultiDragButton::MultiDragButton() : juce::Button ({})
{
    // A click on the canvas leaves the keyboard focus with the window's content, whose keys
    // step through the sequence.
    setWantsKeyboardFocus (false);
}

void MultiDragButton::invert()
{
    setToggleState (! getToggleState(), juce::dontSendNotification);
}

void MultiDragButton::mouseDown (const juce::MouseEvent& event)
{
    lastToggled = nullptr;
    juce::Button::mouseDown (event);
}

void MultiDragButton::mouseDrag (const juce::MouseEvent& event)
{
    auto* parent = getParentComponent();

    if (parent == nullptr)
        return;

    // The parent's own search honours every sibling's hit test. The ordinary drag handling is
    // left out on purpose: it would release this button once the pointer leaves it.
    auto* under = dynamic_cast<MultiDragButton*> (parent->getComponentAt (getPosition() + event.getPosition()));

    if (under != nullptr && under != lastToggled)
    {
        under->invert();
        lastToggled = under;
    }
}

void MultiDragButton::mouseUp (const juce::MouseEvent& event)
{
    if (lastToggled == nullptr)
        invert();

    lastToggled = nullptr;
    juce::Button::mouseUp (event);
}
