#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The content of a ZoomportComponent. Zooming and panning only change its transform; these
    hooks let it react to a lasso and to zoom steps.
*/
class ZoomableComponent : public juce::Component
{
public:
    /** A lasso ended over the content; the area is in the content's own coordinates. */
    virtual void areaSelected (juce::Rectangle<int> area, juce::ModifierKeys modifiers)
    {
        juce::ignoreUnused (area, modifiers);
    }

    /** Called after every zoom step about a point. */
    virtual void zoomChanged() {}
};
