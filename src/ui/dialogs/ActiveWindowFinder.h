#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Finds the window an achievement banner appears in. The program asks the desktop for its
    active top-level window; tests install a finder that hands out a window of their own.
*/
class ActiveWindowFinder
{
public:
    virtual ~ActiveWindowFinder() = default;

    /** The program's window that has the focus, or nullptr while the program is in the background. */
    virtual juce::Component* findActiveWindow() = 0;

    static ActiveWindowFinder& getCurrent();

    /** Replaces the desktop's lookup, for tests; nullptr goes back to it. */
    static void setCurrent (ActiveWindowFinder* finder);
};
