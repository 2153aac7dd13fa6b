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

    // Giving the children their translation below lands here again; an unchanged size ends
    // that round, and also leaves a move that keeps the size alone.
    if (area.isEmpty() || (area.getWidth() == unionSize.x && area.getHeight() == unionSize.y))
        return;

    unionSize = { area.getWidth(), area.getHeight() };
    setBounds (area.getX() - margin, area.getY() - margin, juce::jmax (0, area.getWidth() + 2 * margin),
               juce::jmax (0, area.getHeight() + 2 * margin));

    const auto shift =
        juce::AffineTransform::translation ((float) (margin - area.getX()), (float) (margin - area.getY()));

    for (auto* child : getChildren())
        child->setTransform (shift);
}
