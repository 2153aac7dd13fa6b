#pragma once

#include "controller/ProjectController.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Tells, without stopping the work, that the document or the preferences could not be saved
    and why, and offers to save the document in another file. It shows for as long as saves
    fail; the program keeps trying on its own meanwhile.
*/
class SaveWarningBar : public juce::Component,
                       private ProjectController::Listener
{
public:
    /** Follows the controller's save problem for as long as it exists. */
    explicit SaveWarningBar (ProjectController& controller);
    ~SaveWarningBar() override;

    /** What the bar says; empty while there is nothing to say. */
    const juce::String& getText() const noexcept { return text; }

    juce::Button& getSaveAsButton() noexcept { return saveAsButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void saveProblemChanged() override;

    ProjectController& controller;
    juce::String text;
    juce::TextButton saveAsButton { "Save As..." };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveWarningBar)
};
