/*
 * Builds a scene linked to one screen of three slices, then checks three things. The preview sits
 * in the canvas with one button per slice. It fills the 1000 x 500 composition and is scaled in
 * the zoomport. A mouse drag across it sets the slices of step 0 of sequence 0.
 */
#include "ContentScene.h"
#include "setup/HostFiles.h"
#include "support/SyntheticMouse.h"

#include <gtest/gtest.h>

TEST (MainContentPreviewTest, theCanvasShowsTheLinkedSetupFittedAndALassoOnItEditsTheStep)
{
    // Slices 10 px square at x = id % 100 * 10 of a 1000 x 500 composition.
    HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32, 33 } } }, 1000, 500));

    ContentScene scene;
    auto& content = scene.content;
    auto& preview = content.getPreview();
    auto& zoomport = content.getZoomport();

    EXPECT_EQ (preview.getParentComponent(), &content.getCanvas());
    EXPECT_EQ (preview.getButtons().size(), 3);
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (0, 0, 1000, 500));
    EXPECT_FLOAT_EQ (zoomport.getScale(), (float) zoomport.getWidth() / 1200.0f * 0.75f);

    // From empty canvas above the first slice to within the second.
    const auto from = zoomport.getLocalPoint (&preview, juce::Point<float> (305, -5));
    const auto to = zoomport.getLocalPoint (&preview, juce::Point<float> (325, 5));
    SyntheticMouse::drag (zoomport, from, { to });

    auto& controller = content.getController();
    EXPECT_EQ (controller.getStepSlices (0, 0), SliceIds ({ 31, 32 }));
}
