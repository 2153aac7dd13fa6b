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
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void TorvekApplication::shutdown()
{
    mainWindow.reset();
}

void TorvekApplication::systemRequestedQuit()
{
    quit();
}

//==============================================================================
TorvekApplication::MainWindow::MainWindow (const juce::String& title)
    : DocumentWindow (title, Palette::slateDark, DocumentWindow::allButtons, true)
{
    setUsingNativeTitleBar (true);
    setContentOwned (new MainContentComponent(), true);
    setColour (ResizableWindow::backgroundColourId, Palette::slateDark);

    // Any message box of the framework itself appears as a system dialog.
    juce::LookAndFeel::getDefaultLookAndFeel().setUsingNativeAlertWindows (true);

    centreWithSize (getWidth(), getHeight());
    setResizable (true, true);
    setVisible (true);
}

void TorvekApplication::MainWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}
