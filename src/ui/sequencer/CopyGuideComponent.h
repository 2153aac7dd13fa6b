#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The arcs drawn above the step row during a copy drag, from the source cell to the cell or
    cells that will receive the copy. It lets every click through to the cells below it.
*/
class CopyGuideComponent : public juce::Component
{
public:
    CopyGuideComponent();

    /** Shows a single arc from the source to the target; the centres are x coordinates of
        the cell centres in this component's coordinates. */
    void showArrows (const juce::Array<int>& centres, int sourceIndex, int targetIndex);

    /** Shows an arc to every cell a multi-copy writes, nearer ones first and strongest. */
    void setMulti();

    bool isMultiMode() const noexcept { return multiMode; }

    void paint (juce::Graphics&) override;

private:
    juce::Array<int> getMultiTargets() const;
    void drawArrow (juce::Graphics&, int fromIndex, int toIndex) const;

    juce::Array<int> centres;
    int sourceIndex = 0;
    int targetIndex = 0;
    bool multiMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CopyGuideComponent)
};
