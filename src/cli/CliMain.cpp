#include "CommandLine.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main (int argc, char* argv[])
{
    // The framework's message thread, for the timers of the document holder; no display is
    // opened, as nothing is shown.
    const juce::ScopedJuceInitialiser_GUI framework;
    return CommandLine::run (CommandLine::getArguments (argc, argv), std::cout, std::cerr);
}
