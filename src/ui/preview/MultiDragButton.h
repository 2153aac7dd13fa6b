#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A button that, together with its siblings, can be switched by dragging across them.

    A press followed by a drag inverts every sibling MultiDragButton as the pointer enters it,
    each relative to its own state; the pressed button itself only when the first drag event
    already finds it under the pointer. A press without any such switch inverts the pressed
    button on release. The release is then reported to the listeners as a click of the pressed
    button, which stays drawn pressed for the whole gesture.

    Toggle states change here without notification; the listeners read them on the click.
*/
class MultiDragButton : public juce::Button
{
public:
    MultiDragButton();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void invert();

    /** The button the current gesture switched last; null outside a drag. */
    MultiDragButton* lastToggled = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiDragButton)
};
