#pragma once

#include "CopyGuideComponent.h"
#include "Stepper.h"
#include "ui/widgets/FlatTextEditor.h"
#include "ui/widgets/NoKeyViewport.h"
#include "ui/widgets/SvgButton.h"

/** The panel along the bottom of the main window: the current sequence's number, name and
    length, its row of step cells, and the transport.

    Play steps through the current sequence four times a second, looping. Every change goes
    through the controller; the panel redraws when the controller reports a changed step. The
    copy guide of the step row is placed in this panel's parent, above the row, so that its
    arcs can reach over the panel's top edge.
*/
class Sequencer : public juce::Component,
                  public juce::Button::Listener,
                  public juce::Timer,
                  public ProjectController::Listener
{
public:
    /** Shows the controller's current sequence, and registers with the controller for as long
        as it exists. */
    explicit Sequencer (ProjectController& controller);
    ~Sequencer() override;

    /** Moves the current step one forward, wrapping from the last step to the first. */
    void stepForward();

    void stepChanged() override;
    void buttonClicked (juce::Button*) override;

    /** One playback tick. */
    void timerCallback() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void moved() override;

    Stepper& getStepper() noexcept { return *stepper; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    CopyGuideComponent& getCopyGuide() noexcept { return copyGuide; }

    juce::Button& getPlayButton() noexcept { return playButton; }
    juce::Button& getNextButton() noexcept { return nextButton; }
    juce::Button& getPreviousButton() noexcept { return previousButton; }
    juce::Button& getMinusButton() noexcept { return minusButton; }
    juce::Button& getPlusButton() noexcept { return plusButton; }

    FlatTextEditor& getNameField() noexcept { return nameField; }
    FlatTextEditor& getNumberField() noexcept { return numberField; }
    FlatTextEditor& getLengthField() noexcept { return lengthField; }

    static constexpr int playbackIntervalMs = 250;

private:
    void showDocument();
    void layOutControls();
    void layOutStepRow();
    void placeCopyGuide();
    void scrollToCurrentStep();
    void connectCopyGuide();

    void numberTyped (const juce::String& text);
    void lengthTyped (const juce::String& text);
    void showSequenceNumber();
    void showLength();

    ProjectController& controller;
    Stepper* stepper = nullptr; // owned by the viewport
    NoKeyViewport viewport;
    CopyGuideComponent copyGuide;
    SvgButton playButton, nextButton, previousButton, minusButton, plusButton;
    FlatTextEditor nameField, numberField, lengthField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Sequencer)
};
