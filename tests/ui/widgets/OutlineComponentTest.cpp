/*
 * Tests that OutlineComponent owns its content and places it at a 10 pixel margin. Its own size
 * stays at the content size plus 20 in each direction and follows content resizes, and the content
 * is inset when the outline itself is resized.
 */
#include "ui/widgets/OutlineComponent.h"

#include <gtest/gtest.h>

TEST (OutlineComponentTest, framesItsContentAndFollowsItsSize)
{
    using Rect = juce::Rectangle<int>;

    OutlineComponent outline;
    outline.setTopLeftPosition (300, 74);

    auto content = std::make_unique<juce::Component>();
    content->setBounds (50, 60, 160, 200);
    juce::Component::SafePointer<juce::Component> first (content.get());
    outline.setContent (std::move (content));

    // 160 + 2 * 10 = 180 and 200 + 2 * 10 = 220; the outline's position is kept.
    EXPECT_EQ (outline.getBounds(), Rect (300, 74, 180, 220));
    EXPECT_EQ (first->getBounds(), Rect (10, 10, 160, 200)) << "at the margin, own size";
    EXPECT_TRUE (first->isVisible());

    first->setSize (160, 30); // as when the content folds
    EXPECT_EQ (outline.getBounds(), Rect (300, 74, 180, 50));

    outline.setSize (100, 100);
    // 100 - 2 * 10 = 80 on each axis, with the content back at the margin.
    EXPECT_EQ (first->getBounds(), Rect (10, 10, 80, 80)) << "resizing the outline insets the content";

    outline.setContent (std::make_unique<juce::Component>());
    EXPECT_EQ (first.getComponent(), nullptr) << "the old content is deleted";
    // A new zero-size content leaves just the two margins: 20 by 20.
    EXPECT_EQ (outline.getBounds(), Rect (300, 74, 20, 20));
}
