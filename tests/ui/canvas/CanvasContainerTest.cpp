/*
 * Tests CanvasContainer, which sizes itself to the union of its non-empty children plus a 100
 * margin on each side. Each child keeps its own bounds while it is drawn. drawnBounds maps a
 * child's area into the container's parent space. When that equals the child's own bounds, the
 * container's offset has not shifted what is drawn. Other tests cover moves within the union,
 * resizes, ownership, click routing and a child spanning the int range.
 */
#include "ui/canvas/CanvasContainer.h"

#include <gtest/gtest.h>

namespace
{
    using Rect = juce::Rectangle<int>;

    /** Where a child shows in the space that holds the container. */
    Rect drawnBounds (const CanvasContainer& container, juce::Component& child)
    {
        // getLocalArea gives the child's area in container coordinates; adding the container's
        // position moves it into the parent's.
        return container.getLocalArea (&child, child.getLocalBounds()) + container.getPosition();
    }

    juce::Component* addChild (CanvasContainer& container, Rect bounds)
    {
        auto* child = new juce::Component();
        child->setBounds (bounds);
        container.addAndMakeVisible (child);
        return child;
    }
}

TEST (CanvasContainerTest, reachesAMarginBeyondItsChildrenWhichKeepTheirOwnCoordinates)
{
    struct Case
    {
        std::vector<Rect> children;
        Rect container;
    };

    // In the first case, a child at 10,20 of 100 by 50 with 100 added on each side gives -90,-80
    // and 300 by 250. The third case shows that empty children are left out, and the last shows
    // that only empty children leave the container empty.
    const Case cases[] = {
        { { { 10, 20, 100, 50 } }, { -90, -80, 300, 250 } },
        { { { -50, -30, 20, 20 }, { 100, 200, 50, 50 } }, { -150, -130, 400, 480 } },
        { { { 0, 0, 0, 100 }, { 500, 500, 30, 0 }, { 10, 10, 10, 10 } }, { -90, -90, 210, 210 } },
        { { { 0, 0, 0, 0 } }, {} },
    };

    for (const auto& c : cases)
    {
        CanvasContainer container;

        for (auto bounds : c.children)
            addChild (container, bounds);

        EXPECT_EQ (container.getBounds(), c.container);

        for (auto* child : container.getChildren())
        {
            // Empty children are skipped because they take no part in the union.
            if (! child->getBounds().isEmpty())
            {
                EXPECT_EQ (drawnBounds (container, *child), child->getBounds());
            }
        }
    }
}

TEST (CanvasContainerTest, followsChangesOfTheUnionsSizeButNotMovesThatKeepIt)
{
    CanvasContainer container;
    auto* first = addChild (container, { 0, 0, 100, 100 });
    auto* second = addChild (container, { 200, 50, 100, 100 });
    auto* inner = addChild (container, { 50, 50, 10, 10 }); // added inside the union
    // The union, 0,0 to 300,150, widened by 100 on each side.
    ASSERT_EQ (container.getBounds(), Rect (-100, -100, 500, 350));
    const auto translation = first->getTransform();

    // The move stays within the union, so neither the bounds nor the shared transform should
    // change.
    inner->setTopLeftPosition (250, 120);

    EXPECT_EQ (container.getBounds(), Rect (-100, -100, 500, 350));
    EXPECT_EQ (inner->getTransform(), translation);

    second->setSize (200, 100);

    // Widening second to 200 moves the union's right edge from 300 to 400, adding 100 to the width
    // while the left edge stays.
    EXPECT_EQ (container.getBounds(), Rect (-100, -100, 600, 350));

    for (auto* child : { first, second, inner })
        EXPECT_EQ (drawnBounds (container, *child), child->getBounds());
}

TEST (CanvasContainerTest, leavesItselfAndItsChildAloneWhenTheOnlyChildMoves)
{
    CanvasContainer container;
    auto* child = addChild (container, { 10, 20, 100, 50 });
    const auto bounds = container.getBounds();
    const auto translation = child->getTransform();

    // This move shifts the whole union, yet the test expects the container and the transform to
    // stay as they were.
    child->setTopLeftPosition (-40, 300);

    EXPECT_EQ (container.getBounds(), bounds);
    EXPECT_EQ (child->getTransform(), translation);
}

TEST (CanvasContainerTest, ownsItsChildrenAndTakesOnlyPressesOnThem)
{
    juce::Component::SafePointer<juce::Component> child;

    {
        CanvasContainer container;
        // The raw child from addChild is owned by the container, so the SafePointer goes null when
        // the scope ends.
        child = addChild (container, { 0, 0, 10, 10 });

        bool interceptsItself = true, childrenIntercept = false;
        container.getInterceptsMouseClicks (interceptsItself, childrenIntercept);
        EXPECT_FALSE (interceptsItself);
        EXPECT_TRUE (childrenIntercept);
    }

    EXPECT_EQ (child, nullptr);
}

TEST (CanvasContainerTest, aChildAtTheEndOfTheIntRangeDoesNotOverflowTheMargin)
{
    CanvasContainer canvas;
    auto* child = new juce::Component();
    // This child is as wide as int allows. The expected width stays at the int maximum instead of
    // wrapping when the margin is added.
    child->setBounds (0, 0, std::numeric_limits<int>::max(), 10);
    canvas.addAndMakeVisible (child);

    EXPECT_EQ (canvas.getBounds(), juce::Rectangle<int> (-100, -100, std::numeric_limits<int>::max(), 210));
}
