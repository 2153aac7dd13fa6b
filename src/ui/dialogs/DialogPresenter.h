#pragma once

#include "ModalRunner.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows every message box of the program, one process-wide object. */
class DialogPresenter
{
public:
    static DialogPresenter& getInstance();

    /** Shows a modal dialog and returns the index of the pressed button, in the order the
        texts were given. A message that is already on screen is not shown again: -1.
    */
    int showDialog (const juce::String& title, const juce::String& message, const juce::StringArray& buttonTexts);

    /** Asks for the host version to link: 0 for version 6, 1 for version 7, 2 for the stage
        show (offered only when asked for); anything else means nothing was chosen.
    */
    int showVersionSelector (bool offerStageShow);

    /** Replaces the nested modal loop, for tests; nullptr goes back to the real one. */
    void setModalRunner (ModalRunner* runner);

private:
    DialogPresenter();
    int run (DialogComponent& dialog);

    juce::Colour accentColour, titleColour, textColour;
    juce::String messageOnScreen;
    ModalRunner* modalRunner = nullptr;

    JUCE_DECLARE_NON_COPYABLE (DialogPresenter)
};
