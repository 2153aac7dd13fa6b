#include "app/MainContentComponent.h"
#include "setup/HostFiles.h"

#include <gtest/gtest.h>

TEST (StartUpLinkingTest, theMainComponentLinksTheHostSetupWhenItIsCreated)
{
    HostFiles::writePreferences (7, HostFiles::setup ({ { 3, { 31, 32 } } }));

    MainContentComponent content;
    auto& controller = content.getController();

    ASSERT_EQ (controller.getScreens().size(), 1);
    EXPECT_EQ (controller.getScreens()[0].uniqueId, 3);
    EXPECT_TRUE (controller.getSetupWatcher().isTimerRunning());
}
