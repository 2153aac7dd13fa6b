#pragma once

#include "ui/dialogs/ActiveWindowFinder.h"

/** A window of the test's own that achievement banners appear in while `active` is true,
    installed while this object exists. While it is false the program seems to be in the
    background.
*/
class ScriptedActiveWindow : public ActiveWindowFinder
{
public:
    explicit ScriptedActiveWindow (bool isActive = true) : active (isActive)
    {
        window.setSize (1200, 800);
        ActiveWindowFinder::setCurrent (this);
    }

    ~ScriptedActiveWindow() override { ActiveWindowFinder::setCurrent (nullptr); }

    juce::Component* findActiveWindow() override { return active ? &window : nullptr; }

    bool active;
    juce::Component window;
};
