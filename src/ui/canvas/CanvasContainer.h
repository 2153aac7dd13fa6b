#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The zoomport's content: an unbounded canvas whose children keep their own bounds as canvas
    coordinates, negative ones included.

    The container sizes itself to the union of its children plus a margin of 100 pixels on
    every side, and shifts every child by a translation so that a child whose bounds start at
    x, y is drawn at x, y of the space that holds the container. Only presses on a child are
    taken; presses on the empty canvas go through to the zoomport. It owns its children.
*/
class CanvasContainer : public juce::Component
{
public:
    CanvasContainer();
    ~CanvasContainer() override;

    void childrenChanged() override;
    void childBoundsChanged (juce::Component*) override;

    static constexpr int margin = 100;

private:
    void updateBounds();

    juce::Point<int> unionSize, childOffset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CanvasContainer)
};
