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
        setBounds (area.getX() - margin, area.getY() - margin, juce::jmax (0, area.getWidth() + 2 * margin),
                   juce::jmax (0, area.getHeight() + 2 * margin));
        childOffset = { margin - area.getX(), margin - area.getY() };
    }

    // Every child, also one added inside an unchanged union, is drawn with the same offset.
    const auto shift = juce::AffineTransform::translation (childOffset.toFloat());

    for (auto* child : getChildren())
        child->setTransform (shift);
}
