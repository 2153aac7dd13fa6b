/*
 * Checks that NoKeyViewport declines every key, scroll keys included, after first showing that a
 * plain Viewport over the same oversized content does scroll on the down key.
 */
#include "ui/widgets/NoKeyViewport.h"

#include <gtest/gtest.h>

TEST (NoKeyViewportTest, letsEveryKeyTravelOnEvenWhenItCouldScroll)
{
    const juce::KeyPress keys[] = {
        juce::KeyPress (juce::KeyPress::downKey),     juce::KeyPress (juce::KeyPress::rightKey),
        juce::KeyPress (juce::KeyPress::pageDownKey), juce::KeyPress (juce::KeyPress::endKey),
        juce::KeyPress (juce::KeyPress::spaceKey),    juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0),
    };

    juce::Component wideContent;
    wideContent.setSize (5000, 5000);

    juce::Viewport plain;
    // Passing false leaves ownership with the test, since wideContent lives on the stack.
    plain.setViewedComponent (&wideContent, false);
    plain.setSize (100, 100);
    ASSERT_TRUE (plain.keyPressed (juce::KeyPress (juce::KeyPress::downKey))) << "a plain viewport scrolls by key";
    // Detaches the content from the plain viewport before the next viewport views it.
    plain.setViewedComponent (nullptr);

    NoKeyViewport viewport;
    viewport.setViewedComponent (&wideContent, false);
    viewport.setSize (100, 100);

    for (const auto& key : keys)
        EXPECT_FALSE (viewport.keyPressed (key)) << key.getTextDescription();

    // A refused key must also leave the view unscrolled, at the origin.
    EXPECT_EQ (viewport.getViewPosition(), juce::Point<int>());
}
