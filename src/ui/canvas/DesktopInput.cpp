/*
 * Holds the DesktopInput that getCurrent returns. By default it is one that asks the JUCE desktop
 * for the mouse position and space bar. setCurrent replaces it, and nullptr goes back to the
 * default.
 */
#include "DesktopInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    struct SystemDesktopInput : public DesktopInput
    {
        juce::Point<float> getMousePosition() override { return juce::Desktop::getMousePosition().toFloat(); }

        bool isSpaceBarDown() override { return juce::KeyPress::isKeyCurrentlyDown (juce::KeyPress::spaceKey); }
    };

    SystemDesktopInput systemDesktopInput;
    DesktopInput* currentDesktopInput = &systemDesktopInput;
}

DesktopInput& DesktopInput::getCurrent()
{
    return *currentDesktopInput;
}

void DesktopInput::setCurrent (DesktopInput* input)
{
    currentDesktopInput = input != nullptr ? input : &systemDesktopInput;
}
