/*
 * Owns a column of components, keeps them stacked in order and sizes itself to them. When an item
 * changes size, the list measures everything again, which places the items anew and tells the
 * panel.
 */
#include "ListComponent.h"

ListComponent::~ListComponent()
{
    deleteItems();
}

void ListComponent::setItems (std::vector<std::unique_ptr<juce::Component>> newItems)
{
    deleteItems();
    items = std::move (newItems);

    for (auto& item : items)
        addAndMakeVisible (*item);

    updateSize();
}

juce::Component* ListComponent::getItem (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, items.size()) ? items[(size_t) index].get() : nullptr;
}

void ListComponent::deleteItems()
{
    // Removed from the back, each removal is quick, also for thousands of rows.
    removeAllChildren();
    items.clear();
}

void ListComponent::updateSize()
{
    int height = 0;

    for (auto& item : items)
        height += juce::jmax (0, item->getHeight());

    const auto width = items.empty() ? 0 : items.back()->getWidth();
    setSize (width, height);
}

void ListComponent::resized()
{
    {
        // While this is set, childBoundsChanged ignores the moves below. It is cleared before the
        // panel is told.
        const juce::ScopedValueSetter<bool> placing (placingItems, true);
        int y = 0;

        for (auto& item : items)
        {
            item->setTopLeftPosition (item->getX(), y);
            y += juce::jmax (0, item->getHeight());
        }
    }

    FoldableContent::resized();
}

void ListComponent::childBoundsChanged (juce::Component*)
{
    if (! placingItems)
        updateSize();
}
