#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One slice in the stage browser: a check square and the slice's name. A click switches the
    slice on or off.
*/
class SliceBrowserComponent : public juce::Component
{
public:
    SliceBrowserComponent (const juce::String& sliceName, bool isEnabled, juce::int64 sliceId);

    /** Called after a click with the row's new state. */
    std::function<void (bool enabled)> onToggle;

    bool isSliceEnabled() const noexcept { return enabled; }
    juce::int64 getUniqueId() const noexcept { return uniqueId; }

    /** Takes the slice's state as the document holds it, without calling onToggle. */
    void setSliceEnabled (bool isEnabled);

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    bool enabled;
    const juce::int64 uniqueId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliceBrowserComponent)
};
