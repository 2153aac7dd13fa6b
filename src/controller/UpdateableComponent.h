#pragma once

class ProjectController;

/** A view that the ProjectController refreshes after each change of the document.
    Every hook does nothing unless overridden.
*/
class UpdateableComponent
{
public:
    virtual ~UpdateableComponent() = default;

    /** The current step or sequence, the step count or the contents of steps changed. */
    virtual void stepChanged() {}

    /** The factory grid or pattern of the current sequence, or its name, changed. */
    virtual void gridChanged() {}

    /** The output setup was replaced. */
    virtual void setupChanged() {}

    /** The enabled flag of one or more screens or slices changed. */
    virtual void slicesEnabledChanged() {}

    /** Set by ProjectController::registerComponent. */
    ProjectController* controller = nullptr;
};
