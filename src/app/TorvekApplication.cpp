/*
 * Builds the desktop environment, then the session on it, then the main window over the session's
 * controller, and shutdown removes them in reverse. Quit requests, including the window's close
 * button, pass through the controller's confirmation.
 */
#include "TorvekApplication.h"

#include "MainContentComponent.h"
#include "style/Palette.h"

#include <ProductInfo.h>

const juce::String TorvekApplication::getApplicationName()
{
    return ProductInfo::name;
}

const juce::String TorvekApplication::getApplicationVersion()
{
    return ProductInfo::version;
}

void TorvekApplication::initialise (const juce::String&)
{
    environment = std::make_unique<NativeEnvironment>();
    session = std::make_unique<Session> (*environment);
    // The window is made last, since its panels keep references to the controller and the
    // environment.
    mainWindow = std::make_unique<MainWindow> (getApplicationName(), session->controller, *environment);
}

void TorvekApplication::shutdown()
{
    mainWindow.reset();
    session.reset();
    environment.reset();
}

void TorvekApplication::systemRequestedQuit()
{
    // With no session there is nothing to confirm, so the program quits at once.
    if (session == nullptr || session->controller.confirmQuit())
        quit();
}

//==============================================================================
TorvekApplication::MainWindow::MainWindow (const juce::String& title, ProjectController& controller,
                                           Environment& environmentToUse)
    : DocumentWindow (title, Palette::slateDark, DocumentWindow::allButtons, true)
{
    setUsingNativeTitleBar (true);
    setContentOwned (new MainContentComponent (controller, environmentToUse), true);
    setColour (ResizableWindow::backgroundColourId, Palette::slateDark);

    // Any message box of the framework itself appears as a system dialog.
    juce::LookAndFeel::getDefaultLookAndFeel().setUsingNativeAlertWindows (true);

    // The content has already sized itself to three quarters of the primary display, and the
    // window fits it, so this only centres it at that size.
    centreWithSize (getWidth(), getHeight());
    setResizable (true, true);
    setVisible (true);
}

void TorvekApplication::MainWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}
