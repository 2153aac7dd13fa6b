#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
    // The framework's own step of its message loop: true when it handled a message.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

/** Handles every message waiting; true when there was one. */
inline bool drainMessages()
{
    bool handled = false;

    while (juce::dispatchNextMessageOnSystemQueue (true))
        handled = true;

    return handled;
}

/** Runs the message loop until it is idle, the window's pending repaints painted included. */
inline void settle (juce::Component& window)
{
    for (bool handled = true; handled;)
    {
        handled = drainMessages();
        window.getPeer()->performAnyPendingRepaintsNow();
    }
}
