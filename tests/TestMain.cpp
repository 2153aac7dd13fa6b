#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // No test may touch the real user's documents or settings.
    TemporaryHome home;

    // Behave as the program does on the desktop: the framework then installs its own X error
    // handlers instead of letting Xlib end the process over a missing window-manager atom.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
    juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
