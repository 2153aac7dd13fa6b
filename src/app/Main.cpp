#include "TorvekApplication.h"
#include "cli/CommandLine.h"

#include <cstdio>
#include <iostream>

#if JUCE_WINDOWS
    #include <windows.h>
#endif

JUCE_CREATE_APPLICATION_DEFINE (TorvekApplication)

namespace
{
    /** A program built for the desktop has no console of its own: it writes to the one it was
        started from, if there is one. */
    void useParentConsole()
    {
#if JUCE_WINDOWS
        if (AttachConsole (ATTACH_PARENT_PROCESS))
        {
            std::freopen ("CONOUT$", "w", stdout);
            std::freopen ("CONOUT$", "w", stderr);
        }
#endif
    }
}

extern "C" JUCE_MAIN_FUNCTION
{
#if JUCE_WINDOWS
    // The desktop's entry point is given no arguments; they are taken from the system.
    const auto arguments = CommandLine::getArguments (0, nullptr);
#else
    const auto arguments = CommandLine::getArguments (argc, argv);
#endif

    // Asked only for its usage or version, the program answers before anything starts: no
    // display, no window, and no single-instance lock that a running window holds.
    if (CommandLine::asksForInformation (arguments))
    {
        useParentConsole();
        return CommandLine::run (arguments, std::cout, std::cerr);
    }

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main (JUCE_MAIN_FUNCTION_ARGS);
}
