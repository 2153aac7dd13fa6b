#pragma once

#include "ModalRunner.h"
#include "core/SetupSource.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows the program's own message boxes and the host-version chooser, each in a modal loop of
    its own, in the program's dialog colours.
*/
class DialogPresenter
{
public:
    /** Runs every dialog in a nested modal loop. */
    DialogPresenter();

    /** Runs every dialog through the given runner instead, which tests answer at once. */
    explicit DialogPresenter (ModalRunner& runner);

    /** Shows a modal dialog and returns the index of the pressed button, in the order the
        texts were given. A message that is already on screen is not shown again: -1.
    */
    int showDialog (const juce::String& title, const juce::String& message, const juce::StringArray& buttonTexts);

    /** Asks for the setup to link: a host version, or the stage show when it is offered. */
    SetupSource showVersionSelector (bool offerStageShow);

private:
    int run (DialogComponent& dialog);

    ModalRunner& modalRunner;
    juce::String messageOnScreen;

    JUCE_DECLARE_NON_COPYABLE (DialogPresenter)
};
