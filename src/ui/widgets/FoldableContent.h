#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The body of a FoldableComponent: a component that tells the panel when its size changes,
    so that the panel can lay itself out again.
*/
class FoldableContent : public juce::Component
{
public:
    void resized() override;

    /** Called from resized; the panel sets it when it takes the content. */
    std::function<void()> onResized;
};
