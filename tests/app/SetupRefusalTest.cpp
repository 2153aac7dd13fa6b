/*
 * Checks the bar shown when a changed host preferences file is refused. The file is rewritten with
 * a later modification time, the watcher's timer is fired by hand, and the test waits for the
 * reload. A refused change keeps the setup that was already linked. The bar can be closed, it
 * comes back for the next refusal, and an accepted change hides it.
 */
#include "ContentScene.h"

#include "setup/HostFiles.h"

#include <gtest/gtest.h>

TEST (SetupRefusalTest, aRefusedSetupIsShownInABarThatCloses)
{
    TemporaryHome home;
    const auto preferences = HostFiles::writePreferences (7, HostFiles::setup ({ { 1, { 11 } } }));
    HostFiles::setTime (preferences, 0);

    ContentScene scene;
    auto& bar = scene.content.getSetupRefusal();
    auto& watcher = scene.controller.getSetupWatcher();
    EXPECT_FALSE (bar.isVisible());

    // Each call sets a later time (1, 2, 3), so the watcher sees a change even when the text is
    // the same as the last refused text.
    const auto changeTo = [&] (const juce::String& text, int seconds)
    {
        HostFiles::write (preferences, text);
        HostFiles::setTime (preferences, seconds);
        watcher.timerCallback();
        scene.controller.waitForSetupReload();
    };

    // A processing instruction inside the state is refused, and the slice count stays at the one
    // slice already linked.
    changeTo ("<XmlState><?x y?></XmlState>", 1);

    ASSERT_TRUE (bar.isVisible());
    EXPECT_TRUE (bar.getText().contains (preferences.getFileName()));
    EXPECT_TRUE (bar.getText().contains ("not XML that can be read safely"));
    EXPECT_EQ (scene.controller.getSliceCount(), 1);

    bar.getButton().triggerClick();
    // Runs the message loop so the click's close can take effect before the bar is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_FALSE (bar.isVisible());

    changeTo ("<XmlState><?x y?></XmlState>", 2);
    EXPECT_TRUE (bar.isVisible()) << "each change that is refused shows it again";

    // A readable setup with two slices hides the bar and is linked.
    changeTo (HostFiles::setup ({ { 1, { 11, 12 } } }), 3);
    EXPECT_FALSE (bar.isVisible());
    EXPECT_EQ (scene.controller.getSliceCount(), 2);
}
