/*
 * Checks SliceButton through its public calls alone: hit tests against outlines built with the
 * SceneSlices helpers, and colours read from snapshots made by the local paint helper. Each test
 * builds a fresh button from a Slice and sets toggle, ghost or show-centre state. It then either
 * asks hitTest or paints and compares pixels with Palette colours at chosen points. Painting goes
 * through the helper so that bounds and hover state are fixed before the snapshot is taken.
 */
#include "ui/preview/SliceButton.h"

#include "PreviewScene.h"
#include "style/Palette.h"
#include "support/JucePrinters.h"

#include "support/ImagePixels.h"

#include <gtest/gtest.h>

namespace
{
    using namespace SceneSlices;
    using Rect = juce::Rectangle<float>;

    /** The button drawn alone, in a preview-sized area, hovered or not. */
    juce::Image paint (SliceButton& button, bool hovered)
    {
        // Tests sample pixels at the slice's own coordinates, so every slice they build lies
        // inside this 200 by 200 area.
        button.setBounds (0, 0, 200, 200);
        // Hover is set directly as the button state instead of through mouse events, so no mouse
        // source is needed.
        button.setState (hovered ? juce::Button::buttonOver : juce::Button::buttonNormal);
        return button.createComponentSnapshot (button.getLocalBounds());
    }
}

TEST (SliceButtonTest, isHitOnlyInsideItsOutline)
{
    const Slice square = rectangle (1, "square", { 20, 20, 100, 100 });
    // This is the same square as above, traced from another corner in the other direction, so the
    // hit test must not depend on vertex order.
    const Slice squareFromAnotherCorner = polygon (2, "square", { { 120, 120 }, { 20, 120 }, { 20, 20 }, { 120, 20 } });
    const Slice triangle = polygon (3, "triangle", { { 20, 20 }, { 120, 20 }, { 20, 120 } });
    // The vertex order makes the edges cross, giving two triangular lobes, left and right, that
    // meet at (70, 70); (30, 70) lies in the left lobe and (70, 30) lies between the two
    // diagonals.
    const Slice bowTie = polygon (4, "bow tie", { { 20, 20 }, { 120, 120 }, { 120, 20 }, { 20, 120 } });

    struct Case
    {
        const Slice& slice;
        juce::Point<int> at;
        bool hit;
    };

    // The square at {20, 20, 100, 100} covers pixels 20 to 119 inclusive, so 119 is a hit and 120
    // and 19 are misses.
    const Case cases[] = {
        { square, { 20, 20 }, true },
        { square, { 119, 119 }, true },
        { square, { 120, 50 }, false },
        { square, { 50, 120 }, false },
        { square, { 19, 50 }, false },
        { squareFromAnotherCorner, { 50, 50 }, true },
        { squareFromAnotherCorner, { 119, 119 }, true },
        { squareFromAnotherCorner, { 130, 50 }, false },
        { triangle, { 30, 30 }, true },
        { triangle, { 110, 110 }, false }, // within the bounds only
        { bowTie, { 30, 70 }, true },
        { bowTie, { 70, 30 }, false }, // between its corners, but not inside
    };

    for (const auto& c : cases)
    {
        SliceButton button (c.slice);
        button.setVisible (true);
        EXPECT_EQ (button.hitTest (c.at.x, c.at.y), c.hit) << c.slice.uniqueId << " at " << c.at.toString();
    }

    // Each of these three fails for its own reason: one is a ghost, one was never made visible,
    // and one is a default Slice with no outline.
    SliceButton ghost (square), hidden (square), empty (Slice {});
    ghost.setVisible (true);
    ghost.setGhost (true);
    empty.setVisible (true);
    EXPECT_FALSE (ghost.hitTest (50, 50));
    EXPECT_FALSE (hidden.hitTest (50, 50));
    EXPECT_FALSE (empty.hitTest (0, 0));
}

TEST (SliceButtonTest, fillsItsOutlineInTheColourOfItsState)
{
    struct Case
    {
        bool on, hovered;
        juce::Colour fill;
    };

    // Off and hovered is the only case whose fill is not a named palette colour.
    const Case cases[] = {
        { false, false, Palette::blueDark },
        { false, true, juce::Colour (0xff19608b) }, // each channel 255 - (255 - c) / 1.1
        { true, false, Palette::orange },
        { true, true, Palette::peach },
    };

    for (const auto& c : cases)
    {
        SliceButton button (rectangle (1, "A", { 20, 20, 160, 160 }));
        button.setToggleState (c.on, juce::dontSendNotification);

        const auto image = paint (button, c.hovered);
        EXPECT_EQ (image.getPixelAt (25, 25), c.fill) << "on " << c.on << ", hovered " << c.hovered;
        // Column 19 is one pixel left of the slice's left edge at 20.
        EXPECT_EQ (image.getPixelAt (19, 25).getAlpha(), 0) << "the edge stays inside the slice's pixels";
    }
}

TEST (SliceButtonTest, aGhostIsADashedOutlineThatNeverLights)
{
    SliceButton ghost (rectangle (1, "A", { 20, 20, 160, 160 }));
    ghost.setGhost (true);
    // The ghost is switched on so the test shows that the on state still adds no fill.
    ghost.setToggleState (true, juce::dontSendNotification);

    const auto image = paint (ghost, false);
    // With the outline starting at x = 20, x = 23 falls in the first dash, x = 32 in the gap and x
    // = 40 in the second dash.
    EXPECT_EQ (image.getPixelAt (23, 20), Palette::blueDark) << "a dash along the top";
    EXPECT_EQ (image.getPixelAt (32, 20).getAlpha(), 0) << "a gap after 8 pixels";
    EXPECT_EQ (image.getPixelAt (40, 20), Palette::blueDark) << "the next dash";
    EXPECT_EQ (image.getPixelAt (100, 100).getAlpha(), 0) << "not filled, although in the step";
}

TEST (SliceButtonTest, showsItsNameOnHoverOnlyWhenBothInnerSidesExceed32Pixels)
{
    struct Case
    {
        Rect area;
        bool hovered, label;
    };

    // Each side must pass on its own: 40 by 20 fails on its height. 33 leaves an inner side of 32,
    // which is too small, while 34 leaves 33, which shows the label.
    const Case cases[] = {
        { { 20, 20, 100, 100 }, true, true }, { { 20, 20, 100, 100 }, false, false },
        { { 20, 20, 40, 20 }, true, false },  { { 20, 20, 20, 40 }, true, false },
        { { 20, 20, 33, 33 }, true, false }, // inner sides of 32
        { { 20, 20, 34, 34 }, true, true },
    };

    for (const auto& c : cases)
    {
        SliceButton button (rectangle (1, "A", c.area));
        // The label is detected only as the presence of any navy pixel in the image.
        EXPECT_EQ (countPixels (paint (button, c.hovered), Palette::navy) > 0, c.label) << c.area.toString();
    }
}

TEST (SliceButtonTest, showsADotAtItsCentreWhileCentresAreShownEvenBeyondATinySlice)
{
    // A 2 by 2 slice at 29 covers pixels 29 and 30, so pixel (31, 30) lies just outside it and can
    // only be coloured by the centre dot.
    SliceButton button (rectangle (1, "A", { 29, 29, 2, 2 }));
    EXPECT_EQ (paint (button, false).getPixelAt (31, 30).getAlpha(), 0);

    button.setShowCentre (true);
    EXPECT_EQ (paint (button, false).getPixelAt (31, 30), Palette::orange);

    button.setToggleState (true, juce::dontSendNotification);
    // The dot takes orangeDark once the button is both on and hovered; a slice this small draws no
    // label over it.
    EXPECT_EQ (paint (button, true).getPixelAt (31, 30), Palette::orangeDark) << "too small for a label";
}
