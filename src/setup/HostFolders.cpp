/*
 * Builds the host's paths from the documents folder with fixed relative names. There is one folder
 * per version, and inside each host folder lie the preferences file, the preset folder and the
 * plugin folder.
 */
#include "HostFolders.h"

namespace
{
    const juce::String version6FolderName ("Resolume Arena 6");
    const juce::String version7FolderName ("Resolume Arena");
    const juce::String preferencesPath ("Preferences/AdvancedOutput.xml");
    const juce::String presetFolderPath ("Presets/Advanced Output");
    const juce::String pluginFolderName ("Extra Effects");
}

HostFolders::HostFolders (const juce::File& documentsFolder) : documents (documentsFolder) {}

juce::File HostFolders::getHostFolder (int version) const
{
    switch (version)
    {
        case 6:
            return documents.getChildFile (version6FolderName);
        case 7:
            return documents.getChildFile (version7FolderName);
        default:
            return documents;
    }
}

bool HostFolders::isInstalled (int version) const
{
    const auto folder = getHostFolder (version);
    // An empty documents folder yields an empty path, and that counts as not installed.
    return folder.getFullPathName().isNotEmpty() && folder.exists();
}

int HostFolders::detectHostVersions() const
{
    const auto has6 = isInstalled (6);
    const auto has7 = isInstalled (7);

    if (has6 && has7)
        return -1;

    // For example, with only the version 7 folder present, has6 is false and has7 is true, so the
    // result is 7.
    return has6 ? 6 : (has7 ? 7 : 0);
}

juce::File HostFolders::getPreferencesFile (const juce::File& hostFolder)
{
    return hostFolder.getChildFile (preferencesPath);
}

juce::File HostFolders::getPluginFolder (const juce::File& hostFolder)
{
    return hostFolder.getChildFile (pluginFolderName);
}

juce::File HostFolders::getPresetFile (const juce::File& hostFolder, const juce::String& presetName)
{
    // The name comes from a file the host writes: it may pick a preset, never a file elsewhere.
    const auto presetFolder = hostFolder.getChildFile (presetFolderPath);
    // For example, the name "../x" resolves to a sibling of the preset folder rather than a file
    // inside it, so the result below is an empty file.
    const auto preset = presetFolder.getChildFile (presetName + ".xml");

    return preset.isAChildOf (presetFolder) ? preset : juce::File();
}

int HostFolders::getVersionOf (const juce::String& linkedPath)
{
    // The version 7 folder name is contained in the version 6 one, so only the longer name can
    // tell them apart. Any path without it, even one belonging to neither host, counts as 7.
    return linkedPath.contains (version6FolderName) ? 6 : 7;
}
