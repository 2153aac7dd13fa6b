/*
 * Holds one process-wide finder pointer, not owned. It starts at, and falls back to, a finder that
 * asks the desktop for its active top-level window.
 */
#include "ActiveWindowFinder.h"

namespace
{
    struct DesktopWindowFinder : public ActiveWindowFinder
    {
        juce::Component* findActiveWindow() override { return juce::TopLevelWindow::getActiveTopLevelWindow(); }
    };

    DesktopWindowFinder desktopWindowFinder;
    ActiveWindowFinder* currentFinder = &desktopWindowFinder;
}

ActiveWindowFinder& ActiveWindowFinder::getCurrent()
{
    return *currentFinder;
}

void ActiveWindowFinder::setCurrent (ActiveWindowFinder* finder)
{
    currentFinder = finder != nullptr ? finder : &desktopWindowFinder;
}
