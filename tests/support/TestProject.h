#pragma once

#include "ScriptedEnvironment.h"
#include "controller/Session.h"

/** The program's model as it starts, in a scripted environment. */
struct TestProject
{
    ScriptedEnvironment environment;
    Session session { environment };
    ProjectController& controller = session.controller;
    AchievementTracker& achievements = session.achievements;

    int countOf (const Achievement& achievement) { return achievements.get (achievement).count; }

    /** Whether the achievement was counted at least once or has unlocked. */
    bool counted (const Achievement& achievement)
    {
        const auto& record = achievements.get (achievement);
        return record.count > 0 || record.triggered;
    }
};
