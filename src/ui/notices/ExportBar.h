#pragma once

#include "controller/ProjectController.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows a running pixel-map export's progress with a button that cancels it, and after an
    export, for a few seconds, what it wrote and where. It never stops the work: the export runs
    on threads of its own.
*/
class ExportBar : public juce::Component,
                  private ProjectController::Listener,
                  private juce::Timer
{
public:
    /** Follows the controller's exports for as long as it exists. */
    explicit ExportBar (ProjectController& controller);
    ~ExportBar() override;

    /** The progress shown, from 0 to 1. */
    double getProgress() const noexcept { return progress; }

    /** The note shown; empty while an export runs or there is nothing to tell. */
    const juce::String& getText() const noexcept { return text; }

    juce::Button& getCancelButton() noexcept { return cancelButton; }

    /** Takes the export's progress and the note as they are now. */
    void refresh();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void exportChanged() override;
    void timerCallback() override;

    ProjectController& controller;
    double progress = 0.0;
    juce::String text;
    juce::ProgressBar progressBar { progress };
    juce::TextButton cancelButton { "Cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExportBar)
};
