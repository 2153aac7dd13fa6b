#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Puts the component on the desktop and runs the message loop until its window holds the
    system's keyboard focus, for at most a few seconds. The display maps a new window
    asynchronously, and until it has, no component inside can take the keys. */
inline void showFocusedWindow (juce::Component& window)
{
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);

    for (int i = 0; i < 250; ++i)
    {
        auto* peer = window.getPeer();
        peer->grabFocus();

        if (peer->isFocused())
            return;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
}
