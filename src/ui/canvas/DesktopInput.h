#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the canvas reads from the desktop outside of any event: where the mouse pointer is and
    whether the space bar is held. The program asks the operating system; tests install an
    implementation that answers what they set.
*/
class DesktopInput
{
public:
    virtual ~DesktopInput() = default;

    /** The mouse pointer's position in desktop coordinates. */
    virtual juce::Point<float> getMousePosition() = 0;

    virtual bool isSpaceBarDown() = 0;

    static DesktopInput& getCurrent();

    /** Replaces the operating system's answers, for tests; nullptr goes back to them. */
    static void setCurrent (DesktopInput* input);
};
