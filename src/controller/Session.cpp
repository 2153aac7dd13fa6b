#include "Session.h"

#include "plugins/PluginInstaller.h"

Session::Session (Environment& environment) : achievements (environment), controller (environment)
{
    // An update the user put off is tried again at the next start.
    auto& data = controller.getDataManager();
    const auto installed = PluginInstaller (environment).installPlugins (data.getAppWasUpdated());
    data.getPreferences().setPluginUpdatePending (! installed);
    data.writePreferences();

    // Begins after the installer, whose question may keep the user a while.
    rules = std::make_unique<AchievementRules> (controller, achievements, environment);
}
