#include "Session.h"

#include "plugins/PluginInstaller.h"

Session::Session (Environment& environment) : achievements (environment), controller (environment)
{
    PluginInstaller (environment).installPlugins (controller.getDataManager().getAppWasUpdated());

    // Begins after the installer, whose question may keep the user a while.
    rules = std::make_unique<AchievementRules> (controller, achievements, environment);
}
