#include "OutputSetupWatcher.h"

#include "HostFolders.h"

OutputSetupWatcher::~OutputSetupWatcher()
{
    stopTimer();
}

void OutputSetupWatcher::watch (const juce::File& linkedFile)
{
    files.clear();
    files[linkedFile] = getModificationTime (linkedFile);

    // For a preset this is the host's preferences file, which names the preset in use. An empty
    // link has no folder, so there is nothing more to watch.
    if (linkedFile.getFullPathName().isNotEmpty())
    {
        const auto hostFolder = linkedFile.getParentDirectory().getParentDirectory().getParentDirectory();
        const auto preferences = HostFolders::getPreferencesFile (hostFolder);
        files[preferences] = getModificationTime (preferences);
    }

    startTimer (1000);
}

juce::Array<juce::File> OutputSetupWatcher::getWatchedFiles() const
{
    juce::Array<juce::File> watched;

    for (const auto& entry : files)
        watched.add (entry.first);

    return watched;
}

juce::int64 OutputSetupWatcher::getModificationTime (const juce::File& file)
{
    return file.exists() ? file.getLastModificationTime().toMilliseconds() : 0;
}

void OutputSetupWatcher::timerCallback()
{
    bool changed = false;

    for (auto& [file, time] : files)
    {
        const auto now = getModificationTime (file);

        // A file that disappears reads 0 and so never counts; one that appears does.
        if (now > time)
        {
            time = now;
            changed = true;
        }
    }

    if (changed && onChange != nullptr)
        onChange();
}
