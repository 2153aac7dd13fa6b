#pragma once

#include "controller/Session.h"
#include "ui/dialogs/NativeEnvironment.h"

/** The application object: one instance, one main window. It owns the desktop environment and
    the session's model, which starts before the window that shows it.
*/
class TorvekApplication : public juce::JUCEApplication
{
public:
    TorvekApplication() = default;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return false; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String&) override {}

    /** The main window, which owns the panels. */
    class MainWindow : public juce::DocumentWindow
    {
    public:
        MainWindow (const juce::String& title, ProjectController& controller, Environment& environment);

        void closeButtonPressed() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

private:
    // Destroyed in reverse order: the window before the session it shows.
    std::unique_ptr<NativeEnvironment> environment;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> mainWindow;
};
