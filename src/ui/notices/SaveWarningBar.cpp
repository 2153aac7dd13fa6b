/*
 * Wires the bar's button to the controller's Save As and rebuilds the message from the save
 * problem on every change; the constructor calls it once so a problem that is already present
 * shows at once.
 */
#include "SaveWarningBar.h"

SaveWarningBar::SaveWarningBar (ProjectController& controllerToFollow)
    : NoticeBar ("Save As...", 100), controller (controllerToFollow)
{
    getButton().onClick = [this] { controller.saveDocumentAs(); };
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

    show (problem.has_value()
              ? "Couldn't save " + problem->file.getFileName() + ": " + problem->reason + ". Trying again..."
              : juce::String());
}
