/*
 * Gives fuzz targets an Environment rooted in a temporary folder. The constructor makes the folder
 * with the preferences folder inside, and the destructor deletes it. Every user-facing question
 * gets a fixed answer, so runs never wait for input and never depend on the clock or the mouse.
 */
#pragma once

#include "core/Environment.h"

/** An environment in a temporary folder of its own that no user answers: every question is
    dismissed and every chooser cancelled. */
class FuzzEnvironment : public Environment
{
public:
    FuzzEnvironment()
    {
        home.getFile().createDirectory();
        /* The folder is made up front so that writing the preferences file finds it. */
        getUserFolders().documents.getChildFile ("Torvek/preferences").createDirectory();
    }

    ~FuzzEnvironment() override { home.getFile().deleteRecursively(); }

    UserFolders getUserFolders() override
    {
        /* The folders are built from home on each call, so every folder lies inside the temporary
           one. */
        const auto folder = home.getFile();
        return { folder.getChildFile ("Documents"), folder.getChildFile ("AppData"), folder.getChildFile ("Desktop") };
    }

    Disk& getDisk() override { return Disk::getFileSystem(); }
    /* A fixed clock of 0 makes every run see the same time. */
    juce::int64 getMillisecondsNow() override { return 0; }
    juce::Point<float> getMousePosition() override { return {}; }
    bool isSpaceBarDown() override { return false; }
    bool announceAchievement (const juce::String&, const juce::String&) override { return false; }
    void showBusy() override {}
    /* Returns -1 for every question, with no choice picked. */
    int askUser (const juce::String&, const juce::String&, const juce::StringArray&) override { return -1; }
    SetupSource askSetupSource (bool) override { return SetupSource::none; }

    std::optional<juce::File> chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override
    {
        return std::nullopt;
    }

    std::optional<juce::File> chooseFileToSave (const juce::String&, const juce::File&, const juce::String&) override
    {
        return std::nullopt;
    }

    std::optional<juce::File> chooseFolder (const juce::String&, const juce::File&) override { return std::nullopt; }

private:
    juce::TemporaryFile home;
};
