#pragma once

#include "controller/ProjectController.h"
#include "ui/look/IncDecLookAndFeel.h"
#include "ui/widgets/FoldableComponent.h"

/** The factory's foldable panel: the pattern controls of the current sequence.

    The controls mirror the sequence's stored pattern. While the panel is open, every change
    of a control generates the sequence's steps again at once; while it is folded, a change
    only updates the value labels. "Reset Grid" hands the grid back to the automatic borders.
    The panel starts folded; its owner shows the grid overlay through onFoldChanged.
*/
class FactoryView : public FoldableComponent,
                    public ProjectController::Listener
{
public:
    /** Shows the pattern of the controller's current sequence, and registers with the
        controller for as long as it exists. */
    explicit FactoryView (ProjectController& controller);
    ~FactoryView() override;

    void gridChanged() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The height of the panel's body. */
    static constexpr int contentHeight = 400;

private:
    void applyFromControls();
    void updateValueLabels();
    void addToggle (juce::TextButton& button);
    void addSlider (juce::Slider& slider);
    void layoutSliderRow (juce::Rectangle<int> row, juce::Label& name, juce::Label& value, juce::Slider& slider);

    ProjectController& controller;
    IncDecLookAndFeel incDecLookAndFeel; // outlives the sliders

    juce::ComboBox grainBox { "Grain" };
    juce::TextButton flipXButton { "Flip X" }, flipYButton { "Flip Y" };
    juce::Label blockName { "Block", "Block" }, blockValue { "Block value" };
    juce::Slider blockSlider { "Block slider" };
    juce::Label repeatName { "Repeat", "Repeat" }, repeatValue { "Repeat value" };
    juce::Slider repeatSlider { "Repeat slider" };
    juce::TextButton mirrorXButton { "Mirror X" }, mirrorYButton { "Mirror Y" }, randomButton { "Random" };
    juce::TextButton resetGridButton { "Reset Grid" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FactoryView)
};
