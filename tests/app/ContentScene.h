#pragma once

#include "app/MainContentComponent.h"
#include "support/TestProject.h"

/** The main window's content as the application builds it, over a session in a scripted
    environment. */
struct ContentScene
{
    TestProject project;
    ProjectController& controller = project.controller;
    MainContentComponent content { controller, project.environment };
};
