#pragma once

#include "ui/look/FlatButtonLookAndFeel.h"

/** Torvek's own modal message box: a title, a scrolling message and a row of text buttons.
    It is a window of its own; DialogPresenter shows it and returns the pressed button's index.
*/
class DialogComponent : public juce::Component,
                        private juce::Button::Listener
{
public:
    DialogComponent (const juce::String& title, const juce::String& message, const juce::StringArray& buttonTexts);
    ~DialogComponent() override;

    void setColours (juce::Colour accent, juce::Colour title, juce::Colour text);

    const juce::Label& getTitleLabel() const noexcept { return titleLabel; }
    const juce::Label& getMessageLabel() const noexcept { return messageLabel; }
    const juce::Viewport& getMessageViewport() const noexcept { return viewport; }
    int getNumButtons() const noexcept { return buttons.size(); }
    juce::TextButton* getButton (int index) const noexcept { return buttons[index]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked (juce::Button*) override;
    void layOutButtons (juce::Rectangle<int> row);

    FlatButtonLookAndFeel lookAndFeel;
    juce::Label messageLabel;
    juce::Viewport viewport;
    juce::Label titleLabel;
    juce::OwnedArray<juce::TextButton> buttons;
    juce::Colour accentColour, titleColour, textColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogComponent)
};
