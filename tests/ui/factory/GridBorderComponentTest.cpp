/*
 * Tests GridBorderComponent, a border line with a 32 px handle centred on its position. A drag
 * moves the line only across its own axis and fires onMoved. An Alt drag calls onAltDrag once per
 * drag, before the line moves. Painting shows a blue dash pattern in the middle of the handle that
 * turns peach while hovered. Events are built with SyntheticMouse and passed to the handlers
 * directly, so no window or message loop is involved.
 */
#include "ui/factory/GridBorderComponent.h"
#include "style/Palette.h"
#include "support/JucePrinters.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
    using Point = juce::Point<float>;

    const auto leftButton = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    // The left button with Alt added.
    const auto leftButtonWithAlt = leftButton.withFlags (juce::ModifierKeys::altModifier);
}

// A line at 100 starts at 84, which is 100 − 16. Dragged 50 px right and 30 px down, an x line
// goes to 134 with centre 150, and a y line goes to 114 with centre 130. The other half of each
// drag is ignored.
TEST (GridBorderComponentTest, aDragMovesTheLineAcrossItsAxisOnly)
{
    struct Case
    {
        bool isX;
        juce::Rectangle<int> before, after;
    };

    // Both pulled 50 px right and 30 px down from a point within the handle.
    for (const auto& c : { Case { true, { 84, 0, 32, 200 }, { 134, 0, 32, 200 } },
                           Case { false, { 0, 84, 200, 32 }, { 0, 114, 200, 32 } } })
    {
        juce::Component parent;
        GridBorderComponent line (100, c.isX);
        parent.addAndMakeVisible (line);
        // Stretches the line to 200 px along its length and leaves its position across the axis as
        // constructed.
        line.setBounds (c.isX ? line.getBounds().withHeight (200) : line.getBounds().withWidth (200));
        ASSERT_EQ (line.getBounds(), c.before);

        int moves = 0;
        line.onMoved = [&] { ++moves; };

        const Point press { 10, 10 };
        line.mouseDown (SyntheticMouse::event (line, press, press, leftButton));
        line.mouseDrag (SyntheticMouse::event (line, press + Point (50, 30), press, leftButton));

        EXPECT_EQ (line.getBounds(), c.after);
        EXPECT_EQ (line.getCentreOnAxis(), c.isX ? 150 : 130);
        EXPECT_EQ (moves, 1);
    }
}

TEST (GridBorderComponentTest, altCallsForACopyOncePerDragBeforeTheLineMoves)
{
    GridBorderComponent line (100, true);
    juce::Array<int> copiesAt;
    // Records the centre at the moment of the call, which shows whether the call comes before the
    // move.
    line.onAltDrag = [&] (bool isX)
    {
        EXPECT_TRUE (isX);
        copiesAt.add (line.getCentreOnAxis());
    };

    const Point press { 16, 0 };

    for (int drag = 0; drag < 2; ++drag)
    {
        line.mouseDown (SyntheticMouse::event (line, press, press, leftButtonWithAlt));

        for (int step = 0; step < 3; ++step)
            line.mouseDrag (SyntheticMouse::event (line, press + Point (10, 0), press, leftButtonWithAlt));
    }

    // The first copy is made at 100, before the line moves. Each event of the first drag moves the
    // line another 10 px, taking it to 130, so the second copy is made there.
    EXPECT_EQ (copiesAt, juce::Array<int> ({ 100, 130 }));

    line.mouseDown (SyntheticMouse::event (line, press, press, leftButton));
    line.mouseDrag (SyntheticMouse::event (line, press + Point (10, 0), press, leftButton));
    EXPECT_EQ (copiesAt.size(), 2) << "not without Alt";
}

// The handle is 32 px across. The line covers pixels 15 and 16, pixel 14 stays clear, and dashes
// alternate with 4 px gaps starting 16 px from the end. The y case swaps the coordinates.
TEST (GridBorderComponentTest, drawsA4PxDashedLineInTheMiddleOfItsHandle)
{
    struct Case
    {
        bool isX;
        juce::Rectangle<int> bounds;
        Point firstDash, firstGap, outsideLine, handleEnd;
    };

    for (const auto& c : { Case { true, { 0, 0, 32, 64 }, { 15, 16 }, { 16, 20 }, { 14, 17 }, { 15, 48 } },
                           Case { false, { 0, 0, 64, 32 }, { 16, 15 }, { 20, 16 }, { 17, 14 }, { 48, 15 } } })
    {
        GridBorderComponent line (0, c.isX);
        line.setBounds (c.bounds);

        // Takes a new snapshot on every call, so hover changes show up.
        const auto pixel = [&line] (Point at)
        { return line.createComponentSnapshot (line.getLocalBounds()).getPixelAt ((int) at.x, (int) at.y); };

        EXPECT_EQ (pixel (c.firstDash), Palette::blue);
        EXPECT_EQ (pixel (c.firstDash + (c.isX ? Point (1, 3) : Point (3, 1))), Palette::blue);
        EXPECT_EQ (pixel (c.firstGap).getAlpha(), 0);
        EXPECT_EQ (pixel (c.firstGap + (c.isX ? Point (0, 4) : Point (4, 0))), Palette::blue);
        EXPECT_EQ (pixel (c.outsideLine).getAlpha(), 0);
        EXPECT_EQ (pixel (c.handleEnd).getAlpha(), 0) << "the dashes stop short of the handle's ends";

        line.mouseEnter (SyntheticMouse::event (line, {}, {}));
        EXPECT_EQ (pixel (c.firstDash), Palette::peach);

        line.mouseExit (SyntheticMouse::event (line, {}, {}));
        EXPECT_EQ (pixel (c.firstDash), Palette::blue);
    }
}
