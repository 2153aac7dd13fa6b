#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    /** The program keeps its document, preferences and achievements in the home folder and
        writes them when it shuts down. Each test therefore starts from an empty home, as it
        does when CTest runs it in a process of its own.
    */
    struct EmptyHomeForEachTest : public testing::EmptyTestEventListener
    {
        void OnTestStart (const testing::TestInfo&) override { home = std::make_unique<TemporaryHome>(); }
        void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

        std::unique_ptr<TemporaryHome> home;
    };
}

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new EmptyHomeForEachTest());

    // No test may touch the real user's documents or settings.
    TemporaryHome home;

    // Behave as the program does on the desktop: the framework then installs its own X error
    // handlers instead of letting Xlib end the process over a missing window-manager atom.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
