/*
 * Checks what creating the main component does with a host setup. It links the setup's screens,
 * starts the setup watcher, and shows the setup in a stage browser. The browser sits inside the
 * outline at the place PanelLayout computes for the same size and default menu bar height.
 */
#include "ContentScene.h"
#include "app/PanelLayout.h"
#include "setup/HostFiles.h"

#include <gtest/gtest.h>

TEST (StartUpLinkingTest, theMainComponentLinksTheHostSetupWhenItIsCreated)
{
    HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32 } } }));

    ContentScene scene;
    auto& content = scene.content;
    auto& controller = content.getController();

    ASSERT_EQ (controller.getScreens().size(), 1);
    EXPECT_EQ (controller.getScreens()[0].uniqueId, 3);
    EXPECT_TRUE (controller.getSetupWatcher().isTimerRunning());
}

TEST (StartUpLinkingTest, theStageBrowserListsTheLinkedSetupInItsOutlineAtTheTopRight)
{
    HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32 } }, { 4, { 41 } } }));

    ContentScene scene;
    auto& content = scene.content;
    content.setSize (1200, 900);

    auto& browser = content.getStageBrowser();
    // The two screens hold 31, 32 and 41 between them: three slice rows.
    EXPECT_EQ (browser.getSliceRows().size(), 3);
    EXPECT_EQ (browser.getParentComponent(), &content.getOutline());

    const auto layout =
        PanelLayout::compute (1200, 900, juce::LookAndFeel::getDefaultLookAndFeel().getDefaultMenuBarHeight());
    // The layout is computed with the look and feel's default menu bar height, the same input the
    // component uses for its own bounds in this check.
    EXPECT_EQ (content.getOutline().getPosition(), layout.browserTopLeft);
    EXPECT_EQ (browser.getWidth(), layout.browserContentSize.x);
    // The height may be less than the layout allows, since the browser need not fill its space.
    EXPECT_LE (browser.getHeight(), layout.browserContentSize.y);
}
