#pragma once

#include "AchievementBanners.h"
#include "DialogPresenter.h"

/** The desktop the program runs on: the system's user folders and clock, the real mouse and
    keyboard, the program's own dialogs in nested modal loops, the native file choosers, and
    banners in the active window. The application owns the one instance.
*/
class NativeEnvironment : public Environment
{
public:
    NativeEnvironment();

    UserFolders getUserFolders() override { return folders; }
    Disk& getDisk() override { return Disk::getFileSystem(); }
    juce::int64 getMillisecondsNow() override;
    juce::Point<float> getMousePosition() override;
    bool isSpaceBarDown() override;
    bool announceAchievement (const juce::String& title, const juce::String& description) override;
    void showBusy() override;

    int askUser (const juce::String& title, const juce::String& message, const juce::StringArray& buttonTexts) override;
    SetupSource askSetupSource (bool offerStageShow) override;
    std::optional<juce::File> chooseFileToOpen (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override;
    std::optional<juce::File> chooseFileToSave (const juce::String& title, const juce::File& folder,
                                                const juce::String& patterns) override;
    std::optional<juce::File> chooseFolder (const juce::String& title, const juce::File& folder) override;

private:
    const UserFolders folders;
    DialogPresenter dialogs;
    AchievementBanners banners { *this };

    JUCE_DECLARE_NON_COPYABLE (NativeEnvironment)
};
