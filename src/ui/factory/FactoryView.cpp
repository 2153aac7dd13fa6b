/*
 * Builds the factory panel's controls inside a foldable body and turns their state into a Pattern
 * that the controller's factory applies. When the grid changes, it copies the factory's pattern
 * back into the controls. Every control callback leads to applyFromControls, which applies only
 * while the panel is open and then refreshes the value labels. gridChanged writes the controls
 * without notifications, so it never triggers a new apply.
 */
#include "FactoryView.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

namespace
{
    constexpr int margin = 10, controlHeight = 35;
    constexpr float cornerSize = 10.0f;

    // The width the main window gives the panel, which it sets again on every layout.
    constexpr int usualWidth = 130;
}

FactoryView::FactoryView (ProjectController& controllerToShow) : FoldableComponent (true), controller (controllerToShow)
{
    auto content = std::make_unique<FoldableContent>();
    content->setSize (usualWidth, contentHeight);

    content->addAndMakeVisible (grainBox);
    // Item ids 1 to 4 are the values stored in Pattern::grain, with Horizontal as 1.
    grainBox.addItemList ({ "Horizontal", "Vertical", "Row", "Column" }, 1);
    grainBox.setJustificationType (juce::Justification::centred);
    grainBox.onChange = [this] { applyFromControls(); };
    // The notification is sent asynchronously, so the first applyFromControls runs on a later
    // message-loop pass, after construction has finished.
    grainBox.setSelectedId (1, juce::sendNotificationAsync);

    content->addAndMakeVisible (flipXButton);
    content->addAndMakeVisible (flipYButton);
    content->addAndMakeVisible (blockName);
    content->addAndMakeVisible (blockValue);
    content->addAndMakeVisible (blockSlider);
    content->addAndMakeVisible (repeatName);
    content->addAndMakeVisible (repeatValue);
    content->addAndMakeVisible (repeatSlider);
    content->addAndMakeVisible (mirrorXButton);
    content->addAndMakeVisible (mirrorYButton);
    content->addAndMakeVisible (randomButton);
    content->addAndMakeVisible (resetGridButton);

    for (auto* button : { &flipXButton, &flipYButton, &mirrorXButton, &mirrorYButton, &randomButton })
        addToggle (*button);

    for (auto* label : { &blockValue, &repeatValue })
        label->setJustificationType (juce::Justification::centredRight);

    addSlider (blockSlider);
    blockSlider.setTextBoxIsEditable (false);
    addSlider (repeatSlider);
    repeatSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);

    resetGridButton.onClick = [this] { controller.getFactory().setFactoryGrid ({}, {}); };

    // Fills the labels from the sliders' starting value of 1 before the body is handed over.
    updateValueLabels();
    setContent (std::move (content));
    // Registering last means no gridChanged can arrive before every control exists and is wired.
    controller.addListener (this);
}

FactoryView::~FactoryView()
{
    controller.removeListener (this);
}

void FactoryView::addToggle (juce::TextButton& button)
{
    // Each press flips the toggle state first, and onClick then reads it.
    button.setClickingTogglesState (true);
    button.onClick = [this] { applyFromControls(); };
}

void FactoryView::addSlider (juce::Slider& slider)
{
    slider.setSliderStyle (juce::Slider::IncDecButtons);
    // The range allows whole numbers 1 to 8 only, and applyFromControls casts the value to int.
    slider.setRange (1.0, 8.0, 1.0);
    slider.setValue (1.0, juce::dontSendNotification);
    slider.setLookAndFeel (&incDecLookAndFeel);
    slider.onValueChange = [this] { applyFromControls(); };
}

//==============================================================================
void FactoryView::applyFromControls()
{
    // Folded, the panel only follows its own controls; the steps stay as they are.
    if (! isFolded())
    {
        // Grain is the combo box's selected id, so it is 0 if nothing is selected.
        Pattern pattern;
        pattern.grain = grainBox.getSelectedId();
        pattern.flipX = flipXButton.getToggleState();
        pattern.flipY = flipYButton.getToggleState();
        pattern.block = (int) blockSlider.getValue();
        pattern.repeat = (int) repeatSlider.getValue();
        pattern.mirrorX = mirrorXButton.getToggleState();
        pattern.mirrorY = mirrorYButton.getToggleState();
        pattern.random = randomButton.getToggleState();
        controller.getFactory().applyPattern (pattern);
    }

    // The labels are updated even while folded, so they always match the sliders.
    updateValueLabels();
}

void FactoryView::updateValueLabels()
{
    const auto repeat = (int) repeatSlider.getValue();

    blockValue.setText (juce::String ((int) blockSlider.getValue()), juce::dontSendNotification);
    // A repeat of 1 reads OFF, and a repeat of 3 reads 3.
    repeatValue.setText (repeat == 1 ? "OFF" : juce::String (repeat), juce::dontSendNotification);
}

void FactoryView::gridChanged()
{
    const auto pattern = controller.getFactory().getPattern();

    // dontSendNotification keeps these writes from calling applyFromControls and regenerating the
    // steps that the factory has just reported.
    grainBox.setSelectedId (pattern.grain, juce::dontSendNotification);
    flipXButton.setToggleState (pattern.flipX, juce::dontSendNotification);
    flipYButton.setToggleState (pattern.flipY, juce::dontSendNotification);
    blockSlider.setValue (pattern.block, juce::dontSendNotification);
    repeatSlider.setValue (pattern.repeat, juce::dontSendNotification);
    mirrorXButton.setToggleState (pattern.mirrorX, juce::dontSendNotification);
    mirrorYButton.setToggleState (pattern.mirrorY, juce::dontSendNotification);
    randomButton.setToggleState (pattern.random, juce::dontSendNotification);

    updateValueLabels();
}

//==============================================================================
void FactoryView::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    // The clamp keeps the header bar inside a panel that is folded shorter than the header.
    const auto header = juce::jmin (getHeight(), getHeaderHeight());

    // The whole panel, header included, is first filled with the translucent body colour.
    g.setColour (Palette::slateDark.withAlpha (Palette::floatingPanelAlpha));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);

    g.setColour (Palette::blue);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) header, cornerSize);

    g.setColour (Palette::navy);
    g.setFont (Typefaces::getFont (18.0f, juce::Font::bold));
    // The title starts 35 px in, and its width is clamped at zero for very narrow panels.
    g.drawText ("FACTORY", 35, 0, juce::jmax (0, width - 35), getHeaderHeight(), juce::Justification::centredLeft,
                true);

    paintFoldArrow (g);
}

void FactoryView::resized()
{
    // Controls fill the width less a 10 px margin on each side, which leaves 110 px at the usual
    // 130.
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    // The area is 390 px tall, and nine 35 px rows with gaps of 10, 10, 10, 10 and 20 px use 375
    // px of it.
    juce::Rectangle<int> area (margin, margin, width, juce::jmax (0, contentHeight - margin));

    const auto next = [&area] (int gap = 0)
    {
        area.removeFromTop (gap);
        return area.removeFromTop (controlHeight);
    };

    grainBox.setBounds (next());
    flipXButton.setBounds (next (10));
    flipYButton.setBounds (next());
    layoutSliderRow (next (10), blockName, blockValue, blockSlider);
    layoutSliderRow (next(), repeatName, repeatValue, repeatSlider);
    mirrorXButton.setBounds (next (10));
    mirrorYButton.setBounds (next());
    randomButton.setBounds (next (10));
    resetGridButton.setBounds (next (20));
}

void FactoryView::layoutSliderRow (juce::Rectangle<int> row, juce::Label& name, juce::Label& value,
                                   juce::Slider& slider)
{
    // The name takes up to 60 px and the value up to 30 px of what remains, so at 110 px the
    // slider is left with 20 px.
    const auto nameWidth = juce::jmin (row.getWidth(), 60);
    const auto valueWidth = juce::jmin (row.getWidth() - nameWidth, 30);

    name.setBounds (row.removeFromLeft (nameWidth).withTrimmedLeft (8));
    value.setBounds (row.removeFromLeft (valueWidth).withTrimmedRight (2));
    slider.setBounds (row);
}
