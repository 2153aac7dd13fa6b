/*
 * Tests that ListComponent owns the items it is given, stacks them top to bottom in order and
 * sizes itself from them. It calls onResized once for each of these size changes and deletes the
 * items it replaces.
 */
#include "ui/widgets/ListComponent.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    // Builds loose components with the given bounds; only their x and size should survive the
    // stacking.
    std::vector<std::unique_ptr<juce::Component>> makeItems (std::initializer_list<Rect> bounds)
    {
        std::vector<std::unique_ptr<juce::Component>> items;

        for (auto b : bounds)
        {
            items.push_back (std::make_unique<juce::Component>());
            items.back()->setBounds (b);
        }

        return items;
    }
}

TEST (ListComponentTest, stacksItsItemsAndTakesTheirSize)
{
    ListComponent list;
    int resizes = 0;
    list.onResized = [&] { ++resizes; };

    list.setItems (makeItems ({ { 5, 50, 100, 20 }, { 0, 0, 120, 30 }, { 3, 7, 90, 10 } }));

    // The width of 90 comes from the last item, not the widest one; the height is 20 + 30 + 10 =
    // 60.
    EXPECT_EQ (list.getBounds(), Rect (0, 0, 90, 60)) << "the last item's width, all heights";
    EXPECT_EQ (list.getItem (0)->getBounds(), Rect (5, 0, 100, 20)) << "x and size kept";
    EXPECT_EQ (list.getItem (1)->getBounds(), Rect (0, 20, 120, 30));
    EXPECT_EQ (list.getItem (2)->getBounds(), Rect (3, 50, 90, 10));
    EXPECT_TRUE (list.getItem (2)->isVisible());
    EXPECT_EQ (resizes, 1);

    list.getItem (0)->setSize (100, 45);
    // Growing item 0 from 20 to 45 adds 25, giving 60 + 25 = 85. The items below move to 45 and to
    // 45 + 30 = 75.
    EXPECT_EQ (list.getHeight(), 85) << "an item that grows makes the list grow";
    EXPECT_EQ (list.getItem (1)->getY(), 45) << "and moves the items below it";
    EXPECT_EQ (list.getItem (2)->getY(), 75);
    EXPECT_EQ (resizes, 2);

    juce::Component::SafePointer<juce::Component> old (list.getItem (0));
    list.setItems ({});
    EXPECT_EQ (old.getComponent(), nullptr) << "replaced items are deleted";
    EXPECT_EQ (list.getNumChildComponents(), 0);
    // With no items, the list has zero size at the origin.
    EXPECT_EQ (list.getBounds(), Rect());
}
