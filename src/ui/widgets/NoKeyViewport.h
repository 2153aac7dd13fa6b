#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A viewport that scrolls by mouse only, so that the arrow and page keys travel on to the key
    listeners and parents instead of scrolling it.
*/
class NoKeyViewport : public juce::Viewport
{
public:
    using juce::Viewport::Viewport;

    bool keyPressed (const juce::KeyPress&) override { return false; }
};
