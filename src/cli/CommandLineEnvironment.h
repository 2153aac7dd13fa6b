#pragma once

#include "core/Environment.h"

#include <ostream>

/** The environment of a command run without a window: nobody is there to ask or to see a
    banner. Messages go to the error stream, questions count as dismissed, the host version is
    never chosen, and every file chooser is answered with the path given on the command line.
*/
class CommandLineEnvironment : public Environment
{
public:
    CommandLineEnvironment (const UserFolders& folders, std::ostream& errors);

    /** What every file or folder chooser returns. */
    void setChosenFile (const juce::File& file) { chosenFile = file; }

    /** How many messages were written to the error stream. */
    int getMessageCount() const noexcept { return messageCount; }

    //==============================================================================
    UserFolders getUserFolders() override { return folders; }
    Disk& getDisk() override { return Disk::getFileSystem(); }
    juce::int64 getMillisecondsNow() override { return juce::Time::currentTimeMillis(); }
    juce::Point<float> getMousePosition() override { return {}; }
    bool isSpaceBarDown() override { return false; }
    bool announceAchievement (const juce::String&, const juce::String&) override { return false; }
    void showBusy() override {}

    /** Writes the message, one line for each of its lines, and answers as if dismissed. */
    int askUser (const juce::String& title, const juce::String& message, const juce::StringArray&) override;

    SetupSource askSetupSource (bool) override { return SetupSource::none; }

    std::optional<juce::File> chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override
    {
        return chosenFile;
    }

    std::optional<juce::File> chooseFileToSave (const juce::String&, const juce::File&, const juce::String&) override
    {
        return chosenFile;
    }

    std::optional<juce::File> chooseFolder (const juce::String&, const juce::File&) override { return chosenFile; }

private:
    const UserFolders folders;
    std::ostream& errors;
    std::optional<juce::File> chosenFile;
    int messageCount = 0;
};
