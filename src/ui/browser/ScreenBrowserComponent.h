#pragma once

#include "ui/widgets/FoldableComponent.h"

/** One screen in the stage browser: a foldable row with the screen's name as its header and
    the screen's slices as its body. Open means the screen is on.
*/
class ScreenBrowserComponent : public FoldableComponent
{
public:
    ScreenBrowserComponent (const juce::String& screenName, bool startFolded);

    void paint (juce::Graphics&) override;

    static constexpr int rowHeaderHeight = 25;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScreenBrowserComponent)
};
