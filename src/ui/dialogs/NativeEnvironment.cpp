/*
 * Implements Environment for the real desktop. Clock, mouse, keyboard and wait cursor come
 * straight from JUCE, questions go to a DialogPresenter and banners go to AchievementBanners. The
 * three file choosers each build a native FileChooser and convert its outcome with resultOf. The
 * user folders are looked up once, at construction, and copied out on each request.
 */
#include "NativeEnvironment.h"

namespace
{
    // The chooser's result is read only when the browse call reported a choice; otherwise the
    // answer is nullopt.
    std::optional<juce::File> resultOf (const juce::FileChooser& chooser, bool chosen)
    {
        return chosen ? std::optional<juce::File> (chooser.getResult()) : std::nullopt;
    }
}

NativeEnvironment::NativeEnvironment() : folders (UserFolders::findSystemFolders()) {}

juce::int64 NativeEnvironment::getMillisecondsNow()
{
    return juce::Time::currentTimeMillis();
}

juce::Point<float> NativeEnvironment::getMousePosition()
{
    return juce::Desktop::getMousePosition().toFloat();
}

bool NativeEnvironment::isSpaceBarDown()
{
    return juce::KeyPress::isKeyCurrentlyDown (juce::KeyPress::spaceKey);
}

bool NativeEnvironment::announceAchievement (const juce::String& title, const juce::String& description)
{
    // Banners go to whichever top-level window is active at the time of the call, which may be
    // none.
    return banners.show (title, description, juce::TopLevelWindow::getActiveTopLevelWindow());
}

void NativeEnvironment::showBusy()
{
    juce::MouseCursor::showWaitCursor();
    // The wait cursor stays until the message loop next runs this callback, that is, until the
    // current synchronous work has returned to the loop.
    juce::MessageManager::callAsync ([] { juce::MouseCursor::hideWaitCursor(); });
}

//==============================================================================
int NativeEnvironment::askUser (const juce::String& title, const juce::String& message,
                                const juce::StringArray& buttonTexts)
{
    // A repeat of the message already on screen returns -1 without showing anything.
    return dialogs.showDialog (title, message, buttonTexts);
}

SetupSource NativeEnvironment::askSetupSource (bool offerStageShow)
{
    return dialogs.showVersionSelector (offerStageShow);
}

std::optional<juce::File> NativeEnvironment::chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                               const juce::String& patterns)
{
    juce::FileChooser chooser (title, folder, patterns, true);
    return resultOf (chooser, chooser.browseForFileToOpen());
}

std::optional<juce::File> NativeEnvironment::chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                               const juce::String& patterns)
{
    juce::FileChooser chooser (title, folder, patterns, true);
    return resultOf (chooser, chooser.browseForFileToSave (true));
}

std::optional<juce::File> NativeEnvironment::chooseFolder (const juce::String& title, const juce::File& folder)
{
    juce::FileChooser chooser (title, folder, {}, true);
    return resultOf (chooser, chooser.browseForDirectory());
}
