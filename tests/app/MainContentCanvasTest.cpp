/*
 * Checks that the zoomport fills the whole content behind every other child and shows the canvas,
 * and that the zoom control stays visible where PanelLayout puts it.
 */
#include "ContentScene.h"
#include "app/PanelLayout.h"

#include <gtest/gtest.h>

namespace
{
    class MainContentCanvasTest : public testing::Test
    {
    protected:
        ContentScene scene;
        MainContentComponent& content = scene.content;
    };
}

TEST_F (MainContentCanvasTest, theZoomportFillsTheContentBehindThePanelsAndTheZoomControlFloatsAtItsPlace)
{
    // Tries a roomy size and a tiny one, each compared against PanelLayout::compute with the
    // default menu bar height.
    for (auto size : { juce::Point<int> (1200, 900), juce::Point<int> (90, 60) })
    {
        content.setSize (size.x, size.y);

        EXPECT_EQ (content.getChildComponent (0), &content.getZoomport()) << "the first child lies behind all";
        EXPECT_EQ (content.getZoomport().getBounds(), content.getLocalBounds());
        EXPECT_EQ (content.getZoomport().getContent(), &content.getCanvas());
        EXPECT_TRUE (content.getZoomControl().isVisible());

        const auto layout =
            PanelLayout::compute (size.x, size.y, juce::LookAndFeel::getDefaultLookAndFeel().getDefaultMenuBarHeight());
        EXPECT_EQ (content.getZoomControl().getBounds(), layout.zoomControl);
    }
}
