#pragma once

#include "NoticeBar.h"
#include "controller/ProjectController.h"

/** Tells, without stopping the work, that the document or the preferences could not be saved
    and why, and offers to save the document in another file. It shows for as long as saves
    fail; the program keeps trying on its own meanwhile.
*/
class SaveWarningBar : public NoticeBar,
                       private ProjectController::Listener
{
public:
    /** Follows the controller's save problem for as long as it exists. */
    explicit SaveWarningBar (ProjectController& controller);
    ~SaveWarningBar() override;

    juce::Button& getSaveAsButton() noexcept { return getButton(); }

private:
    void saveProblemChanged() override;

    ProjectController& controller;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveWarningBar)
};
