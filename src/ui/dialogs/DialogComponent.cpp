/*
 * Builds a desktop dialog with a title, a scrolling message and one button per text, and ends its
 * modal state with the pressed button's index. resized stacks the title, a 192-pixel message
 * viewport and a 100-pixel button row. It measures the message's wrapped height so the viewport
 * can scroll it. Buttons are laid from the right edge leftwards in the order given, so the first
 * text ends up rightmost.
 */
#include "DialogComponent.h"

#include "style/Palette.h"

DialogComponent::DialogComponent (const juce::String& title, const juce::String& message,
                                  const juce::StringArray& buttonTexts)
    : accentColour (Palette::dialogAccent), titleColour (Palette::dialogTitle), textColour (Palette::dialogText)
{
    // Cleared again in the destructor, before the member look and feel is destroyed while still in
    // use.
    setLookAndFeel (&lookAndFeel);

    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setFont ({ "Verdana", 36.0f, juce::Font::bold });
    addAndMakeVisible (titleLabel);

    messageLabel.setText (message, juce::dontSendNotification);
    messageLabel.setFont ({ "Verdana", 24.0f, juce::Font::plain });
    messageLabel.setMinimumHorizontalScale (1.0f);
    messageLabel.setJustificationType (juce::Justification::topLeft);
    // Passing false means the viewport does not own the label, which is a member of this dialog.
    viewport.setViewedComponent (&messageLabel, false);
    addAndMakeVisible (viewport);

    for (const auto& text : buttonTexts)
    {
        auto* button = buttons.add (new juce::TextButton (text));

        // Each button whose text differs from the first text is joined on its right edge, toward
        // the buttons laid out before it.
        if (text != buttonTexts[0])
            button->setConnectedEdges (juce::Button::ConnectedOnRight);

        button->addListener (this);
        addAndMakeVisible (button);
    }

    setSize (800, 450);
    addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowIsTemporary
                  | juce::ComponentPeer::windowHasDropShadow);
    centreWithSize (getWidth(), getHeight());
}

DialogComponent::~DialogComponent()
{
    setLookAndFeel (nullptr);
}

void DialogComponent::setColours (juce::Colour accent, juce::Colour title, juce::Colour text)
{
    accentColour = accent;
    titleColour = title;
    textColour = text;

    titleLabel.setColour (juce::Label::textColourId, title.withSaturation (0.75f));
    messageLabel.setColour (juce::Label::textColourId, text);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, title);
    repaint();
}

void DialogComponent::buttonClicked (juce::Button* button)
{
    // The button's index in buttons, 0 for the first text, becomes the modal result.
    exitModalState (buttons.indexOf (static_cast<juce::TextButton*> (button)));
}

void DialogComponent::paint (juce::Graphics& g)
{
    g.fillAll (accentColour.withBrightness (0.5f).withSaturation (0.95f));

    g.setColour (textColour.withSaturation (0.05f));
    // Divider at the top of the 100-pixel button row.
    g.drawHorizontalLine (getHeight() - 100, 0.0f, (float) getWidth());
}

void DialogComponent::resized()
{
    auto area = getLocalBounds().withTrimmedLeft (25).withTrimmedRight (25);

    titleLabel.setBounds (area.removeFromTop (100));
    viewport.setBounds (area.removeFromTop (192));

    juce::AttributedString text;
    text.append (messageLabel.getText(), messageLabel.getFont());
    juce::TextLayout layout;
    layout.createLayout (text, (float) viewport.getWidth());
    // The label's height is the wrapped text's height rounded up plus 10; a 70.2-pixel layout
    // gives 81. Anything taller than the viewport scrolls.
    messageLabel.setBounds (0, 0, viewport.getWidth(), (int) std::ceil (layout.getHeight()) + 10);

    layOutButtons (area.removeFromBottom (100));
}

void DialogComponent::layOutButtons (juce::Rectangle<int> row)
{
    // A 100-pixel row gives 60-pixel buttons between 20-pixel margins; jmax keeps a row under 40
    // pixels from producing a negative height.
    const auto buttonHeight = juce::jmax (0, row.getHeight() - 40);
    row = row.withTrimmedTop (20).withHeight (buttonHeight);

    // Each button takes its best width, capped by what is left of the row, so later buttons
    // shrink, down to zero, once the row runs out.
    for (auto* button : buttons)
        button->setBounds (
            row.removeFromRight (juce::jmin (row.getWidth(), button->getBestWidthForHeight (buttonHeight))));
}
