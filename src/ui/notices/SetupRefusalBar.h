#pragma once

#include "NoticeBar.h"
#include "controller/ProjectController.h"

/** Tells, without stopping the work, that a setup file was refused and why, while the document
    keeps its screens. It shows once for each read that refuses the file, until the user closes
    it or the file is read again.
*/
class SetupRefusalBar : public NoticeBar,
                        private ProjectController::Listener
{
public:
    /** Follows the controller's setup refusals for as long as it exists. */
    explicit SetupRefusalBar (ProjectController& controller);
    ~SetupRefusalBar() override;

private:
    void setupRefusalChanged() override;

    static juce::String describe (XmlRefusal reason);

    ProjectController& controller;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupRefusalBar)
};
