#include "CanvasContainer.h"

CanvasContainer::CanvasContainer()
{
    setInterceptsMouseClicks (false, true);
}

CanvasContainer::~CanvasContainer()
{
    deleteAllChildren();
}

void CanvasContainer::childrenChanged()
{
    updateBounds();
}

void CanvasContainer::childBoundsChanged (juce::Component*)
{
    updateBounds();
}

namespace
{
    /** A hand-edited document may give children sizes at the very end of the int range. */
    int clampToInt (juce::int64 value)
    {
        return (int) juce::jlimit<juce::int64> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                                value);
    }
}

void CanvasContainer::updateBounds()
{
    juce::Rectangle<int> area;

    for (auto* child : getChildren())
        if (child->getWidth() > 0 && child->getHeight() > 0)
            area = area.getUnion (child->getBounds());

    // A move that keeps the union's size leaves the container where it is; so does the round
    // that giving the children their translation below starts.
    if (! area.isEmpty() && (area.getWidth() != unionSize.x || area.getHeight() != unionSize.y))
    {
        unionSize = { area.getWidth(), area.getHeight() };
        setBounds (clampToInt ((juce::int64) area.getX() - margin), clampToInt ((juce::int64) area.getY() - margin),
                   clampToInt ((juce::int64) area.getWidth() + 2 * margin),
                   clampToInt ((juce::int64) area.getHeight() + 2 * margin));
        childOffset = { clampToInt ((juce::int64) margin - area.getX()),
                        clampToInt ((juce::int64) margin - area.getY()) };
    }

    // Every child, also one added inside an unchanged union, is drawn with the same offset.
    const auto shift = juce::AffineTransform::translation (childOffset.toFloat());

    for (auto* child : getChildren())
        child->setTransform (shift);
}
