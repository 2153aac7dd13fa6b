#pragma once

#include "FoldableContent.h"

/** A vertical list that owns its items and stacks them top to bottom, each keeping its own x,
    width and height. The list is as wide as its last item and as high as all items together.
*/
class ListComponent : public FoldableContent
{
public:
    ListComponent() = default;
    ~ListComponent() override;

    /** Deletes the old items, shows the new ones and takes the size they need. */
    void setItems (std::vector<std::unique_ptr<juce::Component>> newItems);

    int getNumItems() const noexcept { return (int) items.size(); }
    juce::Component* getItem (int index) const noexcept;

    /** Takes the last item's width and the sum of the item heights. */
    void updateSize();

    void resized() override;
    void childBoundsChanged (juce::Component*) override;

private:
    void deleteItems();

    std::vector<std::unique_ptr<juce::Component>> items;

    // Placing the items moves them; that is no reason to measure them all again.
    bool placingItems = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListComponent)
};
