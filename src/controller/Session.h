#pragma once

#include "AchievementRules.h"

/** The program's model for one run, put together in the order the program starts: the
    achievements are read, the last document is loaded, the host's plugins are installed or
    updated, and then the session that the achievements measure begins.
*/
class Session
{
public:
    /** May wait for the user while the plugins cannot be updated. */
    explicit Session (Environment& environment);

    AchievementTracker achievements;
    ProjectController controller;

private:
    std::unique_ptr<AchievementRules> rules;

    JUCE_DECLARE_NON_COPYABLE (Session)
};
