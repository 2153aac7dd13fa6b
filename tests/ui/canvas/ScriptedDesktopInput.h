#pragma once

#include "ui/canvas/DesktopInput.h"

/** Answers the canvas' desktop queries with what the test sets, while it exists. */
class ScriptedDesktopInput : public DesktopInput
{
public:
    ScriptedDesktopInput() { DesktopInput::setCurrent (this); }
    ~ScriptedDesktopInput() override { DesktopInput::setCurrent (nullptr); }

    juce::Point<float> getMousePosition() override { return mousePosition; }
    bool isSpaceBarDown() override { return spaceBarDown; }

    juce::Point<float> mousePosition;
    bool spaceBarDown = false;
};
