#include "SaveWarningBar.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

namespace
{
    constexpr int margin = 8, buttonWidth = 100;
    constexpr float cornerSize = 8.0f;
}

SaveWarningBar::SaveWarningBar (ProjectController& controllerToFollow) : controller (controllerToFollow)
{
    saveAsButton.onClick = [this] { controller.saveDocumentAs(); };
    addAndMakeVisible (saveAsButton);

    // It lies over the canvas: only the button takes clicks.
    setInterceptsMouseClicks (false, true);

    controller.addListener (this);
    saveProblemChanged();
}

SaveWarningBar::~SaveWarningBar()
{
    controller.removeListener (this);
}

void SaveWarningBar::saveProblemChanged()
{
    const auto& problem = controller.getSaveProblem();

    text = problem.has_value()
               ? "Couldn't save " + problem->file.getFileName() + ": " + problem->reason + ". Trying again..."
               : juce::String();

    setVisible (problem.has_value());
    repaint();
}

void SaveWarningBar::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (Palette::orange);
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);

    g.setFont (Typefaces::getFont (14.0f, juce::Font::bold));
    g.drawFittedText (text, getLocalBounds().reduced (margin * 2, 0).withTrimmedRight (buttonWidth + margin),
                      juce::Justification::centredLeft, 2);
}

void SaveWarningBar::resized()
{
    saveAsButton.setBounds (getLocalBounds().reduced (margin).removeFromRight (buttonWidth));
}
