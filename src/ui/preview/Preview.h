#pragma once

#include "SliceButton.h"
#include "controller/ProjectController.h"
#include "core/BandWorkers.h"
#include "core/SliceIds.h"
#include "ui/canvas/ScreenImageCache.h"
#include "ui/canvas/ZoomportComponent.h"

#include <functional>
#include <unordered_map>
#include <vector>

/** Every slice of the linked output setup as a clickable shape, in composition pixels, lit
    when it is part of the current step.

    A click switches one slice, a drag switches each slice it crosses, and a lasso on the empty
    canvas adds (Shift), removes (Ctrl) or toggles the slices whose bounds it touches; with Alt
    it turns slices into ghosts and back. Every change goes through the controller, and the
    buttons show the document again when the controller reports it.

    Where slices overlap, the one that comes first in the setup lies on top and takes the press.
    Presses between slices fall through to the canvas, where they start a lasso.
*/
class Preview : public juce::Component,
                public juce::Button::Listener,
                private juce::AsyncUpdater,
                public ProjectController::Listener,
                public ZoomportComponent::MouseActionFollower
{
public:
    /** Shows the controller's document, and registers with it for as long as it exists. */
    explicit Preview (ProjectController& controller);
    ~Preview() override;

    /** Inverts the current step: every visible slice that is not a ghost is switched. */
    void invertStep();

    /** Shows or hides a dot at the centre of every slice. */
    void setShowCentres (bool shouldShow);
    bool isShowingCentres() const noexcept { return showCentres; }

    /** The buttons in setup order: screens in order, and each screen's slices in order. */
    const juce::OwnedArray<SliceButton>& getButtons() const noexcept { return buttons; }

    //==============================================================================
    void paint (juce::Graphics&) override {}

    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override;

    void stepChanged() override;
    void setupChanged() override;
    void slicesEnabledChanged() override;

    void lassoFinished (juce::Component* source, juce::Rectangle<int> area, juce::ModifierKeys modifiers) override;

private:
    class RepaintGatherer;

    void removeButtons();
    void drawSlices (juce::Image&, const juce::RectangleList<int>& area, const juce::AffineTransform& placement);
    std::vector<std::pair<const SliceButton*, SliceButton::Look>> takeLooks (juce::Rectangle<float> area);
    void changeButtons (const std::function<void()>& change);
    bool isPressed() const;
    void handleAsyncUpdate() override;
    SliceIds getCurrentStepSlices() const;
    juce::Array<SliceButton*> getButtonsTouching (juce::Rectangle<float> area) const;
    void switchGhosts (const juce::Array<SliceButton*>& touched);
    static void toggle (SliceIds& ids, juce::int64 id);

    ProjectController& controller;
    juce::OwnedArray<SliceButton> buttons;
    std::unordered_map<juce::int64, std::vector<SliceButton*>> buttonsById;
    bool showCentres = false;
    bool ghostsBeingSwitched = false;
    bool rebuildPending = false;
    RepaintGatherer* repaintGatherer = nullptr; // owned by the component
    BandWorkers bandWorkers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Preview)
};
