#pragma once

#include "SliceBrowserComponent.h"
#include "controller/ProjectController.h"
#include "setup/Screen.h"
#include "ui/widgets/FoldableComponent.h"

/** The "STAGE" panel: every screen of the linked setup as a foldable row, with every slice of
    it as a row under it. Opening or folding a screen switches it on or off, clicking a slice
    row toggles the slice.
*/
class StageBrowserComponent : public FoldableComponent,
                              public ProjectController::Listener
{
public:
    /** Shows the screens of the controller's document, and registers with the controller for
        as long as it exists. */
    explicit StageBrowserComponent (ProjectController& controller);
    ~StageBrowserComponent() override;

    /** Throws every row away and builds new ones from the document's screens. */
    void setupChanged() override;

    /** Gives every slice row its slice's state. */
    void slicesEnabledChanged() override;

    /** All slice rows, in screen and slice order. */
    const juce::Array<SliceBrowserComponent*>& getSliceRows() const noexcept { return sliceRows; }

    void paint (juce::Graphics&) override;

    static constexpr int sliceRowHeight = 20;

private:
    std::unique_ptr<juce::Component> createScreenRow (const Screen& screen);

    ProjectController& controller;
    juce::Array<SliceBrowserComponent*> sliceRows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StageBrowserComponent)
};
