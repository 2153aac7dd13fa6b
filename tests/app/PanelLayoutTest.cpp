/*
 * Checks the rectangles that PanelLayout::compute gives for a window size and menu bar height. It
 * covers a normal window and one too small for the panels. In the normal case the sequencer is
 * 1440 - 2 * 50 = 1340 wide and ends at 660 + 100 = 760, which is 50 above the bottom. The browser
 * runs from y 74 (24 + 50) for 536 pixels, stopping 50 above the sequencer at 660. In the tiny
 * case the working sizes shrink to zero, while the menu bar and the zoomport keep the window's
 * width.
 */
#include "app/PanelLayout.h"
#include "support/JucePrinters.h"

#include <gtest/gtest.h>

using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;

TEST (PanelLayoutTest, panelsFloatInTheirPlacesOverTheWholeCanvas)
{
    const auto layout = PanelLayout::compute (1440, 810, 24);

    EXPECT_EQ (layout.menuBar, Rect (0, 0, 1440, 24));
    EXPECT_EQ (layout.sequencer, Rect (50, 660, 1340, 100));
    EXPECT_EQ (layout.browserContentSize, Point (160, 536));
    EXPECT_EQ (layout.browserTopLeft, Point (1210, 74));
    EXPECT_EQ (layout.zoomControl, Rect (50, 74, 150, 50));
    EXPECT_EQ (layout.factoryContentSize, Point (130, 516));
    EXPECT_EQ (layout.factoryTopLeft, Point (60, 124));
    EXPECT_EQ (layout.zoomport, Rect (0, 0, 1440, 810));
}

TEST (PanelLayoutTest, aTinyWindowCollapsesTheWorkingAreaButKeepsMenuAndCanvas)
{
    const auto layout = PanelLayout::compute (80, 60, 24);

    EXPECT_EQ (layout.menuBar, Rect (0, 0, 80, 24));
    EXPECT_EQ (layout.sequencer, Rect (50, 74, 0, 0));
    EXPECT_EQ (layout.browserContentSize, Point (160, 0));
    EXPECT_EQ (layout.browserTopLeft, Point (50, 74));
    EXPECT_EQ (layout.zoomControl, Rect (50, 74, 0, 0));
    EXPECT_EQ (layout.factoryContentSize, Point (130, 30));
    EXPECT_EQ (layout.zoomport, Rect (0, 0, 80, 60));

    // A window lower than the menu bar height clips the bar to the window: it is 10 high, not 24.
    EXPECT_EQ (PanelLayout::compute (300, 10, 24).menuBar, Rect (0, 0, 300, 10));
}
