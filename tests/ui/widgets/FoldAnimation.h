#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Runs the message loop until the desktop's animator has finished moving the component,
    for at most a few seconds, so that a busy machine only slows the test down. */
inline void waitForFoldAnimation (juce::Component& component)
{
    auto& animator = juce::Desktop::getInstance().getAnimator();

    for (int i = 0; i < 250 && animator.isAnimating (&component); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}
